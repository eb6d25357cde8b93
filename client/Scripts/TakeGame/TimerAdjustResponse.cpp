// Reading the re-synchronisation answer.
#include "TakeGame/TimerAdjustResponse.h"

TimerAdjustResponse TimerAdjustResponse::Parse(std::string_view body) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    TimerAdjustResponse r;
    r.answer = TakeAnswer::Status(json);
    if (!r.answer.Ok()) return r;
    r.serverTime = json.Int64("currentServerTimeStamp");
    r.nextDraw = json.Int64("nextDrawTimeStamp");
    if (!json.Ok()) {
        r.answer = TakeAnswer::Unreadable(json.Error());
    } else if (!json.Has("currentServerTimeStamp") || !json.Has("nextDrawTimeStamp")) {
        r.answer = TakeAnswer::Unreadable("the clock stamps are missing");
    }
    return r;
}
