// The roulette history as three columns of cells, one per colour: row i shows the i-th number of the
// history (newest first) in the column of its colour, at most 12 rows; -1 marks an empty slot, and a
// value that is not a roulette number leaves its row empty. The scene makes the cells empty.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class RouletteHistoryManager : public platform::Component {
public:
    static constexpr size_t kRows = 12;

    std::vector<platform::Ref<platform::Text>> BlackHistory, GreenHistory, RedHistory;

    void ClearAllHistory();
    void SetHistory(std::span<const int> historyWinNo);
};
