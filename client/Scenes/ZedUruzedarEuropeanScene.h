// The "ZedUruzedarEuropean" scene: the single-zero roulette take game with its idling wheel, the table
// that zooms for betting, the chips, controls, figures, clock with its fill and the history strip.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildZedUruzedarEuropeanScene(platform::Scene& scene);
}
