// Reading the claim answer in the order of its keys.
#include "TakeGame/TakeClaimResponse.h"

#include <string>

// Reads the claim answer's status, then its figures and clock stamps, and last checks that the
// game can show the result. Later steps may replace an accepted answer with an unreadable one, so
// callers must look at the answer before using the figures. After a failed status the figures keep
// their defaults.
TakeClaimResponse TakeClaimResponse::Parse(std::string_view body, const TakeRoundSettings& game) {
    platform::JsonReader json = platform::JsonReader::Parse(body);
    TakeClaimResponse r;
    r.answer = TakeAnswer::Status(json);
    if (!r.answer.Ok()) return r;
    r.balance = json.Double("balance");
    r.playCount = json.Int("play_count");
    r.historyNumber = json.IntArray("history_number");
    r.historyBonus = json.IntArray("history_bonus");
    r.lastWinNumber = json.Int("last_win_number");
    r.lastBonus = json.Int("last_bonus");
    r.gameCounter = json.Int("game_counter");
    // One stamp alone counts as none: clockStamped stays false, and the answer fails only if the
    // reader has met an error.
    if (json.Has("currentServerTimeStamp") && json.Has("nextDrawTimeStamp")) {
        r.answer = TakeAnswer::ClockStamps(json, r.serverTime, r.nextDraw);
        r.clockStamped = r.answer.Ok();
    } else if (!json.Ok()) {
        r.answer = TakeAnswer::Unreadable(json.Error());
    }
    if (r.answer.Ok() && !game.IsOutcome(r.lastWinNumber)) {
        r.answer = TakeAnswer::Unreadable("\"last_win_number\": " + std::to_string(r.lastWinNumber) +
                                          " is outside 0.." + std::to_string(game.outcomeCount - 1));
    } else if (std::string why = game.Unshowable(r.lastBonus, r.historyNumber);
               r.answer.Ok() && !why.empty()) {
        r.answer = TakeAnswer::Unreadable(why);
    }
    return r;
}
