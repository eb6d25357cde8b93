// The flat number ring beside the spin wheel: it spins with the wheel, then takes the main wheel's
// number and settles on it (RoundWheelMotion does the arithmetic), showing its marker ball at rest. The
// main wheel's number is asked through `mainNumber`; without one the ring settles on a random number.
#pragma once

#include <functional>
#include <optional>

#include "SpinGame/BrownRoulette/RoundWheelMotion.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class BrownRoundRouletteWheel : public platform::Component {
public:
    platform::Ref<platform::RectTransform> roundWheel;
    platform::Ref<platform::Object> winBall;
    std::function<std::optional<int>()> mainNumber;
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
