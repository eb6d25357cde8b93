// Reading the result fetch's answer in the order of its keys.
#include "TakeGame/TakeWinResponse.h"

#include <string>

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
    if (!json.Ok()) {
        r.answer = TakeAnswer::Unreadable(json.Error());
    } else if (std::string error = game.OutcomeError("win_number", r.winNumber); !error.empty()) {
        r.answer = TakeAnswer::Unreadable(error);
    } else if (std::string history = game.HistoryError(r.historyNumber); !history.empty()) {
        r.answer = TakeAnswer::Unreadable(history);
    }
    return r;
}
