// Draws every canvas of the engine with SDL2 at the end of each frame: images (tinted, rotated, scaled, skewed,
// filled horizontally, vertically or radially), texts through SDL2_ttf, clipped by masks, in draw-list
// order. Opens a resizable window, or draws headless into a surface with SDL's dummy video driver (also
// when no display can be opened, with a line saying so). Writes PNG screenshots of the current frame.
// The engine must outlive its renderer. SDL stays inside the .cpp files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {

struct RendererSettings {
    int width = 1366;
    int height = 768;
    bool headless = false;
    bool resizable = true;
    std::string title = "Amusement games";
};

// Pixels read back from a drawn frame, top row first.
struct FrameCapture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    Color At(int x, int y) const;
};

class Renderer : public FrameSystem {
public:
    // Null (with a log line) when SDL cannot draw at all. Plugs itself into the engine's draw phase.
    static std::unique_ptr<Renderer> Create(Engine& engine, const RendererSettings& settings = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void StepFrame(Engine& engine, double dt) override;
    // Draws the engine's canvases as they are now, without showing the result.
    void DrawFrame();
    FrameCapture CaptureFrame();
    // Draws the current frame and writes it as a PNG; logs and returns false when it cannot.
    bool SaveScreenshot(const std::string& path);

    bool IsHeadless() const;
    Vec2 OutputSize() const;
    size_t CachedTextureCount() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
