// A take game entered from its lobby button on the end-to-end harness, for the take games' round tests:
// the lobby's row scrolled until the button is in reach, the game's controller found, the wait for open
// betting with time to stake, touches that step a frame, the server's balance and screenshots written
// under screenshots/ in the working directory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Shell/TimeManager.h"
#include "ShellScenes.h"
#include "TakeGame/TakeGameController.h"
#include "platform/testing/UiTesting.h"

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

    TakeGameController* controller = nullptr;
};

}  // namespace e2e
