// Reading and checking one round message.
#include "SocketGame/TimerRoundMessage.h"

#include <algorithm>

#include "platform/data/JsonReader.h"

namespace {

// Turns a frame's text into a message in three stages, stopping at the first that fails: the text
// must be a JSON object, its keys must have the right types, and its values must fit the game's
// FrameChecks. The failing stage sets `problem` and `error`. Fields already read stay filled in
// after a failure, so Ok() has to be tested before any of them is used.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

TimerRoundMessage TimerRoundMessage::Parse(std::string_view text, const FrameChecks& checks,
                                           bool wholeWinAmount) {
    TimerRoundMessage m;
    platform::JsonReader json = platform::JsonReader::Parse(text);
    if (!json.Ok() || !json.Value().is_object()) {
        m.problem = Problem::NotJson;
        m.error = json.Ok() ? "not a JSON object" : json.Error();
        return m;
    }
    m.kind = json.String("messsage");
    m.currentServerTimeStamp = json.Int64("currentServerTimeStamp");
    m.nextDrawTimeStamp = json.Int64("nextDrawTimeStamp");
    m.winNo = json.Int("win_no");
    m.lastWinNo = json.Int("last_win_no");
    m.numb = json.Int("numb");
    m.winAmount = wholeWinAmount ? json.Int64("win_amount") : json.Double("win_amount");
    m.totalBet = json.Int("total_bet");
    m.bonus = json.Int("bonus");
    m.distributingCards = json.IntArray("distributing_cards");
    m.history = json.IntArray("history");
    m.sideHistory = json.IntArray("sideHistory");
    m.bonusHistory = json.IntArray("bonusHistory");
    // A bad key does not stop the reads above; the reader keeps the error, and this one test
    // covers them all.
    if (!json.Ok()) {
        m.problem = Problem::WrongType;
        m.error = json.Error();
        return m;
    }
    m.error = m.Check(checks);
    if (!m.error.empty()) m.problem = Problem::OutOfRange;
    return m;
}

std::string TimerRoundMessage::Check(const FrameChecks& c) const {
    auto result = [&c](int id) { return InRange(id, c.resultMin, c.resultMax); };
    if (std::ranges::any_of(history, [&](int id) { return id != -1 && !result(id); }))
        return "history entry outside " + std::to_string(c.resultMin) + ".." + std::to_string(c.resultMax);
    // Without the guard a sideCount of 0 would give the range 0..-1, which refuses every id.
    if (c.sideCount > 0 &&
        std::ranges::any_of(sideHistory, [&c](int side) { return !InRange(side, 0, c.sideCount - 1); }))
        return "side id outside 0.." + std::to_string(c.sideCount - 1);
    // The other kinds end here: a missing "numb" reads 0, which a range starting at 1 would
    // refuse.
    if (kind != "win_generated") return {};
    if (!result(numb)) return "result " + std::to_string(numb) + " outside the game's range";
    if (c.maxDealt == 0) return {};
    if (distributingCards.empty() || distributingCards.size() > c.maxDealt)
        return "dealt list of " + std::to_string(distributingCards.size()) + " cards";
    if (!std::ranges::all_of(distributingCards, result)) return "dealt card outside the game's range";
    return {};
}
