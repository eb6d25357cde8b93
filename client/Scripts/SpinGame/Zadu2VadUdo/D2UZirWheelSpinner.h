// The ten-segment wheel on screen: it sits on the wheel's rectangle and turns it with D2UZirWheelMotion,
// runs the bonus animation while turning, and at the stop reveals the bonus picture (multipliers up to
// 10; the game's popup shows the higher ones) and the number with a short tween sequence. The game it
// serves is told through two calls it sets, so the wheel can serve any game that turns it.
#pragma once

#include <functional>
#include <vector>

#include "SpinGame/Zadu2VadUdo/D2UZirWheelMotion.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class D2UZirWheelSpinner : public platform::Component {
public:
    static constexpr int kHighestBonusPicture = 10;

    // Scene settings.
    D2UZirWheelDef def;
    platform::Ref<platform::RectTransform> wheel;  // the rectangle turned (the own object's)
    platform::Ref<platform::Object> BonusAnim;
    platform::Ref<platform::Image> FinalBonus;
    platform::Ref<platform::Text> FinalWinNoTxt;
    // A bonus picture made in code carries its figure as a text over it ("Nx").
    platform::Ref<platform::Text> FinalBonusTxt;
    std::vector<platform::SpritePtr> bonusSprites;  // by multiplier 0..10
    platform::Ref<platform::RectTransform> RectFinalBonus, RectFinalWinNoTxt;
    // The game's: no number came in time, and the wheel has stopped (the reveal has begun).
    std::function<void()> closeThisGame;
    std::function<void()> WheelRotationCompleted;

    void setWheelPosition(int n);
    void StartSpin();
    void ReceiveServerResult(int number);
    void RePositionBonusAndWinPos();

    const D2UZirWheelMotion& Motion() const { return motion_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine SpinRoutine();
    void AfterWheelEnd();
    void ApplyRotation();

    D2UZirWheelMotion motion_;
    platform::Vec2 finalBonusStartPos_{}, finalBonusStartScale_{1, 1};
    platform::Vec2 finalWinStartPos_{};
};
