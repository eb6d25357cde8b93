// The socket games' frames. The input's first byte picks the game (a row of `Games()`); then every received
// line is read as a round message under that game's checks (a message that reads is within them, and
// within what the game's own reading needs: Andar Bahar's deal plan within the dealt list, the roulette's
// number one its table pays), and the socket round cycle is driven with the game's settings and win values
// by a script of frames, seconds, delayed calls, stakes and refresh answers on the real round clock.
// Whatever arrives, the balance stays a cent value, the stakes stay within the table, every frame the cycle
// sends is a JSON object, and a bet frame is one the game's server takes: its stakes within each
// position's limits, its total their sum, its win values the game's own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Roulette/WinValues.h"
#include "Shell/GameCatalogue.h"
#include "Shell/gameData.h"
#include "SocketGame/AndarBahar/ABDealPlan.h"
#include "SocketGame/AndarBahar/ABReturns.h"
#include "SocketGame/BlueRoulette/managerBlueRoulette.h"
#include "SocketGame/SocketRoundCycle.h"
#include "fuzz/ClockRig.h"
#include "fuzz/FuzzLog.h"
#include "fuzz/FuzzScript.h"
#include "platform/core/Money.h"
#include "platform/data/JsonParse.h"

namespace {

// The round clock as the game's controller adapts it: the real TimeManager, its announcements left to the
// script (a "second" step), so only the subscription is recorded.
class FuzzClock : public SocketClock {
public:
    void Sync(int64_t serverTime, int64_t nextDraw) override {
        rig_.clock->SyncClock(serverTime, nextDraw, 0);
    }
    float Remaining() const override { return rig_.clock->RemainingTime(); }
    void Subscribe() override { subscribed = true; }
    void Unsubscribe() override { subscribed = false; }
    void Step() { rig_.Step(); }

