// The clock re-synchronisation answer: the server's time and the next draw's, or a refusal ("expired"
// ends the session; any other leaves the clock as it runs). An accepted answer without both stamps is
// unreadable, so zeros never move the clock to the draw.
#pragma once

#include <cstdint>
#include <string_view>

#include "Shell/AnswerReader.h"

struct TimerAdjustResponse {
    ServerAnswer answer;
    int64_t serverTime = 0;  // "currentServerTimeStamp", Unix seconds
    int64_t nextDraw = 0;    // "nextDrawTimeStamp", Unix seconds

    static TimerAdjustResponse Parse(std::string_view body);
};
