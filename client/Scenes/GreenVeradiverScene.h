// The green ten-number wheel game's scene ("GreenVeradiver"): the wheel with its pointer and bonus
// picture, the number board, the ten number positions with their win highlights, the chips with their
// glows, the figures, player name, clock with its blink, message line, history cells with their bonus
// labels, the Bet, Rebet, Take, Clear and Double buttons, the coin shower, the bonus popup and the back
// key, wired to the game.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildGreenVeradiverScene(platform::Scene& scene);
}
