// A betting spot of a spin game: its stake and limits, the glow while the pointer rests on it, and the
// pointer handling every spot and group button of these games shares: a click places (primary) or
// removes (secondary) through the controller; with the long press on, holding acts after `holdDelay`
// and again every `repeatRate` until released, left or disabled, and the click that ends a long press
// does nothing. How the stake shows, and what one act does, each kind of spot says for itself.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

class BetPosManager;

class SpinBetPos : public platform::Component {
public:
    int MinBetVal = 2;
    int MaxBetVal = 5000;
    int BetVal = 0;
    std::string betposName;
    std::string Type;
    std::vector<platform::Ref<platform::Object>> glow;
    int betIndex = 0;
    platform::Ref<BetPosManager> manager;
    double holdDelay = 0.5;
    double repeatRate = 0.12;

    platform::Button* PositionButton() const { return GetObject().GetComponent<platform::Button>(); }
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void Highlight(bool value);

    void setValuesTo(int v);
    void addValue(int v);
    void reduceValue(int v);
    virtual void resetValues();

protected:
    void Start() override;
    void OnDisable() override { StopHold(); }
    void OnDestroy() override { StopHold(); }
    virtual void ShowStake() {}
    // One click or one repeat of a long press with that pointer button.
    virtual void Act(platform::PointerButton button);
    virtual void OnPointerExit();

    void StopHold();

private:
    platform::Routine HoldRoutine(platform::PointerButton button);

    platform::RoutineHandle holdRoutine_{};
    bool holding_ = false;
    bool longPressStarted_ = false;
    std::vector<platform::Subscription> pointer_;
};
