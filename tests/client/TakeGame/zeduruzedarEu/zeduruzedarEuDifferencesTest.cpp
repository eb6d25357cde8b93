// The single-zero roulette against the double-zero one, item by item, as each controller hands them to
// the shared round cycle: clock texts and fill, the messages, the ticks, the bet form, the controls and
// the sounds.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "TakeGame/AmericanFunRlt/AmericanFunRlt.h"
#include "TakeGame/zeduruzedarEu/zeduruzedarEu.h"
#include "client/TakeGame/TakeCycleFixture.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace {

using namespace takecycle;

// What the round cycle is given, read through the controller's own overrides.
struct GameView {
    // Read once when the view is built, so these three are copies; the callables below go back to
    // the controller on each call.
    TakeGameSettings betting;
    TakeRoundSettings round;
    std::vector<int> maxima;
    // This and the two sound callables capture the controller's this pointer, so a view must not
    // outlive the game object it was read from. The result is optional: a stake list can be turned
    // down.
    std::function<std::optional<std::vector<int>>(const std::vector<int>&)> winValues;
    std::function<TakeGameController::Sound(TakeSound)> sound;
    std::function<TakeGameController::Sound(BetSound)> chipSound;
};

// Deriving from the controller gives View access to the overrides without asking that they be
// public. The this-> on each call is needed because the base class depends on the template
// parameter, and plain names would not be looked up in it.
template <class Game>
struct Exposed : Game {
    // The values fill GameView by position, so their order must follow the order of its fields.
    GameView View() const {
        return {this->BettingSettings(),
                this->RoundSettings(),
                this->PositionMaxima(),
                [this](const std::vector<int>& s) { return this->WinValuesFor(s); },
                [this](TakeSound s) { return this->SoundOf(s); },
                [this](BetSound s) { return this->ChipSound(s); }};
    }
};

// Turns a pointer to an AudioManager method into text, so that a failing row prints a name. A null
// pointer gives "none" and a method outside the list gives "other"; a new sound has to be added to
// the list before a row can expect it by name.
std::string SoundName(TakeGameController::Sound sound) {
    const std::pair<TakeGameController::Sound, const char*> known[] = {
        {&AudioManager::PlayTicSound, "tick"},
        {&AudioManager::Zeduruzedar_PlayWinSound, "Zeduruzedar win"},
        {&AudioManager::Zeduruzedar_PlayLoseSound, "Zeduruzedar lose"},
        {&AudioManager::FunGreen_PlayTake, "FunGreen take"},
        {&AudioManager::FunGreen_PlayButtonClick, "FunGreen click"},
        {&AudioManager::FunGreen_PlayChipPlace, "FunGreen chip place"},
        {&AudioManager::FunGreen_PlayChipRemove, "FunGreen chip remove"},
    };
    if (!sound) return "none";
    for (const auto& [s, name] : known)
        if (s == sound) return name;
    return "other";
}

// Enters a fresh cycle 40 s before the draw, then gives it the one second mark and returns the
// first clock fill it asks for. The stream prints 0.5 as "0.5" and 0 as "0", where std::to_string
// would pad with zeros. A game that asks for no fill gives "none".
std::string FillAt(const GameView& g, int second) {
    TakeRoundCycle cycle(g.betting, g.round, g.maxima);
    cycle.Enter(Entry(40));
    for (const TakeAction& a : cycle.OnSecondMark(second)) {
        if (a.kind != Kind::ClockFill) continue;
        std::ostringstream text;
        text << a.amount;
        return text.str();
    }
    return "none";
}

std::string TicksAt(const GameView& g, int second, bool spinning) {
    return g.round.Ticks(second, spinning) ? "tick" : "silent";
}

// Takes the last message among the actions of entering, so an earlier one in the same list would
// go unnoticed.
std::string OpeningMessage(const GameView& g) {
    TakeRoundCycle cycle(g.betting, g.round, g.maxima);
    return LastMessage(cycle.Enter(Entry(40))).value_or("none");
}

// Asks the shared button rules for the open phase with the given stake. "Bet or Prev" stands for
// every case where the two are not shown together, including neither.
std::string Controls(const GameView& g, int totalBet) {
    TakeButtonStates b = TakeButtonRules::For({TakePhase::Open, totalBet, 0, 100, true}, g.betting);
    std::string text = b.cancelLast.shown ? "cancel-last" : "no cancel-last";
    text += b.bet.shown && b.prev.shown ? ", Bet and Prev side by side" : ", Bet or Prev";
    return text;
}

