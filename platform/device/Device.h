// The handset services on the desktop: vibration (a log line), keeping the screen awake, the screen size,
// opening an address in the browser, quitting, and raising the pause and resume notices. One per engine
// (Device::Of). The browser launcher is replaceable so tests see the argument vector instead of a browser.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace platform {

struct ScreenSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const ScreenSize&) const = default;
};

// Starts a program from an argument vector; returns whether it started.
using UrlLauncher = std::function<bool(const std::vector<std::string>& argv)>;
// The window's size in pixels, or nothing while there is no window.
using ScreenSizeSource = std::function<std::optional<ScreenSize>()>;

class Device : public FrameSystem {
public:
    static constexpr ScreenSize kReferenceSize{1366, 768};

    Device();

    // The engine's device services, made on first use.
    static Device& Of(Engine& engine);
    // Pause (true) and resume (false) notices to every component, as minimising and restoring the window do.
    static void RaisePause(Engine& engine, bool paused);

    // The desktop has no vibration motor: one log line "Vibrate".
    void Vibrate();

    // The screen saver and display sleep stay off from now on.
    void KeepScreenAwake();
    bool ScreenKeptAwake() const { return keptAwake_; }

    // From the window when one is attached and has a size, else the reference 1366 x 768.
    ScreenSize GetScreenSize() const;
    // The drawing layer attaches its window here (null detaches).
    void SetScreenSizeSource(ScreenSizeSource source) { sizeSource_ = std::move(source); }
    // A fixed size, for tests.
    void SetScreenSize(int width, int height);

    // Opens an http or https address in the browser as one argument to xdg-open. Anything else, an empty
    // address, or one with whitespace or control characters, is refused with a log line. Returns whether the
    // browser was started.
    bool OpenURL(std::string_view url);
    void SetUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

    // Asks the application loop to end: QuitRequested() turns true and OnQuit is raised (once).
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    Event<>& OnQuit() { return onQuit_; }

    void StepFrame(Engine&, double) override {}

private:
    bool keptAwake_ = false;
    bool quitRequested_ = false;
    ScreenSizeSource sizeSource_;
    UrlLauncher launcher_;
    Event<> onQuit_;
};

}  // namespace platform
