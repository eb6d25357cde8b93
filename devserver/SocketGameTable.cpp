// Every round time is a whole second, as the frames carry Unix seconds.
#include "devserver/SocketGameTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/core/Log.h"

namespace devserver {
namespace {

// Plays a game's rounds as a small state machine over the time it is handed. Ticks and frames
// alike go through Advance first, which sends the results and opens the rounds that have fallen
// due. A join gives the connection a seat, a bet charges the player and leaves the stakes on that
// seat, and the result pays from them until the next round clears them. Seats, round times and
// rules have no lock, so these calls belong on one thread; the faults have a mutex, and the round
// count and next event time are atomic for readers elsewhere.
constexpr double kWinValueTolerance = 1e-6;

// Rounds up to a whole second: 12,001 becomes 13,000 and 12,000 stays. Frames divide by 1000, so
// times made here lose nothing on the way out.
int64_t CeilSecond(int64_t millis) {
    return (millis + 999) / 1000 * 1000;
}

}  // namespace

SocketGameTable::SocketGameTable(PlayerStore& players, uint32_t seed, SocketTableTiming timing,
                                 std::unique_ptr<SocketTableRules> rules)
    : players_(players),
      random_(seed),
      timing_([timing] {
          SocketTableTiming t = timing;
          // A round's betting time is raised to at least 10 s; with the default 3 s between result
          // and draw, that still leaves 7 s to bet.
          t.bettingSeconds = std::max(t.bettingSeconds, 10);
          return t;
      }()),
      rules_(std::move(rules)) {}

void SocketGameTable::SetFaults(SocketTableFaults faults) {
    std::lock_guard lock(faultMutex_);
    faults_ = faults;
}

SocketTableFaults SocketGameTable::Faults() const {
    std::lock_guard lock(faultMutex_);
    return faults_;
}

void SocketGameTable::Refuse(const std::string& why) const {
    platform::Log::Warning("devserver: " + rules_->Name() + " bet refused: " + why);
}

std::vector<TablePush> SocketGameTable::OnFrame(uint64_t connection, const std::string& text, int64_t now) {
    // The clock is caught up before the frame is read, so a bet that arrives after a boundary is
    // judged against the round of `now`, and that round's frames go out ahead of the reply.
    std::vector<TablePush> out = Advance(now);
    // With exceptions turned off, text that does not parse yields a discarded value, which the
    // object check below also turns away.
    platform::Json frame = platform::Json::parse(text, nullptr, false);
    if (!frame.is_object()) {
        platform::Log::Warning("devserver: " + rules_->Name() + " frame is not a JSON object");
        return out;
    }
    const std::string purpose = frame.value("purpose", "");
    std::vector<TablePush> replies;
    if (purpose == "initial_start" && frame.contains("game_key") && frame["game_key"].is_string()) {
        replies = Join(connection, frame["game_key"].get<std::string>(), now);
    } else if (purpose == "values") {
        replies = Bet(connection, frame, now);
    }
    out.insert(out.end(), replies.begin(), replies.end());
    return out;
}

void SocketGameTable::OnClosed(uint64_t connection) {
    seats_.erase(connection);
}

std::vector<TablePush> SocketGameTable::Join(uint64_t connection, const std::string& gameKey, int64_t now) {
    const std::optional<std::string> player = players_.SessionPlayer(gameKey);
    if (!player) {
        platform::Log::Warning("devserver: " + rules_->Name() + " join with an unknown session");
        return {{connection, {}, true}};
    }
    seats_[connection] = Seat{*player, {}};
    // RoundFrame reads the current round's times, which exist here because OnFrame has already
    // called Advance.
    return {{connection, RoundFrame("initial_start", now)}};
}

// The stakes of a bet frame the table accepts, or nothing (with a log line).
std::optional<std::vector<int>> SocketGameTable::CheckedStakes(const platform::Json& frame) const {
    const std::vector<int>& maxima = rules_->Maxima();
    const auto stakesAt = frame.find("bet_values");
    if (stakesAt == frame.end() || !stakesAt->is_array() || stakesAt->size() != maxima.size()) {
        Refuse("bet_values is not " + std::to_string(maxima.size()) + " stakes");
        return std::nullopt;
    }
    std::vector<int> stakes;
    for (size_t i = 0; i < maxima.size(); ++i) {
        const platform::Json& stake = (*stakesAt)[i];
        // Anything but an integer becomes -1, so one range test refuses it too. With a minimum of
        // 10 and a maximum of 100, 0 passes as no stake, 5 is refused, and 10 to 100 pass.
        const int64_t value = stake.is_number_integer() ? stake.get<int64_t>() : -1;
        if (value < 0 || value > maxima[i] || (value > 0 && value < rules_->MinimumStake())) {
            Refuse("stake " + std::to_string(i) + " outside the table's limits");
            return std::nullopt;
        }
        stakes.push_back(static_cast<int>(value));
    }
    const int sum = std::accumulate(stakes.begin(), stakes.end(), 0);
    const auto total = frame.find("total_bet");
    // The sum must be positive, so a frame whose stakes are all 0 is refused even when its
    // total_bet is 0 as well.
    if (sum <= 0 || total == frame.end() || !total->is_number_integer() || total->get<int64_t>() != sum) {
        Refuse("total_bet is not the stakes' sum");
        return std::nullopt;
    }
    const auto sent = frame.find("win_values");
    // Worked out from the stakes just checked; the client's numbers are compared with these and go
    // no further. They are doubles, hence a tolerance rather than equality.
    const std::vector<double> own = rules_->WinValues(stakes);
    if (sent == frame.end() || !sent->is_array() || sent->size() != own.size()) {
        Refuse("win_values is not " + std::to_string(own.size()) + " numbers");
        return std::nullopt;
    }
    for (size_t i = 0; i < own.size(); ++i) {
        if (!(*sent)[i].is_number() || std::abs((*sent)[i].get<double>() - own[i]) > kWinValueTolerance) {
            Refuse("win_values entry " + std::to_string(i) + " is not the table's");
            return std::nullopt;
        }
    }
    return stakes;
}

std::vector<TablePush> SocketGameTable::Bet(uint64_t connection, const platform::Json& frame, int64_t now) {
    auto seat = seats_.find(connection);
    if (seat == seats_.end() || !times_) return {};
    // Betting ends when the result is due, not at the draw. With default timing, a round opened at
    // 100,000 draws at 130,000 and takes bets up to 126,999. Stakes already on the seat mean this
    // player has bet in this round.
    if (now >= times_->resultMillis || !seat->second.stakes.empty()) {
        Refuse("the round takes no more bets from this player");
        return {};
    }
    std::optional<std::vector<int>> stakes = CheckedStakes(frame);
    if (!stakes) return {};
    const int total = std::accumulate(stakes->begin(), stakes->end(), 0);
    // The charge is the last step that can fail and the stakes are stored only after it, so a
    // refused bet costs nothing and stakes on a seat have been paid for.
    if (!players_.ChargeForPlay(seat->second.player, total)) {
        Refuse("the balance does not cover " + std::to_string(total));
        return {};
    }
    seat->second.stakes = std::move(*stakes);
    std::vector<TablePush> out{{connection, platform::Json{{"messsage", "bet_placed"}}.dump()}};
    // Queued behind the confirmation, so the bet is acknowledged before the connection is cut.
    if (Faults().dropAfterBet) out.push_back({connection, {}, true});
    return out;
}

std::vector<TablePush> SocketGameTable::Advance(int64_t now) {
    std::vector<TablePush> out;
    if (!times_) OpenRound(CeilSecond(now), out);
    while (true) {
        // The result is tested first, so when both events are overdue the old round is settled
        // before OpenRound clears its stakes. Each pass handles one event and moves the state on,
        // which ends the loop.
        if (!times_->resultSent && now >= times_->resultMillis) {
            SendResult(out);
        } else if (now >= times_->nextStartMillis) {
            // A server nobody asked for a while opens the round of now, not every round it missed.
            const int64_t late = now - times_->nextStartMillis;
            // Less than a second late keeps the planned start, so normal ticks cause no drift: due
            // at 50,000 and seen at 50,400, the round starts at 50,000. Seen at 75,300, it starts
            // at 76,000.
            OpenRound(late < 1000 ? times_->nextStartMillis : CeilSecond(now), out);
        } else {
            break;
        }
    }
    UpdateNextEvent();
    return out;
}

void SocketGameTable::OpenRound(int64_t start, std::vector<TablePush>& out) {
    const SocketTableFaults faults = Faults();
    // The result is fixed before a bet can arrive, and it must be drawn before ShowMillis is asked
    // below, since the length of the show may depend on it.
    rules_->Draw(random_);
    RoundTimes t;
    t.startMillis = start;
    t.drawMillis = start + timing_.bettingSeconds * 1000LL;
    t.resultMillis = t.drawMillis - timing_.resultBeforeDrawMillis + faults.resultDelayMillis;
    // Counted from the later of draw and result, so a delayed result still gets its full show.
    // From a start at 100,000 with default timing and a 6,000 show, the next start is 140,000; a
    // 10,000 delay moves the result to 137,000 and the next start to 147,000.
    t.nextStartMillis =
        CeilSecond(std::max(t.drawMillis, t.resultMillis) + rules_->ShowMillis() + timing_.afterShowMillis);
    if (faults.startDuringShow) {
        t.nextStartMillis = t.drawMillis + 1000;
        // Cleared as soon as it is used, so it shortens one round; the other faults are written
        // back as they were read.
        SocketTableFaults next = faults;
        next.startDuringShow = false;
        SetFaults(next);
    }
    // Must be read before `times_` is assigned. The first round is not announced; players learn
    // its times from the answer to their join.
    const bool first = !times_;
    times_ = t;
    round_.fetch_add(1);
    // Empty stakes let each seat bet again and keep last round's bet from being paid a second
    // time.
    for (auto& [connection, seat] : seats_) seat.stakes.clear();
    if (first) return;
    const std::string frame = RoundFrame("start_timer", start);
    for (const auto& [connection, seat] : seats_) out.push_back({connection, frame});
}

void SocketGameTable::SendResult(std::vector<TablePush>& out) {
    // Set before the early returns below, so a result that is withheld or garbled still counts as
    // done and Advance moves on.
    times_->resultSent = true;
    SocketTableFaults faults = Faults();
    // Recorded before the frames are built, so the history in each result frame already includes
    // this round.
    rules_->Record();
    ResultSent();
    // Payment happens inside ResultFrame, so leaving here, or through the bad frame below, also
    // means nobody is credited.
    if (faults.noResult) return;
    if (faults.badFrame) {
        faults.badFrame = false;
        SetFaults(faults);
        for (const auto& [connection, seat] : seats_) out.push_back({connection, "{\"messsage\":\"win_gen"});
        return;
    }
    for (auto& [connection, seat] : seats_) out.push_back({connection, ResultFrame(seat)});
}

// Pays the seat as well as describing the result, so it must run once per seat and round; a second
// call would credit the win again. A seat without a bet still gets a frame, with a win and total
// of 0.
std::string SocketGameTable::ResultFrame(const Seat& seat) {
    const int total = std::accumulate(seat.stakes.begin(), seat.stakes.end(), 0);
    double won = 0;
    if (total > 0) {
        // Rounded to the cent before it is used, so the amount credited and the amount shown are
        // the same: 12.346 becomes 12.35.
        won = std::round(rules_->Payout(seat.stakes) * 100) / 100;
        if (won > 0) players_.Credit(seat.player, won);
    }
    platform::Json frame;
    frame["messsage"] = "win_generated";
    rules_->WriteResult(frame, won);
    frame["total_bet"] = total;
    frame["bonus"] = 1;
    rules_->WriteHistory(frame);
    return frame.dump();
}

// Needs an open round. The announcement and the join answer differ in `kind` and in the key that
// holds the last result.
std::string SocketGameTable::RoundFrame(const std::string& kind, int64_t nowMillis) const {
    platform::Json frame;
    frame["messsage"] = kind;
    frame["currentServerTimeStamp"] = nowMillis / 1000;
    frame["nextDrawTimeStamp"] = times_->drawMillis / 1000;
    frame[kind == "start_timer" ? "last_win_no" : "win_no"] = rules_->LastResult();
    rules_->WriteHistory(frame);
    return frame.dump();
}

void SocketGameTable::UpdateNextEvent() {
    if (!times_) return;
    // Advance calls this after its loop, so the value published is the event still ahead: the
    // result while it is pending, then the next start.
    nextEvent_ = times_->resultSent ? times_->nextStartMillis : times_->resultMillis;
}

}  // namespace devserver
