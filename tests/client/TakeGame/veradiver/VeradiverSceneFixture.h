// A ten-number wheel game's scene on the stepped clock with a scripted server, for the two wheel games'
// scene tests: the session set up for a 60 s round with 1000 on the account, the answers the test puts
// in `answers` by address, silent sounds that are recorded, and helpers that stake, bet and run a round.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "../TakeSceneSession.h"
#include "Shell/AudioManager.h"
#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "TakeGame/TakeGameController.h"
#include "TakeGame/veradiver/TenNumberWheelSpinner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/testing/TestHarness.h"
#include "platform/testing/UiTesting.h"

namespace veradiver_fixture {

inline constexpr double kFps = 30;
using take_session::kBet;
using take_session::kClaim;
using take_session::kWin;

// `amount` as the server writes it (a fraction where it has one).
inline std::string WinAnswer(const std::string& amount, int number, int bonus) {
    return R"({"success":true,"total_coupon_amount":)" + amount + R"(,"win_number":)" +
           std::to_string(number) + R"(,"bonus":)" + std::to_string(bonus) + R"(,"history_number":[)" +
           std::to_string(number) + R"(,1,2,3,4,5,6,7,8,9],"history_bonus":[)" + std::to_string(bonus) +
           R"(,1,2,1,1,1,1,1,1,1]})";
}

inline std::string ClaimAnswer(double balance, int lastNumber, int lastBonus) {
    return R"({"success":true,"balance":)" + std::to_string(balance) +
           R"(,"play_count":1,"last_win_number":)" + std::to_string(lastNumber) + R"(,"last_bonus":)" +
           std::to_string(lastBonus) + R"(,"history_number":[)" + std::to_string(lastNumber) +
           R"(],"history_bonus":[2],"currentServerTimeStamp":1000,"nextDrawTimeStamp":1030,"game_counter":1})";
}

template <class Game>
class SceneFixture : public ::testing::Test {
protected:
    // The scene `name` built by `build`, entered for game `code`, two frames in.
    void Enter(const std::string& name, void (*build)(platform::Scene&), const char* code) {
        server = take_session::Enter(h, code, 1000, answers);
        gameData::winNumber = 3;
        gameData::bonus = 2;
        auto backend = std::make_unique<platform::SilentAudioBackend>();
        silent = backend.get();
        platform::AudioSystem::Of(h.GetEngine()).UseBackend(std::move(backend));
        h.Register("Lobby", [this](platform::Scene&) { ++lobbyLoads; });
        h.Register(name, build);
        h.Load(name);
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Step();
        h.Step();
        game = h.FindComponent<Game>(name);
        ASSERT_NE(game, nullptr);
        wheel = dynamic_cast<TenNumberWheelSpinner*>(game->wheelSpinner.Get());
        ASSERT_NE(wheel, nullptr);
    }

    void Click(platform::Object& object) {
        ASSERT_TRUE(platform::testing::ClickButton(h.GetEngine(), &object)) << object.Name();
    }
    // Plays of `clip` since the scene started.
    int Plays(const platform::AudioClipPtr& clip) const {
        int n = 0;
        for (const auto& played : silent->Played()) n += played.clip == clip;
        return n;
    }
    // The wheel's angle in [0, 360).
    float WheelAngle() const {
        const float z = platform::RectOf(wheel->GetObject()).Rotation();
        return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }
    // Stakes `chip` on `position` by touches, bets, and runs to the end of the draw.
    void PlayRoundOn(size_t chip, int position) {
        Click(*ChipObject(chip));
        Click(game->BetPosButtons[static_cast<size_t>(position)]->GetObject());
        Click(game->BetButton->GetObject());
        ASSERT_TRUE(h.RunUntil([&] { return wheel->isSpinning; }, 45, kFps));
        ASSERT_TRUE(h.RunUntil([&] { return !wheel->isSpinning; }, 9, kFps));
        h.Step(1.0 / kFps);
    }
    virtual platform::Object* ChipObject(size_t chip) = 0;

    platform::testing::TestHarness h;
    std::map<std::string, std::string> answers;
    ScriptedHttp* server = nullptr;
    platform::SilentAudioBackend* silent = nullptr;
    Game* game = nullptr;
    TenNumberWheelSpinner* wheel = nullptr;
    int lobbyLoads = 0;
};

}  // namespace veradiver_fixture
