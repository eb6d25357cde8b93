// The Blue and Green roulette scenes: one layout in two colourways. The history columns at the left,
// the tilted wheel with the revealed number and the side ring under it, the table on the right with the
// call bets below, the figures and hand across the top, the clock ring beside the chips, the controls
// along the bottom; the popup, the rules, the coin fly, the bonus and the network error panel over it.
#pragma once

#include "client/Scenes/AndarBaharScene.h"

namespace platform {
class Scene;
}

namespace scenes {

enum class RouletteColourway { Blue, Green };

void BuildBlueRouletteScene(platform::Scene& scene, RouletteColourway colourway,
                            const SocketSceneSettings& settings = {});

}  // namespace scenes
