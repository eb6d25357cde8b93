// The spot's stake figures, glow and pointer handling.
#include "Roulette/SpinBetPos.h"

#include "Roulette/BetPosManager.h"
#include "Shell/gameData.h"
#include "TakeGame/TakeButtonRules.h"
#include "platform/core/Log.h"

using platform::PointerButton;
using platform::PointerEventData;

void SpinBetPos::Start() {
    platform::Button* button = PositionButton();
    if (!button) return;
    pointer_.push_back(button->OnPointerDown().Subscribe([this](const PointerEventData& e) {
        if (!TakeButtonRules::LongPressRepeats(gameData::longPressBet)) return;
        StopHold();
        longPressStarted_ = false;
        holdRoutine_ = StartRoutine(HoldRoutine(e.button));
        holding_ = true;
    }));
    pointer_.push_back(button->OnPointerUp().Subscribe([this](const PointerEventData&) { StopHold(); }));
    pointer_.push_back(
        button->OnPointerExit().Subscribe([this](const PointerEventData&) { OnPointerExit(); }));
    pointer_.push_back(button->OnPointerEnter().Subscribe([this](const PointerEventData&) {
        if (IsInteractable()) Highlight(true);
    }));
    pointer_.push_back(button->OnPointerClick().Subscribe([this](const PointerEventData& e) {
        if (longPressStarted_) return;  // the click that ends a long press does nothing
        Act(e.button);
    }));
}

void SpinBetPos::OnPointerExit() {
    StopHold();
    Highlight(false);
}

platform::Routine SpinBetPos::HoldRoutine(PointerButton button) {
    co_await platform::Wait(holdDelay);
    longPressStarted_ = true;
    while (true) {
        Act(button);
        co_await platform::Wait(repeatRate);
    }
}

void SpinBetPos::Act(PointerButton button) {
    if (!manager) return;
    if (button == PointerButton::Primary) manager->PlaceBet(betIndex, *this);
    if (button == PointerButton::Secondary) manager->RemoveBet(betIndex, *this);
}

void SpinBetPos::StopHold() {
    if (holding_) StopRoutine(holdRoutine_);
    holding_ = false;
}

bool SpinBetPos::IsInteractable() const {
    platform::Button* button = PositionButton();
    return button && button->IsInteractable();
}

void SpinBetPos::SetInteractable(bool interactable) {
    if (platform::Button* button = PositionButton()) button->SetInteractable(interactable);
    if (!interactable) {
        StopHold();
        Highlight(false);
    }
}

void SpinBetPos::Highlight(bool value) {
    for (auto& g : glow)
        if (g) g->SetActive(value);
}

void SpinBetPos::setValuesTo(int v) {
    BetVal = v;
    ShowStake();
}

void SpinBetPos::addValue(int v) {
    BetVal += v;
    ShowStake();
}

void SpinBetPos::reduceValue(int v) {
    BetVal -= v;
    ShowStake();
}

void SpinBetPos::resetValues() {
    BetVal = 0;
    ShowStake();
    Highlight(false);
}
