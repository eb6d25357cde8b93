// Writing the history into its colour columns.
#include "Roulette/RouletteHistoryManager.h"

#include <algorithm>
#include <string>

#include "Roulette/RouletteColours.h"

namespace {

// Fills the history cells row by row, choosing the column by the number's colour. SetHistory
// clears first and then writes; every write goes through this helper, which skips a row past the
// column's end or an unset cell.
void Write(std::vector<platform::Ref<platform::Text>>& column, size_t row, const std::string& text) {
    if (row < column.size() && column[row]) column[row]->SetText(text);
}

}  // namespace

void RouletteHistoryManager::ClearAllHistory() {
    for (size_t row = 0; row < BlackHistory.size(); ++row) {
        Write(BlackHistory, row, "");
        Write(GreenHistory, row, "");
        Write(RedHistory, row, "");
    }
}

void RouletteHistoryManager::SetHistory(std::span<const int> historyWinNo) {
    // Each number is written to one column only, so without clearing, a row that goes from 17 to
    // 18 would show the old black number beside the new red one.
    ClearAllHistory();
    // Entries past the twelfth are ignored; a shorter history leaves the later rows blank.
    const size_t rows = std::min(historyWinNo.size(), kRows);
    for (size_t i = 0; i < rows; ++i) {
        const int n = historyWinNo[i];
        switch (RouletteColours::Of(n)) {
            case RouletteColour::Green:
                if (n == 0) Write(GreenHistory, i, "0");
                break;
            case RouletteColour::Black:
                Write(BlackHistory, i, std::to_string(n));
                break;
            case RouletteColour::Red:
                Write(RedHistory, i, std::to_string(n));
                break;
            case RouletteColour::None:
                break;  // -1 and numbers off the wheel leave the row empty
        }
    }
}
