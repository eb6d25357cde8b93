// The status part every take-game answer shares.
#include "TakeGame/TakeAnswer.h"

#include "TimeManager.h"

// Sorts an answer into one kind, checking the reader after each read so that a key of the wrong
// type ends as Unreadable before its value is used. ClockStamps applies the same check to all keys
// read before it.
TakeAnswer TakeAnswer::Status(const platform::JsonReader& json, bool canHold) {
    if (!json.Ok()) return Unreadable(json.Error());
    // "OnHold" is text where a boolean is otherwise expected, so it must be tested before Bool
    // reads the key.
    if (canHold && json.IsString("success") && json.String("success") == kOnHold)
        return {.kind = TakeAnswerKind::NotReady};
    const bool success = json.Bool("success");
    if (!json.Ok()) return Unreadable(json.Error());
    if (success) return {.kind = TakeAnswerKind::Success};
    std::string message = json.String("message");
    if (!json.Ok()) return Unreadable(json.Error());
    if (message == kExpired) return {.kind = TakeAnswerKind::Expired, .message = std::move(message)};
    // Without canHold this same message falls through to Refused.
    if (canHold && message == kCouponTimeRemains)
        return {.kind = TakeAnswerKind::NotReady, .message = std::move(message)};
    return {.kind = TakeAnswerKind::Refused, .message = std::move(message)};
}

TakeAnswer TakeAnswer::ClockStamps(const platform::JsonReader& json, int64_t& serverTime, int64_t& nextDraw) {
    serverTime = json.Int64("currentServerTimeStamp");
    nextDraw = json.Int64("nextDrawTimeStamp");
    if (!json.Ok()) return Unreadable(json.Error());
    // A missing key is not caught by Ok(), so presence is tested separately. Both outputs are
    // already written by now; callers may use them only on Success.
    if (!json.Has("currentServerTimeStamp") || !json.Has("nextDrawTimeStamp"))
        return Unreadable("the clock stamps are missing");
    if (auto problem = TimeManager::StampsProblem(serverTime, nextDraw)) return Unreadable(*problem);
    return {.kind = TakeAnswerKind::Success};
}
