// A take game's scene for the frame benchmarks: built on a stepped harness with a fake network, a round
// clock 40 s before the draw and 100 000 on the account, one frame in. Logs are captured, not written.
#pragma once

#include <memory>

#include "Shell/TimeManager.h"
#include "Shell/gameData.h"
#include "platform/core/Log.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/FakeHttpClient.h"
#include "platform/testing/TestHarness.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;

struct TakeSceneBench {
    platform::LogCapture quiet;
    platform::testing::TestHarness h;

    // The scene's game component, or nullptr.
    template <class Game>
    Game* Enter(const char* scene, const char* code, void (*build)(platform::Scene&)) {
        gameData::ResetToDefaults();
        gameData::gameCode = code;
        gameData::playerCredit = 100000;
        gameData::totalGameTime = 60;
        platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::make_unique<platform::FakeHttpClient>());
        h.Scenes().Persistent().CreateObject("clock")->AddComponent<TimeManager>();
        TimeManager::Instance()->SyncClock(1000, 1040, 0);
        h.Register(scene, build);
        h.Load(scene);
        h.Step(kFrame);
        return h.FindComponent<Game>(scene);
    }
};

}  // namespace bench
