// Reading the result fetch's answer in the order of its keys.
#include "TakeGame/TakeWinResponse.h"

#include <string>

// Reads the status first, then the result fields, then checks them against the game's settings.
// Each failure is written into `answer` while fields already read keep their values, so a caller
// must check `answer.Ok()` before using them.
TakeWinResponse TakeWinResponse::Parse(std::string_view body, const TakeRoundSettings& game) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    TakeWinResponse r;
    r.answer = TakeAnswer::Status(json, true);
    if (!r.answer.Ok()) return r;
    r.winAmount = game.wholeWinAmount ? json.Int("total_coupon_amount") : json.Double("total_coupon_amount");
    r.winNumber = json.Int("win_number");
    r.bonus = json.Int("bonus");
    r.historyNumber = json.IntArray("history_number");
    r.historyBonus = json.IntArray("history_bonus");
    // One check covers all five reads above, so it comes before the range checks look at their
    // values.
    if (!json.Ok()) {
        r.answer = TakeAnswer::Unreadable(json.Error());
    } else if (!game.IsOutcome(r.winNumber)) {
        r.answer = TakeAnswer::Unreadable("\"win_number\": " + std::to_string(r.winNumber) +
                                          " is outside 0.." + std::to_string(game.outcomeCount - 1));
    } else if (std::string why = game.Unshowable(r.bonus, r.historyNumber); !why.empty()) {
        r.answer = TakeAnswer::Unreadable(why);
    }
    return r;
}
