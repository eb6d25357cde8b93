// The "Lobby" scene: the player's name and balance, the bulletin, the model picture, the row of the
// seventeen game buttons (each with its lobby code), the message line and the loading window, with the
// two game loaders.
#pragma once

namespace platform {
class Scene;
}

#include "client/Scenes/LobbyGameRow.h"

namespace scenes {
void BuildLobbyScene(platform::Scene& scene);
// With the game row paged the given way (the first builds it by viewports).
void BuildLobbySceneWithPaging(platform::Scene& scene, RowPaging paging);
}  // namespace scenes
