// What every socket game's scene builds alike: the network error panel with its way back to the lobby.
#pragma once

#include "SocketGame/SocketGameController.h"
#include "platform/core/Object.h"

namespace scenes {

void BuildNetworkError(platform::Object* canvas, SocketGameController& game);

}  // namespace scenes
