// The session a take game's scene test enters with: the game's code, a player with `credit`, a 60 s round
// and the four take addresses, and a scripted server that answers each address with what the test has
// put in `answers` (an address without an answer is held).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ScriptedHttp.h"
#include "Shell/gameData.h"
#include "platform/net/NetworkSystem.h"
#include "platform/testing/TestHarness.h"

namespace take_session {

inline constexpr const char* kBet = "http://take.test/bet";
inline constexpr const char* kWin = "http://take.test/win";
inline constexpr const char* kClaim = "http://take.test/claim";
inline constexpr const char* kAdjust = "http://take.test/adjust";

// Bets accepted and the clock re-synchronised; the result and the claim are the test's.
inline ScriptedHttp* Enter(platform::testing::TestHarness& h, const char* code, double credit,
                           std::map<std::string, std::string>& answers) {
    gameData::ResetToDefaults();
    gameData::gameCode = code;
    gameData::playerName = "ann";
    gameData::gameKey = "session-1";
    gameData::takeGameBetSendURL = kBet;
    gameData::takeGameWinURL = kWin;
    gameData::takeGameClaimURL = kClaim;
    gameData::timerAdjustURL = kAdjust;
    gameData::playerCredit = credit;
    gameData::totalGameTime = 60;
    answers[kBet] = R"({"success":true})";
    answers[kAdjust] = R"({"success":true,"currentServerTimeStamp":1000,"nextDrawTimeStamp":1030})";
    auto http = std::make_unique<ScriptedHttp>([&answers](const platform::HttpRequest& r) {
        auto it = answers.find(r.url);
        return it == answers.end() ? std::nullopt
                                   : std::optional<platform::HttpResult>(ScriptedHttp::Ok(it->second));
    });
    ScriptedHttp* server = http.get();
    platform::NetworkSystem::Of(h.GetEngine()).UseHttp(std::move(http));
    return server;
}

}  // namespace take_session
