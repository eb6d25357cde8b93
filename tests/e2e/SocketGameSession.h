// A socket game entered from its lobby button on the end-to-end harness, for the socket games' tests: the
// game's WebSockets made as counted sockets on the devserver's endpoint (the harness waits for their frames
// before it steps on), the log-in and the way in through the lobby, the wait for open betting with time to
// stake, touches that step a frame, and the wait for the round's refresh to the server's balance.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CountedSocket.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "ShellScenes.h"
#include "SocketGame/SocketGameController.h"
#include "devserver/SocketGameServer.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/UiTesting.h"

namespace e2e {

class SocketGameSession : public ShellSession {
protected:
    using ServerOf = std::function<devserver::SocketGameServer*()>;

    SocketGameSession(devserver::ServerSettings settings, double fps)
        : ShellSession(std::move(settings)), fps_(fps) {}

    // The game's sockets reach `server`'s endpoint, and the harness settles on their frames.
    void UseServer(ServerOf server) {
        platform::NetworkSystem::Of(h.GetEngine()).UseWebSockets([server] {
            devserver::SocketGameServer* s = server();
            return std::make_unique<CountedSocket>(s ? &s->Endpoint() : nullptr);
        });
        h.alsoSettled = [server] {
            devserver::SocketGameServer* s = server();
            return !CountedSocket::current || !s || CountedSocket::current->Settled(s->Endpoint());
        };
    }

    // Logs in as the demo player and enters the game from the lobby; the controller, or nullptr.
    template <class Game>
    Game* LogInAndEnter(const std::string& button, const std::string& scene, const std::string& path) {
        if (!StartAtLogin()) return nullptr;
        LogIn("demo", "demo123");
        if (!LobbyReady()) return nullptr;
        return EnterFromLobby<Game>(button, scene, path);
    }

    // Presses the game's lobby button (scrolled into reach first) and finds its controller at `path`.
    template <class Game>
    Game* EnterFromLobby(const std::string& button, const std::string& scene, const std::string& path) {
        if (!ScrollTo(button, fps_) || !EnterGame(button, scene)) return nullptr;
        Game* game = h.FindComponent<Game>(path);
        controller_ = game;
        return game;
    }

    // Betting open with more than `second` seconds left to place.
    bool WaitForBetting(int second) {
        return h.RunUntil(
            [&] {
                return controller_->Cycle().Phase() == SocketPhase::Open &&
                       TimeManager::Instance()->CurrentSecond() > second;
            },
            120, fps_);
    }

    // The round's settle: the refresh answered after the show, and the balance the server's.
    bool WaitForRefresh() {
        return h.RunUntil(
                   [&] {
                       return controller_->Cycle().Phase() == SocketPhase::Settled && h.Server().Idle() &&
                              !gameData::betSend;
                   },
                   120, fps_) &&
               h.RunUntil([&] { return gameData::playerCredit == ServerBalance(); }, 5, fps_);
    }

    void Click(const std::string& path) {
        platform::Object* target = h.Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), target)) << path;
        h.Frame(1 / fps_);
    }

private:
    double fps_;
    SocketGameController* controller_ = nullptr;
};

}  // namespace e2e
