// The coins that fly up over the table on a win: shown by the game to play, they rise and fade for the
// animation's length and then hide their own object.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class rouletteCoinFlyAnim : public platform::Component {
public:
    double duration = 1.6;
    float rise = 260;
    std::vector<platform::Ref<platform::Image>> coins;

    void StopAnim();

protected:
    void OnEnable() override;

private:
    platform::Routine Fly();
    std::vector<platform::Vec2> starts_;
};
