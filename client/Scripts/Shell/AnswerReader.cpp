// The status part every server answer shares.
#include "Shell/AnswerReader.h"

#include "Shell/TimeManager.h"

// Sorts a server answer into one kind and reads the parts the answers share. Status decides the
// kind, ClockStamps accepts or rejects the two times, and ReadAnswer runs Status on a raw body and
// hands the rest to the caller's reader only on success. A read of the wrong type shows up in the
// reader's Ok(), so it is tested after the reads and before their values are trusted.
ServerAnswer ServerAnswer::Status(const platform::JsonReader& json, bool canHold) {
    if (!json.Ok()) return Unreadable(json.Error());
    // Must come before the Bool read below, to which a text value such as "OnHold" is a wrong
    // type.
    if (canHold && json.IsString("success") && json.String("success") == kOnHold)
        return {.kind = ServerAnswerKind::NotReady};
    const bool success = json.Bool("success");
    if (!json.Ok()) return Unreadable(json.Error());
    if (success) return {.kind = ServerAnswerKind::Success};
    std::string message = json.String("message");
    if (!json.Ok()) return Unreadable(json.Error());
    if (message == kExpired) return {.kind = ServerAnswerKind::Expired, .message = std::move(message)};
    if (canHold && message == kCouponTimeRemains)
        return {.kind = ServerAnswerKind::NotReady, .message = std::move(message)};
    return {.kind = ServerAnswerKind::Refused, .message = std::move(message)};
}

ServerAnswer ServerAnswer::ClockStamps(const platform::JsonReader& json, int64_t& serverTime,
                                       int64_t& nextDraw) {
    serverTime = json.Int64("currentServerTimeStamp");
    nextDraw = json.Int64("nextDrawTimeStamp");
    if (!json.Ok()) return Unreadable(json.Error());
    // An absent key does not fail the reader, so presence is tested separately.
    if (!json.Has("currentServerTimeStamp") || !json.Has("nextDrawTimeStamp"))
        return Unreadable("the clock stamps are missing");
    if (auto problem = TimeManager::StampsProblem(serverTime, nextDraw)) return Unreadable(*problem);
    return {.kind = ServerAnswerKind::Success};
}

void ReadAnswer(std::string_view body, AnswerStatus& status,
                const std::function<void(const platform::JsonReader&)>& readData) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    // A body that failed to parse skips this test, and Status reports its error.
    if (json.Ok() && !json.Value().is_object()) {
        status.error = "the answer is not a JSON object";
        return;
    }
    const ServerAnswer answer = ServerAnswer::Status(json);
    status.success = answer.Ok();
    status.message = answer.message;
    if (answer.kind == ServerAnswerKind::Unreadable) {
        status.error = answer.error;
        return;
    }
    if (status.success) readData(json);
    // Taken after `readData`, which may meet a wrong type itself: `success` can then be true while
    // `readable` is false.
    status.readable = json.Ok();
    status.error = json.Error();
}
