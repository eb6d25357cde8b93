// The "Plinko" scene: the board with its generated pegs, the ball, the 14 slots and a drop button per slot.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildPlinkoScene(platform::Scene& scene);
}
