// A player's way through the real shell on an end-to-end harness: the client's scenes with preferences and
// a secret store of the test's own, "Loading" reading the local server's configuration, the demo login
// and the lobby, and a game entered from its lobby button.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "E2EHarness.h"
#include "Shell/LoginStorage.h"
#include "Shell/gameData.h"
#include "Shell/lobby.h"
#include "Shell/login.h"
#include "client/Scenes/ClientScenes.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemorySecretStore.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/ScrollRect.h"

namespace e2e {

class ShellSession : public ::testing::Test {
protected:
    using SceneBuilder = std::function<void(platform::Scene&)>;

    explicit ShellSession(devserver::ServerSettings settings = {}) : h(std::move(settings)) {}

    void TearDown() override { LoginStorage::Use(nullptr, nullptr); }

    // Registers the client's scenes (a test may stand in its own for one of them), loads "Loading" and
    // waits for "Login"; false when it never comes.
    bool StartAtLogin(const std::string& standIn = {}, SceneBuilder builder = {}) {
        if (!h.Started()) return false;
        gameData::ResetToDefaults();
        preferences.emplace(platform::Preferences::AtFile(dir.Path() / "preferences.json"));
        LoginStorage::Use(&*preferences, &secrets);
        scenes::ClientSettings settings;
        settings.configUrl = h.Server().ConfigUrl();
        settings.andarBaharPort = h.Server().AndarBaharPort();
        settings.blueRoulettePort = h.Server().BlueRoulettePort();
        settings.greenRoulettePort = h.Server().GreenRoulettePort();
        scenes::RegisterClientScenes(h.Scenes(), settings);
        if (!standIn.empty()) h.Register(standIn, std::move(builder));
        h.Load("Loading");
        if (!h.RunUntil([&] { return h.ActiveScene() == "Login"; }, 15)) return false;
        h.Frame();
        return true;
    }

    void LogIn(const std::string& name, const std::string& password) {
        auto* screen = h.FindComponent<login>("Canvas/Login");
        ASSERT_NE(screen, nullptr);
        screen->playerNameInput->SetText(name);
        screen->passwordInput->SetText(password);
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), h.Find("Canvas/LoginPanel/LoginButton")));
    }

    // The lobby once its player details have arrived and its buttons show; nullptr when it does not come.
    lobby* LobbyReady() {
        if (!h.RunUntil([&] { return h.ActiveScene() == "Lobby"; }, 10)) return nullptr;
        h.Frame();  // the lobby starts: content hidden until the details arrive
        auto* screen = h.FindComponent<lobby>("Canvas/Lobby");
        if (!screen || !h.RunUntil([&] { return screen->lobbyContent->ActiveSelf(); }, 10)) return nullptr;
        return screen;
    }

    // Presses a game's lobby button and waits for its scene to start; false when it does not.
    bool EnterGame(const std::string& button, const std::string& scene) {
        if (!platform::testing::ClickButton(h.GetEngine(), h.Find("Canvas/LobbyContent/Row/" + button)))
            return false;
        if (!h.RunUntil([&] { return h.ActiveScene() == scene; }, 10)) return false;
        h.Frame();  // the game's controller starts
        return true;
    }

    // Scrolls the lobby's row of games until the button is where a touch reaches it.
    bool ScrollTo(const std::string& button, double fps = 60) {
        platform::Object* target = h.Find("Canvas/LobbyContent/Row/" + button);
        auto* scroll = h.Find("Canvas/LobbyContent")->GetComponent<platform::ScrollRect>();
        if (!target || !scroll) return false;
        for (float x = 0; x <= 1.0f; x += 0.05f) {
            scroll->SetHorizontalNormalizedPosition(x);
            h.Frame(1 / fps);
            if (platform::testing::ReachableAt(h.GetEngine(), *target)) return true;
        }
        ADD_FAILURE() << button << " never comes into reach";
        return false;
    }

    double ServerBalance() { return h.Server().Players().Balance("demo").value_or(-1); }

    // Draws the scene headless into screenshots/ under the working directory.
    bool Save(const std::string& name) {
        if (!renderer) renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
        std::filesystem::create_directories("screenshots");
        return renderer && renderer->SaveScreenshot("screenshots/" + name);
    }

    E2EHarness h;
    storage_test::TempDir dir;
    std::optional<platform::Preferences> preferences;
    platform::MemorySecretStore secrets;
    std::unique_ptr<platform::Renderer> renderer;
};

}  // namespace e2e
