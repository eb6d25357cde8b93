// The "BrownRoulette" scene: Roulette Spin's tilted wheel and number ring, the single-zero table with
// its call-bet buttons, the chips and controls, the figures, the three-column history, the picture
// popup, the rules panel, the coin fly and the bonus popup.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildBrownRouletteScene(platform::Scene& scene);
}
