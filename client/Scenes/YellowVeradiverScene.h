// The yellow ten-number wheel game's scene ("YellowVeradiver"): the wheel with its pointer, needle blink
// and bonus picture, the ten number positions, the chips, figures, clock, message line, history cells
// with their bonus labels, the betting buttons, the coin shower and the bonus popup, wired to the game.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildYellowVeradiverScene(platform::Scene& scene);
}
