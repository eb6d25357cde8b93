// The bet position's stake display and pointer handling.
#include "TakeGame/TakeBetPos.h"

using platform::PointerButton;
using platform::PointerEventData;

void TakeBetPos::Start() {
    for (auto& g : glow)
        if (g) g->SetActive(false);
    ShowStake();
    platform::Button* button = PositionButton();
    if (!button) return;
    press_.Bind(
        *this, *button,
        [this] {
            return TakeLongPress::Timing{holdDelay, repeatRate};
        },
        [this](PointerButton b) { Act(b); }, look.exitLog);
    pointer_.push_back(button->OnPointerExit().Subscribe([this](const PointerEventData&) {
        if (look.hoverGlow) Highlight(false);
    }));
    pointer_.push_back(button->OnPointerEnter().Subscribe([this](const PointerEventData&) {
        if (look.hoverGlow && IsEnabled()) Highlight(true);
    }));
}

void TakeBetPos::Act(PointerButton button) {
    if (button == PointerButton::Primary) OnPlace.Raise(*this);
    if (button == PointerButton::Secondary) OnRemove.Raise(*this);
}

bool TakeBetPos::IsEnabled() const {
    platform::Button* button = PositionButton();
    return button && button->IsInteractable();
}

void TakeBetPos::SetEnabled(bool enabled) {
    if (platform::Button* button = PositionButton()) button->SetInteractable(enabled);
    if (!enabled) {
        press_.Stop();
        if (look.disablingClearsHighlight) Highlight(false);
    }
}

void TakeBetPos::addValue(int val) {
    BetVal += val;
    ShowStake();
}

void TakeBetPos::reduceValue(int val) {
    BetVal -= val;
    ShowStake();
}

void TakeBetPos::setValuesTo(int val) {
    BetVal = val;
    ShowStake();
}

void TakeBetPos::resetValues() {
    BetVal = 0;
    ShowStake();
    Highlight(false);
}

void TakeBetPos::ShowStake() {
    if (valTxt) valTxt->SetText(BetVal > 0 ? std::to_string(BetVal) : std::string());
    if (coin) coin->SetActive(BetVal > 0);
}

void TakeBetPos::Highlight(bool value) {
    for (auto& g : glow)
        if (g) g->SetActive(value);
    if (target && look.highlightScale != 1) {
        const float scale = value ? look.highlightScale : 1.0f;
        target->SetLocalScale({scale, scale});
    }
}

void TakeBetPos::showWinmarker() {
    if (winMarker) winMarker->SetActive(true);
}

void TakeBetPos::hideWinmarker() {
    if (winMarker) winMarker->SetActive(false);
}
