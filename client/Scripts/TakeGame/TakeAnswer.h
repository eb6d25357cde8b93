// What a take-game answer says about itself, before its values are used: accepted, not ready yet, the
// session expired, refused with a message, or not readable at all. Each exchange maps these to its steps:
// "expired" always leads to "Login", a refusal or an unreadable answer to "Lobby".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/data/JsonReader.h"

enum class TakeAnswerKind {
    Success,
    NotReady,    // the result fetch only: "OnHold", or "Coupon Time Remains."
    Expired,     // "message" "expired"
    Refused,     // "success" not true, any other message
    Unreadable,  // not JSON, a key of the wrong type, or a value the game cannot use
};

struct TakeAnswer {
    TakeAnswerKind kind = TakeAnswerKind::Unreadable;
    std::string message{};  // a refusal's message
    std::string error{};    // why the answer could not be read

    bool Ok() const { return kind == TakeAnswerKind::Success; }

    static constexpr std::string_view kExpired = "expired";
    static constexpr std::string_view kOnHold = "OnHold";
    static constexpr std::string_view kCouponTimeRemains = "Coupon Time Remains.";

    // Reads "success" (and "message" when it is not true). With `canHold`, a "success" of "OnHold" and a
    // message "Coupon Time Remains." mean the answer is not ready yet.
    static TakeAnswer Status(const platform::JsonReader& json, bool canHold = false);
    // Reads "currentServerTimeStamp" and "nextDrawTimeStamp" last: accepted when every key read so far had
    // its type and both stamps are there (zeros would put the clock at the draw at once).
    static TakeAnswer ClockStamps(const platform::JsonReader& json, int64_t& serverTime, int64_t& nextDraw);
    static TakeAnswer Unreadable(std::string error) {
        return {.kind = TakeAnswerKind::Unreadable, .error = std::move(error)};
    }
};
