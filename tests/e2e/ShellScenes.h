// The shell's scenes on an end-to-end harness: "Loading" reading the local server's configuration, the
// real "Login" and "Lobby", and `game` standing in for the take game the lobby enters.
#pragma once

#include <functional>
#include <utility>

#include "E2EHarness.h"
#include "client/Scenes/LoadingScene.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/LoginScene.h"
#include "platform/core/Scene.h"

namespace e2e {

// Registers the scenes, loads "Loading" and waits for "Login" to be up; false when it never comes.
inline bool StartAtLogin(E2EHarness& h, std::function<void(platform::Scene&)> game) {
    scenes::ClientSettings settings;
    settings.configUrl = h.Server().ConfigUrl();
    h.Register("Loading", [settings](platform::Scene& s) { scenes::BuildLoadingScene(s, settings); });
    h.Register("Login", scenes::BuildLoginScene);
    h.Register("Lobby", scenes::BuildLobbyScene);
    h.Register("AmericanFunRlt", std::move(game));
    h.Load("Loading");
    if (!h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 15)) return false;
    h.Frame();
    return true;
}

}  // namespace e2e
