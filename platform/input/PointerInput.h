// The engine's input dispatcher, free of SDL: pointer presses, releases and moves (screen pixels, y down,
// as the window reports them) become enter, exit, down, up, click and drag events on the topmost element
// that takes touches; typed text and backspace go to the focused input field; Escape is the back key.
// The SDL layer (SdlInput) feeds it at the start of each frame's input step; tests call it directly.
//
// Rules: enter and exit follow the pointer over an element and its parents; down goes to the nearest
// element (from the touched one upwards) that takes presses, up always to that element, click only when
// the release is over that same element; a press that moves past the drag threshold on something that
// drags (a scroll view) turns into a drag, and the pressed element then gets up and no click.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class InputField;
class Object;

class PointerInput : public FrameSystem {
public:
    static PointerInput& Of(Engine& engine);

    void Press(Vec2 screen, PointerButton button = PointerButton::Primary);
    void Release(Vec2 screen, PointerButton button = PointerButton::Primary);
    void Move(Vec2 screen);
    void Click(Vec2 screen, PointerButton button = PointerButton::Primary);
    Vec2 Position() const { return position_; }
    bool IsPressed(PointerButton button) const { return presses_[Index(button)].active; }
    // Presses of the button so far, over anything or nothing; a change between two frames is a press in
    // between, even one released in the same frame.
    uint64_t PressCount(PointerButton button) const { return pressCounts_[Index(button)]; }

    // The topmost element that takes a touch at a screen point, or null.
    Object* HitTest(Vec2 screen);

    void TypeText(std::string_view utf8);
    void Backspace();
    InputField* FocusedField() const { return focused_.Get(); }
    void SetFocus(InputField* field);

    // A back-key press is seen during the next frame (or this one, when it comes from the event source).
    void PressBackKey() { backKeyPending_ = true; }
    bool BackKeyPressedThisFrame() const { return backKeyThisFrame_; }
    Event<>& OnBackKey() { return backKey_; }

    // Pixels a press must travel before it becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Run at the start of each frame's input step to deliver platform events (the SDL layer).
    void SetEventSource(std::function<void()> source) { source_ = std::move(source); }
    void StepFrame(Engine& engine, double dt) override;

private:
    struct PressState {
        bool active = false;
        Ref<Object> target;
        Ref<Object> dragTarget;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    using Chain = std::vector<Ref<Object>>;  // the touched object first, then its parents

    static int Index(PointerButton b) { return static_cast<int>(b); }
    Chain ChainAt(Vec2 screen);
    void UpdateHover(const Chain& chain);
    void UpdateDrags(Vec2 screen);
    static Object* FindHandler(const Chain& chain, PointerEventType type);
    static void Send(Object* target, PointerEventType type, const PointerEventData& data);
    static InputField* FieldIn(const Chain& chain);

    Engine* engine_ = nullptr;
    Vec2 position_;
    Chain hovered_;
    std::array<PressState, kPointerButtonCount> presses_;
    std::array<uint64_t, kPointerButtonCount> pressCounts_{};
    Ref<InputField> focused_;
    bool backKeyPending_ = false;
    bool backKeyThisFrame_ = false;
    Event<> backKey_;
    float dragThreshold_ = 10;
    std::function<void()> source_;
};

}  // namespace platform
