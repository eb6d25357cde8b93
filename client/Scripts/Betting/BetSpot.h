// A betting spot of any family's table: its stake and limits, the glow while the pointer rests on it,
// and the pointer handling every spot shares: a click acts with its pointer button (the family places on
// primary and removes on secondary); with the long press on, holding acts after `holdDelay` and again
// every `repeatRate` until released, left or disabled, and the click that ends a long press does nothing.
// How the stake shows, and what one act does, each kind of spot says for itself.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"

class BetSpot : public platform::Component {
public:
    int MinBetVal = 2;  // not enforced here: the betting rules check limits
    int MaxBetVal = 5000;
    int BetVal = 0;
    std::string betposName;
    std::string Type;
    std::vector<platform::Ref<platform::Object>> glow;
    int betIndex = 0;
    double holdDelay = 0.5;
    double repeatRate = 0.12;

    platform::Button* PositionButton() const;
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

    void addValue(int val);
    void reduceValue(int val);
    void setValuesTo(int val);
    virtual void resetValues();
    virtual void Highlight(bool value);

protected:
    void Start() override;
    void OnDisable() override { StopHold(); }
    void OnDestroy() override { StopHold(); }
    virtual void ShowStake() {}
    // One click or one repeat of a long press with that pointer button.
    virtual void Act(platform::PointerButton button) = 0;
    virtual void OnPointerEntered();
    virtual void OnPointerLeft();
    virtual bool DisablingClearsHighlight() const { return true; }

    void StopHold();

private:
    platform::Routine HoldRoutine(platform::PointerButton button);

    // Looked up once: the rules set every spot of a table after each chip.
    mutable platform::Ref<platform::Button> button_;
    platform::RoutineHandle holdRoutine_{};
    bool holding_ = false;
    bool longPressStarted_ = false;
    std::vector<platform::Subscription> pointer_;
};
