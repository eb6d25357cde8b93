// The spot's stake figures, glow and pointer handling.
#include "Betting/BetSpot.h"

#include "Shell/gameData.h"

using platform::PointerButton;
using platform::PointerEventData;

void BetSpot::Start() {
    platform::Button* button = PositionButton();
    if (!button) return;
    pointer_.push_back(button->OnPointerDown().Subscribe([this](const PointerEventData& e) {
        if (gameData::longPressBet != 1) return;  // holding repeats only when the flag is exactly 1
        // A second press, say with another pointer button, would overwrite `holdRoutine_` while
        // the first routine still ran, and `StopHold` could then no longer reach it.
        StopHold();
        longPressStarted_ = false;
        holdRoutine_ = StartRoutine(HoldRoutine(e.button));
        holding_ = true;
    }));
    pointer_.push_back(button->OnPointerUp().Subscribe([this](const PointerEventData&) { StopHold(); }));
    pointer_.push_back(
        button->OnPointerExit().Subscribe([this](const PointerEventData&) { OnPointerLeft(); }));
    pointer_.push_back(
        button->OnPointerEnter().Subscribe([this](const PointerEventData&) { OnPointerEntered(); }));
    pointer_.push_back(button->OnPointerClick().Subscribe([this](const PointerEventData& e) {
        // `StopHold` leaves `longPressStarted_` set, so a click arriving after the release still
        // finds it here.
        if (longPressStarted_) {
            longPressStarted_ = false;  // the click that ends a long press does nothing
            return;
        }
        Act(e.button);
    }));
}

void BetSpot::OnPointerEntered() {
    if (IsEnabled()) Highlight(true);
}

// Leaving turns the glow off without asking `IsEnabled`, while entering lights an enabled spot
// only.
void BetSpot::OnPointerLeft() {
    StopHold();
    Highlight(false);
}

// The loop has no end of its own; it runs until `StopHold` stops it. With the default times it
// acts at about 0.5, 0.62 and 0.74 seconds. A release before 0.5 leaves the flag false, so the
// click does the one act.
platform::Routine BetSpot::HoldRoutine(PointerButton button) {
    co_await platform::Wait(holdDelay);
    longPressStarted_ = true;
    while (true) {
        Act(button);
        co_await platform::Wait(repeatRate);
    }
}

// Release, leaving, disabling and destroying can all call this for one press; `holding_` makes the
// later calls do nothing.
void BetSpot::StopHold() {
    if (holding_) StopRoutine(holdRoutine_);
    holding_ = false;
}

platform::Button* BetSpot::PositionButton() const {
    platform::Button* button = button_.Get();
    if (!button || &button->GetObject() != &GetObject()) {  // a copied spot looks up its own button
        button = GetObject().GetComponent<platform::Button>();
        button_ = button;
    }
    return button;
}

bool BetSpot::IsEnabled() const {
    platform::Button* button = PositionButton();
    return button && button->IsInteractable();
}

void BetSpot::SetEnabled(bool enabled) {
    if (platform::Button* button = PositionButton()) button->SetInteractable(enabled);
    if (!enabled) {
        // `HoldRoutine` never checks whether the button is interactable, so a spot disabled in
        // mid-press would go on acting without this.
        StopHold();
        if (DisablingClearsHighlight()) Highlight(false);
    }
}

void BetSpot::Highlight(bool value) {
    for (auto& g : glow)
        if (g) g->SetActive(value);
}

void BetSpot::addValue(int val) {
    BetVal += val;
    ShowStake();
}

void BetSpot::reduceValue(int val) {
    BetVal -= val;
    ShowStake();
}

void BetSpot::setValuesTo(int val) {
    BetVal = val;
    ShowStake();
}

// The glow goes off here even for a kind of spot whose `DisablingClearsHighlight` says false.
void BetSpot::resetValues() {
    BetVal = 0;
    ShowStake();
    Highlight(false);
}
