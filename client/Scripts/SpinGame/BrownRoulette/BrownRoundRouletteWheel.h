// The flat number ring beside the spin wheel: it spins with the wheel, then takes the main wheel's
// number and settles on it (RoundWheelMotion does the arithmetic), showing its marker ball at rest.
#pragma once

#include <optional>

#include "SpinGame/BrownRoulette/RoundWheelMotion.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class SpinRoulette;

class BrownRoundRouletteWheel : public platform::Component {
public:
    platform::Ref<platform::RectTransform> roundWheel;
    platform::Ref<platform::Object> winBall;
    platform::Ref<SpinRoulette> mainRoulette;
    RoundWheelDef def;

    void ApplyWheel(double angle);
    void SetWheelPosition(int n);
    void SpinWithoutNumber();
    void UpdateWinningNumber();
    void StopWheel();

    const RoundWheelMotion& Motion() const { return motion_; }

protected:
    void Start() override;

private:
    platform::Routine Spin();
    void ShowBall(bool shown);

    RoundWheelMotion motion_{};
};
