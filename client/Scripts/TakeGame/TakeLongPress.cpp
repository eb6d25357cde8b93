// Clicks and held presses of a staking button.
#include "TakeGame/TakeLongPress.h"

#include "Shell/gameData.h"
#include "TakeGame/TakeButtonRules.h"
#include "platform/core/Log.h"

using platform::PointerButton;
using platform::PointerEventData;

// A press starts a routine that repeats the action, pointer-up or exit stops it, and the click
// handler acts only if no repeat has begun. The handlers capture `this`, so the object must stay
// in place while bound.
void TakeLongPress::Bind(platform::Component& owner, platform::Button& button, std::function<Timing()> timing,
                         Act act, std::string exitLog) {
    owner_ = &owner;
    button_ = &button;
    timing_ = std::move(timing);
    act_ = std::move(act);
    exitLog_ = std::move(exitLog);
    pointer_.clear();
    pointer_.push_back(button.OnPointerDown().Subscribe([this](const PointerEventData& e) {
        if (!TakeButtonRules::LongPressRepeats(gameData::longPressBet)) return;
        Stop();
        // A hold that ended by leaving the button may get no click to clear this; left set, it
        // would swallow the next tap.
        longPressStarted_ = false;
        if (!button_->IsInteractable()) return;
        routine_ = owner_->StartRoutine(Hold(e.button, timing_ ? timing_() : Timing{}));
        holding_ = true;
    }));
    pointer_.push_back(button.OnPointerUp().Subscribe([this](const PointerEventData&) { Stop(); }));
    pointer_.push_back(button.OnPointerExit().Subscribe([this](const PointerEventData&) {
        if (!exitLog_.empty()) platform::Log::Info(exitLog_);
        Stop();
    }));
    pointer_.push_back(button.OnPointerClick().Subscribe([this](const PointerEventData& e) {
        if (longPressStarted_) {
            longPressStarted_ = false;  // the click that ends a long press acts no more
            return;
        }
        if (act_) act_(e.button);
    }));
}

platform::Routine TakeLongPress::Hold(PointerButton pressed, Timing timing) {
    co_await platform::Wait(timing.holdDelay);
    // Set only after the delay, so a shorter press still counts as a click. With the default
    // timing the action runs at about 0.5, 0.62 and 0.74 s.
    longPressStarted_ = true;
    while (true) {
        if (act_) act_(pressed);
        co_await platform::Wait(timing.repeatRate);
    }
}

void TakeLongPress::Stop() {
    if (holding_ && owner_) owner_->StopRoutine(routine_);
    // `longPressStarted_` stays as it is, because the click after pointer-up still has to see it.
    holding_ = false;
}
