// The bonus picture of a chase-light game: still on the last bonus (picture k - 1 for bonus k), or
// cycling through every picture while the draw runs, each popping in from a tenth of its size. A bonus
// with no picture hides it; it is never used as an index.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"

class ChaseBonusPicture : public platform::Component {
public:
    // Scene settings.
    std::vector<platform::SpritePtr> bonusSprites;
    platform::Ref<platform::Image> bonusImage;
    double changeTime = 0.5;

    bool isPlaying = false;

    void showLastBonus(int bonus);
    void startBonusAnim();
    void stopBonusAnim(int bonus);
    // The picture index of a bonus, or -1 when there is none for it.
    int PictureOf(int bonus) const;

protected:
    void Awake() override;
    void OnDestroy() override { StopCycle(); }

private:
    platform::Routine Cycle();
    void StopCycle();
    void ShowStill(int bonus);

    platform::RoutineHandle cycle_{};
    platform::TweenHandle pop_{};
};
