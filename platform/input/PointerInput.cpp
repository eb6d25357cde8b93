// Pointer dispatch over the draw list, keyboard focus and the back key.
#include "platform/input/PointerInput.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Turns pointer positions and button changes into events on objects. Move, Press and Release look
// up the chain under the pointer, from the graphic that was hit up through its parents, and
// compare it with the stored hover and press state to decide who gets which event. Send then
// delivers to the enabled handlers of one object. The engine must be set first, by Of or
// StepFrame, because without it nothing is hit.
PointerInput& PointerInput::Of(Engine& engine) {
    auto& input = engine.System<PointerInput>(Phase::Input);
    input.engine_ = &engine;
    return input;
}

void PointerInput::StepFrame(Engine& engine, double) {
    engine_ = &engine;
    if (source_) source_();
    // Latched after the source has run, so a back key it sets pending counts in this frame.
    // Pending is cleared before the event is raised, so one set by a listener waits for the next
    // frame.
    backKeyThisFrame_ = backKeyPending_;
    backKeyPending_ = false;
    if (backKeyThisFrame_) backKey_.Raise();
}

PointerInput::Chain PointerInput::ChainAt(Vec2 screen) {
    Chain chain;
    if (!engine_) return chain;
    LayoutPass::Of(*engine_).Run();  // touches land where the current layout puts things
    DrawList list;
    list.Build(*engine_);
    const DrawItem* hit = list.HitTest(screen);
    if (!hit) return chain;
    for (Object* o = &hit->graphic->GetObject(); o; o = o->Parent()) chain.emplace_back(o);
    return chain;
}

Object* PointerInput::HitTest(Vec2 screen) {
    Chain chain = ChainAt(screen);
    return chain.empty() ? nullptr : chain.front().Get();
}

// The nearest object in the chain with an enabled handler for this type wins, so a press on a
// label inside a button can reach the button.
Object* PointerInput::FindHandler(const Chain& chain, PointerEventType type) {
    for (const auto& ref : chain) {
        Object* o = ref.Get();
        if (!o) continue;
        auto* rect = o->GetComponent<RectTransform>();
        if (!rect) continue;
        for (PointerHandler* h : rect->UiSiblings().handlers)
            if (h->HandlesPointer(type) && dynamic_cast<Component*>(h)->IsActiveAndEnabled()) return o;
    }
    return nullptr;
}

void PointerInput::Send(Object* target, PointerEventType type, const PointerEventData& data) {
    if (!target) return;
    Ref<Object> alive(target);
    auto* rect = target->GetComponent<RectTransform>();
    if (!rect) return;
    auto handlers = rect->UiSiblings().handlers;  // a handler may add components
    for (PointerHandler* h : handlers) {
        // Checked before each handler, since the previous one may have destroyed the target and
        // with it the remaining pointers.
        if (!alive || target->IsDestroying()) return;
        if (h->HandlesPointer(type) && dynamic_cast<Component*>(h)->IsActiveAndEnabled())
            h->OnPointerEvent(type, data);
    }
}

void PointerInput::UpdateHover(const Chain& chain) {
    PointerEventData data;
    data.screenPosition = position_;
    auto contains = [](const Chain& c, const Ref<Object>& r) {
        return std::find(c.begin(), c.end(), r) != c.end();
    };
    // The new chain is stored before any event goes out, and exits precede enters. Moving between
    // two children of one parent sends Exit to the first and Enter to the second; the parent, in
    // both chains, gets neither.
    Chain old = std::move(hovered_);
    hovered_ = chain;
    for (auto& r : old)
        if (r && !contains(chain, r)) Send(r.Get(), PointerEventType::Exit, data);
    for (auto& r : chain)
        if (r && !contains(old, r)) Send(r.Get(), PointerEventType::Enter, data);
}

