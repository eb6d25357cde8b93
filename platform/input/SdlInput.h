// Turns SDL events into the engine's input at the start of each frame: mouse buttons and motion (left is
// primary, right secondary; SDL reports touches as the left button) to PointerInput in renderer pixels,
// Escape (and a phone's back key) as the back key, typed text and backspace to the focused field,
// minimise and restore (and going to the background) as the pause and resume notices, and the window's
// close as a quit request. Needs SDL's video subsystem, which the Renderer starts.
#pragma once

#include "platform/core/Engine.h"

namespace platform {

class SdlInput {
public:
    explicit SdlInput(Engine& engine);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    bool QuitRequested() const { return quit_; }

private:
    void Pump();

    Engine& engine_;
    bool quit_ = false;
    bool paused_ = false;
    bool eventsStarted_ = false;
};

}  // namespace platform
