// Reading the re-synchronisation answer.
#include "TakeGame/TimerAdjustResponse.h"

// Reads the status first and the two stamps only once it is accepted; the outcome of reading the
// stamps then replaces it.
TimerAdjustResponse TimerAdjustResponse::Parse(std::string_view body) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    TimerAdjustResponse r;
    r.answer = ServerAnswer::Status(json);
    if (!r.answer.Ok()) return r;
    r.answer = ServerAnswer::ClockStamps(json, r.serverTime, r.nextDraw);
    return r;
}