void PointerInput::UpdateDrags(Vec2 screen) {
    for (int b = 0; b < kPointerButtonCount; ++b) {
        PressState& p = presses_[b];
        if (!p.active) continue;
        PointerEventData data{static_cast<PointerButton>(b), screen, p.pressPosition,
                              screen - p.lastPosition};
        // Distance counts from the press position, not the last move: with a threshold of 10,
        // steps of 6 and 5 in one direction start the drag at 11. That same move also sends the
        // first Drag.
        if (!p.dragging && p.dragTarget && (screen - p.pressPosition).Length() >= dragThreshold_) {
            p.dragging = true;
            Send(p.dragTarget.Get(), PointerEventType::BeginDrag, data);
            // When another object takes the drag, as a scrolling parent does from a button, the
            // pressed one gets its Up now. Clearing the target keeps Release from sending a second
            // Up or a Click.
            if (p.target != p.dragTarget) {
                Send(p.target.Get(), PointerEventType::Up, data);
                p.target = nullptr;
                p.eligibleForClick = false;
            }
        }
        if (p.dragging) Send(p.dragTarget.Get(), PointerEventType::Drag, data);
        p.lastPosition = screen;
    }
}

void PointerInput::Move(Vec2 screen) {
    position_ = screen;
    UpdateHover(ChainAt(screen));
    UpdateDrags(screen);
}

void PointerInput::Press(Vec2 screen, PointerButton button) {
    if (presses_[Index(button)].active) Release(screen, button);  // a press we never saw end
    // Refreshes hovered_ for this position; the handler and field searches below rely on it.
    Move(screen);
    Object* target = FindHandler(hovered_, PointerEventType::Down);
    // An object that handles only Click must still become the press target, since Release sends
    // Click only to that target.
    if (!target) target = FindHandler(hovered_, PointerEventType::Click);
    ++pressCounts_[Index(button)];
    PressState& p = presses_[Index(button)];
    p = PressState{};
    p.active = true;
    p.target = target;
    p.pressPosition = p.lastPosition = screen;
    p.eligibleForClick = true;
    // Only the primary button scrolls, as a finger would.
    if (button == PointerButton::Primary) p.dragTarget = FindHandler(hovered_, PointerEventType::Drag);
    // A primary press outside any usable field passes null and so clears the focus.
    if (button == PointerButton::Primary) SetFocus(FieldIn(hovered_));
    Send(target, PointerEventType::Down, {button, screen, screen, {}});
}

void PointerInput::Release(Vec2 screen, PointerButton button) {
    // Runs while the press is still active, so the last stretch of movement can still start or
    // continue a drag.
    Move(screen);
    PressState p = presses_[Index(button)];
    // Cleared before any event is sent, so a handler that calls back in finds the button up.
    presses_[Index(button)] = PressState{};
    if (!p.active) return;
    PointerEventData data{button, screen, p.pressPosition, screen - p.lastPosition};
    Object* target = p.target.Get();
    Send(target, PointerEventType::Up, data);
    // The pointer must still be over the pressed object or something inside it whose nearest click
    // handler is that object; releasing elsewhere gives Up alone.
    if (target && p.eligibleForClick && FindHandler(hovered_, PointerEventType::Click) == target)
        Send(target, PointerEventType::Click, data);
    if (p.dragging) Send(p.dragTarget.Get(), PointerEventType::EndDrag, data);
}

void PointerInput::Click(Vec2 screen, PointerButton button) {
    Press(screen, button);
    Release(screen, button);
}

// A disabled or non-interactable field is passed over and the search goes on through its parents.
InputField* PointerInput::FieldIn(const Chain& chain) {
    for (const auto& ref : chain)
        if (Object* o = ref.Get())
            if (auto* field = o->GetComponent<InputField>();
                field && field->IsActiveAndEnabled() && field->IsInteractable())
                return field;
    return nullptr;
}

void PointerInput::SetFocus(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) return;
    // Stored before the fields are told, so either one sees the new focus if it asks; the old
    // field loses its state before the new one gains it.
    focused_ = field;
    if (old) old->SetFocusedState(false);
    if (field) field->SetFocusedState(true);
}

void PointerInput::TypeText(std::string_view utf8) {
    // Without a focused field the text is dropped, not kept for later.
    if (auto* field = focused_.Get()) field->TypeText(utf8);
}

void PointerInput::Backspace() {
    if (auto* field = focused_.Get()) field->Backspace();
}

}  // namespace platform
