// The "Lobby" scene: the player's name and balance, the bulletin, the model picture, the row of the
// seventeen game buttons (each with its lobby code), the message line and the loading window, with the
// two game loaders.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {
void BuildLobbyScene(platform::Scene& scene);
}