TEST(zeduruzedarEuDifferences, AgainstTheDoubleZeroGame) {
    platform::testing::TestHarness h;
    platform::Object& root = *h.GetEngine().Scenes().Persistent().CreateObject("games");
    const GameView american = root.AddComponent<Exposed<AmericanFunRlt>>()->View();
    const GameView european = root.AddComponent<Exposed<zeduruzedarEu>>()->View();

    using Read = std::function<std::string(const GameView&)>;
    // The item text labels a failure; read is run on both games, so each row states the two
    // expected values next to each other.
    struct Row {
        const char* item;
        Read read;
        const char* americanValue;
        const char* europeanValue;
    };
    // Rows with equal values matter too: they hold the sounds and the first stake limit that both
    // games share, so a change to one game alone fails here.
    const Row rows[] = {
        {"game code", [](const GameView& g) { return g.betting.gameCode; }, "G-19", "G-20"},
        {"clock at 7 s", [](const GameView& g) { return g.round.ClockTextOf(7); }, "00:07", "07"},
        {"clock at 45 s", [](const GameView& g) { return g.round.ClockTextOf(45); }, "00:45", "45"},
        {"clock at the 60 s mark", [](const GameView& g) { return g.round.ClockTextOf(60); }, "00:00", "00"},
        {"clock fill at 30 s of 60", [](const GameView& g) { return FillAt(g, 30); }, "none", "0.5"},
        {"clock fill at the 60 s mark", [](const GameView& g) { return FillAt(g, 60); }, "none", "0"},
        {"betting opens with", OpeningMessage, "Please Bet to Start Game . Minimum Bet = 1",
         "Minimum Bet Is 1"},
        {"tick at 30 s", [](const GameView& g) { return TicksAt(g, 30, false); }, "tick", "silent"},
        {"tick at 10 s", [](const GameView& g) { return TicksAt(g, 10, false); }, "tick", "silent"},
        {"tick at 9 s, wheel turning", [](const GameView& g) { return TicksAt(g, 9, true); }, "silent",
         "tick"},
        {"tick at 0 s", [](const GameView& g) { return TicksAt(g, 0, false); }, "tick", "silent"},
        {"outcomes", [](const GameView& g) { return std::to_string(g.round.outcomeCount); }, "38", "37"},
        {"bet_values entries", [](const GameView& g) { return std::to_string(g.betting.PositionCount()); },
         "160", "156"},
        {"win_values entries",
         [](const GameView& g) {
             // An all-zero stake list of the game's own length. The optional is dereferenced
             // unchecked, so the row relies on WinValuesFor accepting a list of that length.
             return std::to_string(g.winValues(std::vector<int>(g.betting.PositionCount(), 0))->size());
         },
         "38", "37"},
        {"stake limit of the first position",
         [](const GameView& g) { return std::to_string(g.maxima.at(0)); }, "5000", "5000"},
        {"controls with a stake down", [](const GameView& g) { return Controls(g, 10); },
         "cancel-last, Bet or Prev", "no cancel-last, Bet and Prev side by side"},
        {"controls with nothing down", [](const GameView& g) { return Controls(g, 0); },
         "cancel-last, Bet or Prev", "no cancel-last, Bet and Prev side by side"},
        {"tick sound", [](const GameView& g) { return SoundName(g.sound(TakeSound::Tick)); }, "tick", "tick"},
        {"win sound", [](const GameView& g) { return SoundName(g.sound(TakeSound::Win)); }, "Zeduruzedar win",
         "Zeduruzedar win"},
        {"lose sound", [](const GameView& g) { return SoundName(g.sound(TakeSound::Lose)); },
         "Zeduruzedar lose", "Zeduruzedar lose"},
        {"take sound", [](const GameView& g) { return SoundName(g.sound(TakeSound::Take)); }, "FunGreen take",
         "FunGreen take"},
        {"chip sound", [](const GameView& g) { return SoundName(g.chipSound(BetSound::ChipPlace)); },
         "FunGreen chip place", "FunGreen chip place"},
    };
    // EXPECT rather than ASSERT, so one run reports every row that differs.
    for (const Row& row : rows) {
        EXPECT_EQ(row.read(american), row.americanValue) << row.item;
        EXPECT_EQ(row.read(european), row.europeanValue) << row.item;
    }
}

}  // namespace
