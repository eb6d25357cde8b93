// Every round time is a whole second, as the frames carry Unix seconds.
#include "devserver/AndarBaharTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "SocketGame/AndarBahar/ABCards.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace devserver {
namespace {

constexpr size_t kHistoryLength = 5;
constexpr int kMaxStake = 5000;
constexpr double kWinValueTolerance = 1e-6;

int64_t CeilSecond(int64_t millis) {
    return (millis + 999) / 1000 * 1000;
}

void Refuse(const std::string& why) {
    platform::Log::Warning("devserver: Andar Bahar bet refused: " + why);
}

// The stakes of a bet frame the table accepts, or nothing (with a log line).
std::optional<std::vector<int>> CheckedStakes(const platform::Json& frame) {
    const auto stakesAt = frame.find("bet_values");
    if (stakesAt == frame.end() || !stakesAt->is_array() || stakesAt->size() != ABReturns::kPositions) {
        Refuse("bet_values is not 24 stakes");
        return std::nullopt;
    }
    std::vector<int> stakes;
    for (const auto& stake : *stakesAt) {
        if (!stake.is_number_integer() || stake.get<int64_t>() < 0 || stake.get<int64_t>() > kMaxStake) {
            Refuse("a stake outside 0.." + std::to_string(kMaxStake));
            return std::nullopt;
        }
        stakes.push_back(stake.get<int>());
    }
    const int sum = std::accumulate(stakes.begin(), stakes.end(), 0);
    const auto total = frame.find("total_bet");
    if (sum <= 0 || total == frame.end() || !total->is_number_integer() || total->get<int64_t>() != sum) {
        Refuse("total_bet is not the stakes' sum");
        return std::nullopt;
    }
    const auto sent = frame.find("win_values");
    const std::vector<double> own = ABReturns::WinValues(stakes);
    if (sent == frame.end() || !sent->is_array() || sent->size() != own.size()) {
        Refuse("win_values is not 104 numbers");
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

}  // namespace

AndarBaharTable::AndarBaharTable(PlayerStore& players, uint32_t seed, int bettingSeconds)
    : players_(players), random_(seed), bettingSeconds_(std::max(bettingSeconds, 10)) {}

void AndarBaharTable::SetFaults(AndarBaharFaults faults) {
    std::lock_guard lock(faultMutex_);
    faults_ = faults;
}

AndarBaharFaults AndarBaharTable::Faults() const {
    std::lock_guard lock(faultMutex_);
    return faults_;
}

std::optional<AndarBaharTable::Drawn> AndarBaharTable::LastDrawn() const {
    return lastDrawn_;
}

std::vector<TablePush> AndarBaharTable::OnFrame(uint64_t connection, const std::string& text, int64_t now) {
    std::vector<TablePush> out = Advance(now);
    platform::Json frame = platform::Json::parse(text, nullptr, false);
    if (!frame.is_object()) {
        platform::Log::Warning("devserver: Andar Bahar frame is not a JSON object");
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

void AndarBaharTable::OnClosed(uint64_t connection) {
    seats_.erase(connection);
}

std::vector<TablePush> AndarBaharTable::Join(uint64_t connection, const std::string& gameKey, int64_t now) {
    const std::optional<std::string> player = players_.SessionPlayer(gameKey);
    if (!player) {
        platform::Log::Warning("devserver: Andar Bahar join with an unknown session");
        return {{connection, {}, true}};
    }
    seats_[connection] = Seat{*player, {}};
    return {{connection, RoundFrame("initial_start", now)}};
}

std::vector<TablePush> AndarBaharTable::Bet(uint64_t connection, const platform::Json& frame, int64_t now) {
    auto seat = seats_.find(connection);
    if (seat == seats_.end() || !times_) return {};
    if (now >= times_->resultMillis || !seat->second.stakes.empty()) {
        Refuse("the round takes no more bets from this player");
        return {};
    }
    std::optional<std::vector<int>> stakes = CheckedStakes(frame);
    if (!stakes) return {};
    const int total = std::accumulate(stakes->begin(), stakes->end(), 0);
    if (!players_.ChargeForPlay(seat->second.player, total)) {
        Refuse("the balance does not cover " + std::to_string(total));
        return {};
    }
    seat->second.stakes = std::move(*stakes);
    std::vector<TablePush> out{{connection, platform::Json{{"messsage", "bet_placed"}}.dump()}};
    if (Faults().dropAfterBet) out.push_back({connection, {}, true});
    return out;
}

std::vector<TablePush> AndarBaharTable::Advance(int64_t now) {
    std::vector<TablePush> out;
    if (!times_) OpenRound(CeilSecond(now), out);
    while (true) {
        if (!times_->resultSent && now >= times_->resultMillis) {
            SendResult(out);
        } else if (now >= times_->nextStartMillis) {
            // A server nobody asked for a while opens the round of now, not every round it missed.
            const int64_t late = now - times_->nextStartMillis;
            OpenRound(late < 1000 ? times_->nextStartMillis : CeilSecond(now), out);
        } else {
            break;
        }
    }
    UpdateNextEvent();
    return out;
}

void AndarBaharTable::OpenRound(int64_t start, std::vector<TablePush>& out) {
    const AndarBaharFaults faults = Faults();
    drawn_ = Deal();
    RoundTimes t;
    t.startMillis = start;
    t.drawMillis = start + bettingSeconds_ * 1000LL;
    t.resultMillis = t.drawMillis - kResultBeforeDrawMillis + faults.resultDelayMillis;
    ABDealPlan plan = ABDealPlan::For(drawn_.houseCard, drawn_.dealt);
    const int64_t show = static_cast<int64_t>(std::ceil(plan.Seconds() * 1000));
    t.nextStartMillis = CeilSecond(std::max(t.drawMillis, t.resultMillis) + show + kAfterDealMillis);
    if (faults.startDuringShow) {
        t.nextStartMillis = t.drawMillis + 1000;
        SetFaults([faults] {
            AndarBaharFaults next = faults;
            next.startDuringShow = false;
            return next;
        }());
    }
    const bool first = !times_;
    times_ = t;
    round_.fetch_add(1);
    for (auto& [connection, seat] : seats_) seat.stakes.clear();
    if (first) return;
    const std::string frame = RoundFrame("start_timer", start);
    for (const auto& [connection, seat] : seats_) out.push_back({connection, frame});
}

AndarBaharTable::Drawn AndarBaharTable::Deal() {
    std::vector<int> deck(ABCards::kLast);
    std::iota(deck.begin(), deck.end(), ABCards::kFirst);
    std::shuffle(deck.begin(), deck.end(), random_);
    Drawn drawn;
    drawn.houseCard = deck[0];
    for (size_t i = 1; i < deck.size(); ++i) {
        drawn.dealt.push_back(deck[i]);
        if (ABCards::Match(deck[i], drawn.houseCard)) break;
    }
    drawn.side = ABDealPlan::ToBahar(drawn.dealt.size() - 1) ? 1 : 0;
    return drawn;
}

void AndarBaharTable::SendResult(std::vector<TablePush>& out) {
    times_->resultSent = true;
    AndarBaharFaults faults = Faults();
    history_.insert(history_.begin(), drawn_);
    if (history_.size() > kHistoryLength) history_.resize(kHistoryLength);
    lastDrawn_ = drawn_;
    if (faults.noResult) return;
    if (faults.badFrame) {
        faults.badFrame = false;
        SetFaults(faults);
        for (const auto& [connection, seat] : seats_) out.push_back({connection, "{\"messsage\":\"win_gen"});
        return;
    }
    for (auto& [connection, seat] : seats_) out.push_back({connection, ResultFrame(seat, drawn_)});
}

std::string AndarBaharTable::ResultFrame(const Seat& seat, const Drawn& drawn) {
    const int total = std::accumulate(seat.stakes.begin(), seat.stakes.end(), 0);
    double won = 0;
    if (total > 0) {
        won = ABReturns::WinValues(seat.stakes)[static_cast<size_t>(
            ABReturns::Outcome(drawn.houseCard, drawn.side == 1 ? "Bahar" : "Andar"))];
        won = std::round(won * 100) / 100;
        if (won > 0) players_.Credit(seat.player, won);
    }
    platform::Json frame;
    frame["messsage"] = "win_generated";
    frame["numb"] = drawn.houseCard;
    frame["win_amount"] = won;
    frame["total_bet"] = total;
    frame["bonus"] = 1;
    frame["distributing_cards"] = drawn.dealt;
    AddHistory(frame);
    return frame.dump();
}

void AndarBaharTable::AddHistory(platform::Json& frame) const {
    platform::Json history = platform::Json::array(), sides = platform::Json::array();
    for (const Drawn& past : history_) {
        history.push_back(past.houseCard);
        sides.push_back(past.side);
    }
    frame["history"] = history;
    frame["sideHistory"] = sides;
}

std::string AndarBaharTable::RoundFrame(const std::string& kind, int64_t nowMillis) const {
    platform::Json frame;
    frame["messsage"] = kind;
    frame["currentServerTimeStamp"] = nowMillis / 1000;
    frame["nextDrawTimeStamp"] = times_->drawMillis / 1000;
    frame[kind == "start_timer" ? "last_win_no" : "win_no"] =
        history_.empty() ? 0 : history_.front().houseCard;
    AddHistory(frame);
    return frame.dump();
}

void AndarBaharTable::UpdateNextEvent() {
    if (!times_) return;
    nextEvent_ = times_->resultSent ? times_->nextStartMillis : times_->resultMillis;
}

}  // namespace devserver
