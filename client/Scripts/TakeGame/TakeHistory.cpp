// Fitting the histories to the cells.
#include "TakeGame/TakeHistory.h"

#include "Betting/FitArray.h"

// Both arrays are first fitted to `cellCount`, so one index serves numbers and bonuses without
// bounds checks.
std::vector<TakeHistoryCell> TakeHistory::Cells(std::span<const int> numbers, std::span<const int> bonuses,
                                                size_t cellCount, int outcomeCount) {
    const FitArray fittedNumbers = FitArray::Fit(numbers, cellCount, FitArray::kMissingHistory);
    const FitArray fittedBonuses = FitArray::Fit(bonuses, cellCount, FitArray::kMissingStake);
    std::vector<TakeHistoryCell> cells(cellCount);
    for (size_t i = 0; i < cellCount; ++i) {
        const int n = fittedNumbers.values[i];
        // With 37 outcomes, 36 is taken; 37 leaves the cell at -1 and drops its bonus too.
        if (n >= 0 && n < outcomeCount) cells[i] = {n, fittedBonuses.values[i]};
    }
    return cells;
}
