// How one take game differs in its betting: its stake arrays (names and lengths, which fix the position
// count), the stake maximum and double limit, its chips, its button layout, its bet form and its
// messages. The defaults are the American roulette's; the other take games are named presets.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Shell/RoundRecord.h"
#include "TakeGame/TakeMessages.h"

// Which of the skeleton's button sets a game has on screen.
enum class TakeButtonLayout {
    SharedBetPrev,   // Bet and Prev share one place (one shown at a time); Clear and Cancel-last
    SideBySide,      // Bet and Prev stand side by side and are never hidden; Clear only
    ClearAndDouble,  // Bet/Prev sharing a place, Clear and Double; Take hidden unless offered
};

// One stake array of the bet form: its field name, how many positions it carries and the session's array
// that keeps its accepted stakes.
struct StakeField {
    std::string name;
    size_t count = 0;
    std::vector<int> RoundRecord::*stored = &RoundRecord::betArray;
};

struct TakeGameSettings {
    std::string gameCode = "G-19";
    // Positions are numbered across the arrays in this order; their total is the position count.
    std::vector<StakeField> stakeFields{{"bet_values", 160}};
    int defaultMaxBet = 5000;  // a position's maximum unless the game gives its own
    int doubleLimit = 2500;    // Double adds again every stake from 1 up to this; larger ones stay
    int winValueCount = 38;    // entries of `win_values`; 0 = the form has no such field
    int startChip = 1;         // `gameData.coinValue` when the scene is made
    int fallbackChip = 1;      // chip value once the table empties with the eraser selected
    TakeButtonLayout buttons = TakeButtonLayout::SharedBetPrev;
    bool hasCancelLast = true;     // the cancel-the-last-position button
    bool cancelHighlights = true;  // the two cancel buttons have highlight objects
    bool logsEmptyTable = false;   // a log line with the last bet whenever the open table is empty
    TakeMessages messages;

    size_t PositionCount() const;
    // The accepted stakes across the arrays, each of the session's arrays fitted to its count (a missing
    // entry reads 0), and back into the session's arrays.
    std::vector<int> StoredStakes(const RoundRecord& record) const;
    void StoreStakes(std::span<const int> stakes, RoundRecord& record) const;
    // `defaultMaxBet` for every position.
    std::vector<int> UniformMaxima() const;

    static TakeGameSettings American() { return {}; }
    static TakeGameSettings European();
    static TakeGameSettings RoruzoZad();
    static TakeGameSettings VerAdiverYellow();
    static TakeGameSettings DizirAviro();
    static TakeGameSettings Zereduza();
    static TakeGameSettings VerAdiverGreen();
};