    bool subscribed = false;

private:
    fuzzing::ClockRig& rig_ = fuzzing::ClockRig::Get();
};

FuzzClock& TheClock() {
    static FuzzClock clock;
    return clock;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

// What a game's own reading of a result needs beyond its frame checks: Andar Bahar deals no more cards
// than the list holds, the roulette's number is one its table pays on the stakes down.
void AndarBaharResult(int number, std::span<const int> dealt, std::span<const int>) {
    Require(ABDealPlan::For(number, dealt).deals.size() <= dealt.size());
}

void RouletteResult(int number, std::span<const int>, std::span<const int> stakes) {
    Require(number >= 0 && number <= 36);
    Require(WinValues::Payout(managerBlueRoulette::Table(), stakes, number).has_value());
}

// One socket game: its scene in the catalogue, its round settings and win values, the scene's chip values
// (0: the eraser), what its show reports when it ends, and its own reading of a result.
struct SocketGame {
    std::string_view scene;
    SocketRoundSettings settings;
    SocketRoundCycle::WinValuesRule winValues;
    std::vector<int> chips;
    std::vector<std::string_view> sides;
    void (*checkResult)(int number, std::span<const int> dealt, std::span<const int> stakes);
};

// A new socket game is one row here, with seeds of its frames in fuzz/corpus/socket_frames.
const std::vector<SocketGame>& Games() {
    static const std::vector<SocketGame> games{
        {"AndarBahar",
         SocketRoundSettings::AndarBahar(),
         ABReturns::WinValues,
         {5, 10, 50, 100, 500},
         {"Andar", "Bahar"},
         AndarBaharResult},
        {"BlueRoulette",
         managerBlueRoulette::Settings(),
         managerBlueRoulette::WinValuesOf,
         {2, 5, 10, 50, 100, 500, 1000, 5000, 0},
         {""},
         RouletteResult},
        {"GreenRoulette",
         managerBlueRoulette::Settings(),
         managerBlueRoulette::WinValuesOf,
         {2, 5, 10, 50, 100, 500, 1000, 5000, 0},
         {""},
         RouletteResult},
    };
    return games;
}

// Every built socket game of the catalogue has its row, so none goes unfuzzed.
void CheckEveryGameHasARow() {
    for (const GameRow& row : GameCatalogue::Games().Rows()) {
        if (row.family != GameFamily::Socket || !row.built) continue;
        bool found = false;
        for (const SocketGame& game : Games()) found = found || game.scene == row.scene;
        if (!found) {
            std::fprintf(stderr, "socket_frames: the socket game %s has no row in fuzz/socket_frames.cpp\n",
                         row.scene.c_str());
            std::abort();
        }
    }
}

void CheckResult(int number, std::span<const int> dealt, const SocketGame& game,
                 const SocketRoundCycle& cycle) {
    const FrameChecks& c = game.settings.checks;
    Require(number >= c.resultMin && number <= c.resultMax);
    if (c.maxDealt > 0) Require(!dealt.empty() && dealt.size() <= c.maxDealt);
    game.checkResult(number, dealt, cycle.Book().Stakes());
}

void CheckMessage(std::string_view text, const SocketGame& game, const SocketRoundCycle& cycle) {
    const FrameChecks& c = game.settings.checks;
    for (bool whole : {false, true}) {
        const TimerRoundMessage m = TimerRoundMessage::Parse(text, c, whole);
        if (!m.Ok()) continue;
        for (int id : m.history) Require(id == -1 || (id >= c.resultMin && id <= c.resultMax));
        if (m.kind != "win_generated") continue;
        if (whole) Require(m.winAmount == std::trunc(m.winAmount));
        CheckResult(m.numb, m.distributingCards, game, cycle);
    }
}

// A bet frame the game's server takes: one stake per position, each 0 or within the position's limits,
// the total their sum and above 0, the balance a cent value, and the win values the game's own.
void CheckBetFrame(const platform::Json& frame, const SocketGame& game) {
    const SocketRoundSettings& s = game.settings;
    const std::vector<int> maxima = s.Maxima();
    const platform::Json& stakesAt = frame.at("bet_values");
    Require(stakesAt.is_array() && stakesAt.size() == maxima.size());
    std::vector<int> stakes;
    for (size_t i = 0; i < maxima.size(); ++i) {
        Require(stakesAt[i].is_number_integer());
        const int stake = stakesAt[i].get<int>();
        const int minimum = s.betting.checksMinimum && i < s.minima.size() ? s.minima[i] : 1;
        Require(stake == 0 || (stake >= minimum && stake <= maxima[i]));
        stakes.push_back(stake);
    }
    const int total = std::accumulate(stakes.begin(), stakes.end(), 0);
    Require(total > 0 && frame.at("total_bet").is_number_integer() &&
            frame.at("total_bet").get<int>() == total);
    const double balance = frame.at("current_balance").get<double>();
    Require(platform::Money::ToCent(balance) == balance);
    if (s.winValuesPlace == WinValuesPlace::None) return;
    const std::vector<double> own = game.winValues(stakes);
    const platform::Json& sent = frame.at("win_values");
    Require(sent.is_array() && sent.size() == own.size());
    for (size_t i = 0; i < own.size(); ++i) {
        if (s.wholeWinValues) {
            Require(sent[i].is_number_integer() && sent[i].get<int64_t>() == std::llround(own[i]));
        } else {
            Require(sent[i].is_number() && std::abs(sent[i].get<double>() - own[i]) <= 1e-6);
        }
    }
}

// Carries out what the cycle asked that the script cannot: the delayed calls it scheduled are kept for a
// "delayed" step to fire, and every frame it sends must be a JSON object (a bet frame one the server takes).
void Carry(const SocketActions& actions, std::vector<std::string>& scheduled, const SocketRoundCycle& cycle,
           const SocketGame& game) {
    for (const SocketAction& a : actions) {
        if (a.kind == SocketAction::Kind::Schedule) scheduled.push_back(a.text);
        if (a.kind == SocketAction::Kind::Cancel) std::erase(scheduled, a.text);
        if (a.kind == SocketAction::Kind::SendFrame) {
            auto frame = platform::ParseJson(a.text);
            Require(frame && frame->is_object());
            if (frame->value("purpose", "") == "values") CheckBetFrame(*frame, game);
        }
        // The show starts only on a result the game can show.
        if (a.kind == SocketAction::Kind::StartShow)
            CheckResult(cycle.WinNumber(), cycle.DealtCards(), game, cycle);
    }
    const SpinBetRules& book = cycle.Book();
    const double balance = book.Balance();
    Require(platform::Money::ToCent(balance) == balance);
    const std::vector<int> maxima = cycle.Settings().Maxima();
    Require(book.TotalBet() >= 0 && book.TotalBet() <= std::accumulate(maxima.begin(), maxima.end(), 0));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    TheClock();
    CheckEveryGameHasARow();
    return 0;
}

// The input is the game's byte, then a script: one byte picks the step; seconds, stakes and delayed calls
// take the next byte(s), frames and refresh answers the text up to the next newline.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Script script{std::string_view(reinterpret_cast<const char*>(data), size)};
    const SocketGame& game = Games()[static_cast<size_t>(script.Byte()) % Games().size()];
    const size_t positions = static_cast<size_t>(game.settings.positions);
    FuzzClock& clock = TheClock();
    clock.subscribed = false;
    gameData::ResetToDefaults();
    SocketRoundCycle cycle(game.settings, clock, game.winValues);
    std::vector<std::string> scheduled;
    auto chip = [&] { return game.chips[static_cast<size_t>(script.Byte()) % game.chips.size()]; };
    auto position = [&] { return static_cast<size_t>(script.Byte()) % (positions + 2); };
    Carry(cycle.Start({.playerCredit = 1000,
                       .gameCount = 3,
                       .gameType = 2,
                       .gameKey = "k",
                       .playerId = "p",
                       .agentId = "",
                       .stockId = ""}),
          scheduled, cycle, game);
    while (!script.Done()) {
        SocketActions actions;
        switch (script.Byte() % 16) {
            case 0:
                actions = cycle.OnOpened();
                break;
            case 1: {
                std::string_view frame = script.Line();
                CheckMessage(frame, game, cycle);
                actions = cycle.OnText(frame);
                break;
            }
            case 2:
                actions = cycle.OnSecond(script.Byte() % 40 - 5);
                break;
            case 3:
                if (!scheduled.empty()) {
                    const std::string name = scheduled[static_cast<size_t>(script.Byte()) % scheduled.size()];
                    std::erase(scheduled, name);
                    actions = cycle.OnDelayed(name);
                }
                break;
            case 4:
                actions =
                    cycle.OnShowCompleted(game.sides[static_cast<size_t>(script.Byte()) % game.sides.size()]);
                break;
            case 5: {
                const size_t at = position();
                actions = cycle.Place(at, chip());
                break;
            }
            case 6: {
                const size_t at = position();
                actions = cycle.Remove(at, chip());
                break;
            }
            case 7:
                actions = cycle.Double();
                break;
            case 8:
                actions = cycle.Repeat();
                break;
            case 9:
                actions = cycle.Clear();
                break;
            case 10:
                actions = cycle.OnBetSent(script.Byte() % 2);
                break;
            case 11:
                actions = cycle.OnRefreshAnswer(script.Line());
                break;
            case 12:
                actions = cycle.OnRefreshFailed("refused");
                break;
            case 13:
                actions = cycle.OnSocketError("reset");
                break;
            case 14:
                actions = cycle.OnSocketClosed(script.Byte() % 2 ? 1006 : 1000);
                break;
            default:
                clock.Step();
                break;
        }
        Carry(actions, scheduled, cycle, game);
        Require(std::isfinite(clock.Remaining()));
    }
    return 0;
}
