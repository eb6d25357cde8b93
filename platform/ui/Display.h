// The size of the drawing surface in pixels, per engine: the renderer writes it (window size), canvases and
// input read it. Without a renderer it stays at the reference 1366 x 768, so scenes lay out the same in
// tests.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace platform {

class Display : public FrameSystem {
public:
    static Display& Of(Engine& engine) { return engine.System<Display>(Phase::Draw); }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

    void StepFrame(Engine&, double) override {}

private:
    Vec2 size_{1366, 768};
};

}  // namespace platform
