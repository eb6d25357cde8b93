// Every JSON answer reader, and the log line each answer is written as. A new reader is one more line in
// ReadEverything.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "GameEntry.h"
#include "LoggedAnswer.h"
#include "LoginOutcome.h"
#include "LoginResponse.h"
#include "PasswordChangeResponse.h"
#include "PlayerDataResponse.h"
#include "SmartLoadResponse.h"
#include "TakeGame/BetResponse.h"
#include "TakeGame/TakeClaimResponse.h"
#include "TakeGame/TakeRoundSettings.h"
#include "TakeGame/TakeWinResponse.h"
#include "TakeGame/TimerAdjustResponse.h"
#include "TakeLoadResponse.h"
#include "fuzz/FuzzLog.h"
#include "gameData.h"

namespace {

void ReadEverything(std::string_view body) {
    static const TakeRoundSettings american = TakeRoundSettings::American();
    auto anyScene = [](const std::string&) { return true; };
    LoginResponse::Parse(body);
    LoginOutcome::FromAnswer(body, true, Text("1.0"), "1.0");
    PlayerDataResponse::Parse(body);
    PasswordChangeResponse::Parse(body);
    TakeLoadResponse::Parse(body);
    SmartLoadResponse::Parse(body);
    GameEntry::Take(body, anyScene);
    GameEntry::Smart(body, anyScene);
    BetResponse::Parse(body);
    TakeWinResponse::Parse(body, american);
    TakeClaimResponse::Parse(body, american);
    TimerAdjustResponse::Parse(body);
    // A logged answer never exceeds its cut, whatever the body.
    if (LoggedAnswer(body).size() > 400) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gameData::ResetToDefaults();
    gameData::LobbyReset();
    ReadEverything(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
