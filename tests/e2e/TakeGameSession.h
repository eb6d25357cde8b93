// A take game entered from its lobby button on the end-to-end harness, for the take games' round tests:
// the lobby's row scrolled until the button is in reach, the game's controller found, the wait for open
// betting with time to stake, touches that step a frame, the server's balance and screenshots written
// under screenshots/ in the working directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Shell/TimeManager.h"
#include "ShellScenes.h"
#include "TakeGame/TakeGameController.h"
#include "platform/render/Renderer.h"
#include "platform/testing/UiTesting.h"
#include "platform/ui/ScrollRect.h"

namespace e2e {

class TakeGameSession : public ShellSession {
protected:
    static constexpr double kFps = 20;

    // Logs in as the demo player and enters the game through its button; the controller, or nullptr.
    template <class Game>
    Game* EnterFromLobby(const std::string& button, const std::string& scene) {
        if (!StartAtLogin()) return nullptr;
        LogIn("demo", "demo123");
        if (!LobbyReady() || !ScrollTo(button) || !EnterGame(button, scene)) return nullptr;
        Game* game = h.FindComponent<Game>(scene);
        controller = game;
        return game;
    }

    // Scrolls the lobby's row of games until the button is where a touch reaches it.
    bool ScrollTo(const std::string& button) {
        platform::Object* target = h.Find("Canvas/LobbyContent/Row/" + button);
        auto* scroll = h.Find("Canvas/LobbyContent")->GetComponent<platform::ScrollRect>();
        if (!target || !scroll) return false;
        for (float x = 0; x <= 1.0f; x += 0.05f) {
            scroll->SetHorizontalNormalizedPosition(x);
            h.Frame();
            if (platform::testing::ReachableAt(h.GetEngine(), *target)) return true;
        }
        ADD_FAILURE() << button << " never comes into reach";
        return false;
    }
    bool WaitForBetting() {
        return h.RunUntil(
            [&] {
                return controller->Cycle().Phase() == TakePhase::Open &&
                       TimeManager::Instance()->CurrentSecond() > 14;
            },
            130, kFps);
    }
    void Click(platform::Object& target) {
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &target)) << target.Name();
        h.Frame();
    }
    double ServerBalance() { return h.Server().Players().Balance("demo").value_or(-1); }
    bool Save(const std::string& name) {
        if (!renderer) renderer = platform::Renderer::Create(h.GetEngine(), {.headless = true});
        std::filesystem::create_directories("screenshots");
        return renderer && renderer->SaveScreenshot("screenshots/" + name);
    }

    TakeGameController* controller = nullptr;
    std::unique_ptr<platform::Renderer> renderer;
};

}  // namespace e2e
