// The one reading of what a server answer says about itself, for every answer type of every family:
// accepted, not ready yet ("OnHold"), the session expired ("expired"), refused with a message, or not
// readable at all. Each exchange maps these to its own steps. The shell's answers (login, player details,
// game entry) keep the flags they are read by.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/JsonReader.h"

enum class ServerAnswerKind {
    Success,
    NotReady,    // only where an answer may hold: "OnHold", or "Coupon Time Remains."
    Expired,     // "message" "expired"
    Refused,     // "success" not true, any other message
    Unreadable,  // not JSON, a key of the wrong type, or a value the game cannot use
};

struct ServerAnswer {
    ServerAnswerKind kind = ServerAnswerKind::Unreadable;
    std::string message{};  // a refusal's message
    std::string error{};    // why the answer could not be read

    bool Ok() const { return kind == ServerAnswerKind::Success; }

    static constexpr std::string_view kExpired = "expired";
    static constexpr std::string_view kOnHold = "OnHold";
    static constexpr std::string_view kCouponTimeRemains = "Coupon Time Remains.";

    // Reads "success" (and "message" when it is not true). With `canHold`, a "success" of "OnHold" and a
    // message "Coupon Time Remains." mean the answer is not ready yet.
    static ServerAnswer Status(const platform::JsonReader& json, bool canHold = false);
    // Reads "currentServerTimeStamp" and "nextDrawTimeStamp" last: accepted when every key read so far had
    // its type and both stamps are there (zeros would put the clock at the draw at once).
    static ServerAnswer ClockStamps(const platform::JsonReader& json, int64_t& serverTime, int64_t& nextDraw);
    static ServerAnswer Unreadable(std::string error) {
        return {.kind = ServerAnswerKind::Unreadable, .error = std::move(error)};
    }
};

// The status part of a shell answer as its callers read it.
struct AnswerStatus {
    bool readable = false;
    std::string error;  // why it is not readable
    bool success = false;
    std::string message;

    bool Expired() const { return !success && message == ServerAnswer::kExpired; }
};

// Fills `status` from `body` (which must be a JSON object) and, on a success, lets `readData` read the
// rest. A key of the wrong type anywhere makes the whole answer unreadable.
void ReadAnswer(std::string_view body, AnswerStatus& status,
                const std::function<void(const platform::JsonReader&)>& readData);
