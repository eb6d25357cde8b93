// The take games' betting differences as presets over the American roulette's defaults.
#include "TakeGame/TakeGameSettings.h"

// Stakes live in two shapes: one flat list in position order, and the session record's arrays,
// which `stakeFields` selects through member pointers. The field counts, added in order, fix where
// each array starts in the flat list, so reading and storing must walk the fields alike. Each
// preset fills in a fresh settings value and returns it; whatever it leaves unset keeps the
// struct's default.
size_t TakeGameSettings::PositionCount() const {
    size_t count = 0;
    for (const StakeField& field : stakeFields) count += field.count;
    return count;
}

std::vector<int> TakeGameSettings::StoredStakes(const RoundRecord& record) const {
    std::vector<int> stakes;
    stakes.reserve(PositionCount());
    for (const StakeField& field : stakeFields) {
        const std::vector<int>& kept = record.*field.stored;
        // Padding here keeps later fields at their own positions: with a count of 10 and 4 kept
        // entries, six zeros follow.
        for (size_t i = 0; i < field.count; ++i) stakes.push_back(i < kept.size() ? kept[i] : 0);
    }
    return stakes;
}

void TakeGameSettings::StoreStakes(std::span<const int> stakes, RoundRecord& record) const {
    size_t next = 0;
    for (const StakeField& field : stakeFields) {
        std::vector<int>& kept = record.*field.stored;
        // Resetting to zeros first wipes the previous round's stakes, so a short or empty `stakes`
        // leaves zeros, not old values.
        kept.assign(field.count, 0);
        for (size_t i = 0; i < field.count && next + i < stakes.size(); ++i) kept[i] = stakes[next + i];
        // Advances by the full count even when `stakes` ran out, so a field's start never depends
        // on the input's length.
        next += field.count;
    }
}

std::vector<int> TakeGameSettings::UniformMaxima() const {
    return std::vector<int>(PositionCount(), defaultMaxBet);
}

TakeGameSettings TakeGameSettings::European() {
    TakeGameSettings s;
    s.gameCode = "G-20";
    s.stakeFields = {{"bet_values", 156}};
    s.winValueCount = 37;
    s.buttons = TakeButtonLayout::SideBySide;
    s.hasCancelLast = false;
    s.logsEmptyTable = true;
    s.messages.bettingOpen = "Minimum Bet Is 1";
    return s;
}

TakeGameSettings TakeGameSettings::RoruzoZad() {
    TakeGameSettings s;
    s.gameCode = "G-22";
    // Positions 0-9 go to the first array, 10-109 to the second and 110-1109 to the third;
    // position 115 is entry 5 of the third.
    s.stakeFields = {{"single_bet", 10, &RoundRecord::singleBetArray},
                     {"double_bet", 100, &RoundRecord::doubleBetArray},
                     {"triple_bet", 1000, &RoundRecord::tripleBetArray}};
    s.winValueCount = 0;
    s.startChip = 5;
    s.cancelHighlights = false;
    s.messages.bettingOpen = "Minimum Bet Is 5";
    // Makes the draw message the same with or without stakes.
    s.messages.realGame = s.messages.amusement;
    return s;
}

TakeGameSettings TakeGameSettings::VerAdiverYellow() {
    TakeGameSettings s;
    s.gameCode = "G-18";
    s.stakeFields = {{"bet_values", 10}};
    s.winValueCount = 0;
    s.logsEmptyTable = true;
    s.messages.bettingOpen = "Minimum Bet Is 1";
    s.messages.realGame = s.messages.amusement;
    return s;
}

TakeGameSettings TakeGameSettings::DizirAviro() {
    TakeGameSettings s;
    s.gameCode = "G-10";
    s.stakeFields = {{"bet_values", 10}};
    s.winValueCount = 0;
    s.startChip = 2;
    s.fallbackChip = 2;
    s.buttons = TakeButtonLayout::ClearAndDouble;
    s.hasCancelLast = false;
    s.cancelHighlights = false;
    s.logsEmptyTable = true;
    // Replaces the whole message set; a text left out here would fall back to the default wording.
    // The initialisers must keep the struct's declaration order.
    s.messages = {.amusement = "FOR AMUSEMENT ONLY",
                  .realGame = "FOR AMUSEMENT ONLY",  // the draw message ignores the stakes
                  .bettingOpen = "MINIMUM BET IS 2",
                  .topUp = "PLEASE TOPUP TO PLACE BET!",
                  .noMoreBet = "NO MORE BET",
                  .betAccepted = "BET ACCEPTED",
                  .takeToBet = "TAKE THE WINNING POINTS TO MAKE NEXT BETS",
                  .youWin = "CONGRATULATIONS!!! YOU WIN.",
                  .gameOver = "GAME OVER! PRESS REBET BUTTON OR MAKE NEW BET.",
                  .claimSuccessful = "CLAIM SUCCESSFUL"};
    return s;
}

TakeGameSettings TakeGameSettings::Zereduza() {
    // Starts from the other preset, so a change there to chips, buttons or messages reaches this
    // game too.
    TakeGameSettings s = DizirAviro();
    s.gameCode = "G-9";
    s.stakeFields = {{"bet_values", 12}};
    return s;
}

TakeGameSettings TakeGameSettings::VerAdiverGreen() {
    TakeGameSettings s;
    s.gameCode = "G-21";
    s.stakeFields = {{"bet_values", 10}};
    s.winValueCount = 0;
    s.buttons = TakeButtonLayout::ClearAndDouble;
    s.hasCancelLast = false;
    s.cancelHighlights = false;
    s.logsEmptyTable = true;
    s.messages.bettingOpen = "Minimum Bet Is 1";
    s.messages.realGame = s.messages.amusement;
    return s;
}
