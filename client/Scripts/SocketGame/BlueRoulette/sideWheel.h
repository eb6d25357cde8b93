// The small number ring beside the Blue and Green roulette's wheel: it rests on the last number with its
// marker ball shown, and turns to each new number over the main wheel's spin with the marker hidden
// (SideWheelMotion does the arithmetic). The main wheel drives it.
#pragma once

#include <optional>

#include "SocketGame/BlueRoulette/SideWheelMotion.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class sideWheel : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::RectTransform> roundWheel;
    platform::Ref<platform::Object> winBall;
    WheelSpinDef def;

    void SetWheelPosition(int lastWinningNumber);
    void SpinToNumber(int number);
    void SetWinningNumber(int number);
    void StopWheel();
    bool IsSpinning() const { return motion_ && motion_->IsSpinning(); }

    const SideWheelMotion& Motion() { return M(); }

protected:
    void Start() override;

private:
    platform::Routine SpinRoutine();
    void Apply();
    void ShowBall(bool shown);
    SideWheelMotion& M();

    std::optional<SideWheelMotion> motion_;
    bool rested_ = false;  // set on a number: the marker is the ring's to show
};
