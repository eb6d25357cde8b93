// Reading the spin answer.
#include "SpinGame/SpinBetResponse.h"

#include <string>

SpinBetResponse SpinBetResponse::Parse(std::string_view body, int outcomes) {
    SpinBetResponse r;
    ReadAnswer(body, r, [&r](const platform::JsonReader& json) {
        r.balance = json.Double("balance");
        r.playCount = json.Int("play_count");
        r.winNumber = json.Int("win_number");
        r.bonus = json.Int("bonus");
        r.winAmount = json.Double("total_coupon_amount");
        r.historyNumber = json.IntArray("history_number");
        r.historyBonus = json.IntArray("history_bonus");
    });
    // A number off the wheel would leave the wheel stopped with no reveal and the table shut for good.
    if (r.readable && r.success && (r.winNumber < 0 || r.winNumber >= outcomes)) {
        r.readable = false;
        r.error = "\"win_number\": " + std::to_string(r.winNumber) + " is outside 0.." +
                  std::to_string(outcomes - 1);
    }
    // A multiplier below 0 pays nothing sensible and has no picture.
    if (r.readable && r.success && r.bonus < 0) {
        r.readable = false;
        r.error = "\"bonus\": " + std::to_string(r.bonus) + " is below 0";
    }
    return r;
}
