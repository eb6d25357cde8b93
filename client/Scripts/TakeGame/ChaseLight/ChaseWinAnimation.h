// The draw of a chase-light game on screen: a light runs round the positions (ChaseLightRun does the
// timing), stops on the winner and pulses it, while the bonus picture cycles and the bonus effect, where
// the game has one, shows. It knows no controller: the end of the pulse goes to `rotationCompleted`,
// which the scene binds. A second draw asked for while one runs is ignored.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "TakeGame/ChaseLight/ChaseBonusPicture.h"
#include "TakeGame/ChaseLight/ChaseLightRun.h"
#include "TakeGame/TakeBetPos.h"
#include "TakeGame/TakeResultAnimation.h"
#include "platform/core/Object.h"

class ChaseWinAnimation : public TakeResultAnimation {
public:
    // Scene settings.
    std::vector<platform::Ref<TakeBetPos>> slots;  // in the order the light runs
    platform::Ref<ChaseBonusPicture> bonusAnimClass;
    platform::Ref<platform::Object> bonusVFX;  // games with a bonus effect during the draw
    ChaseSettings chase;
    std::function<void()> rotationCompleted;  // the controller's WheelRotationCompleted

    bool playing() const { return run_ && run_->Playing(); }
    const ChaseLightRun* Run() const { return run_ ? &*run_ : nullptr; }

    void PlayWinAnimation(int winner);
    // The round's result is shown by the draw alone; at rest there is nothing to turn.
    void SetWheelPosition(int) override {}
    void SpinToNumber(int number) override { PlayWinAnimation(number); }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const ChaseFrame& frame);
    void LightOnly(int slot);
    TakeBetPos* Slot(int index) const;

    std::optional<ChaseLightRun> run_;
    uint64_t startFrame_ = 0;
};
