// SDL event translation.
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"

namespace platform {
namespace {

// Mouse coordinates are in window units; drawing may use more pixels (high-density screens).
Vec2 ToOutputPixels(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // A window that has gone, or one without a renderer, leaves nothing to scale by, so the
    // coordinates go through unchanged.
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (!renderer) return {static_cast<float>(x), static_cast<float>(y)};
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // A window 800 units wide drawn with 1600 pixels gives sx = 2, so x = 100 becomes 200. A size
    // of zero falls back to 1 instead of dividing by it.
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
    return {x * sx, y * sy};
}

// False means a button the engine has no name for; out is then left unset, so the caller must not
// read it.
bool ToPointerButton(Uint8 sdlButton, PointerButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = PointerButton::Primary;
            return true;
        case SDL_BUTTON_RIGHT:
            out = PointerButton::Secondary;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = PointerButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

SdlInput::SdlInput(Engine& engine) : engine_(engine) {
    // SDL counts subsystem starts, so the destructor gives back this one only if it succeeded.
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsStarted_) Log::Error(std::string("Input: SDL events did not start: ") + SDL_GetError());
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    // The callback holds this, so the destructor has to take it out again, and the engine must
    // outlive this object.
    PointerInput::Of(engine_).SetEventSource([this] { Pump(); });
}

SdlInput::~SdlInput() {
    PointerInput::Of(engine_).SetEventSource(nullptr);
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInput::Pump() {
    PointerInput& input = PointerInput::Of(engine_);
    auto pause = [this](bool paused) {
        // Minimising and going to the background can both report the same state; only a change
        // reaches the engine.
        if (paused == paused_) return;
        paused_ = paused;
        engine_.RaisePause(paused);
    };
    // Many motion events arrive per frame; only the last position before a button change matters.
    bool moved = false;
    Vec2 movedTo;
    auto flushMove = [&] {
        if (moved) input.Move(movedTo);
        moved = false;
    };
    SDL_Event e;
    // Drains the whole queue, unhandled events included, so nothing is left for another poller in
    // the program.
    while (SDL_PollEvent(&e)) {
        PointerButton button;
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) pause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) pause(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pause(false);
                break;
            case SDL_MOUSEMOTION:
                moved = true;
                movedTo = ToOutputPixels(e.motion.windowID, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Moves that came before the button must be delivered before it: motions to x =
                // 10, 20 and 30 and then a press give Move at 30, then Press. Otherwise hover and
                // drags would lag behind the press or release.
                flushMove();
                if (!ToPointerButton(e.button.button, button)) break;
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.Press(ToOutputPixels(e.button.windowID, e.button.x, e.button.y), button);
                else
                    input.Release(ToOutputPixels(e.button.windowID, e.button.x, e.button.y), button);
                break;
            case SDL_KEYDOWN:
                // A held key sends repeats, which must not count as further back presses.
                // Backspace below lets them through, so holding it keeps deleting.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat)
                    input.PressBackKey();
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
                break;
            case SDL_TEXTINPUT:
                input.TypeText(e.text.text);
                break;
            default:
                break;
        }
    }
    // Delivers motion that no button event followed; without this it would be lost, since moved
    // and movedTo live only for this call.
    flushMove();
}

}  // namespace platform
