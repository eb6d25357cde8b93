// Which second marks of a take round an announced second reaches. The clock skips values when a frame
// lasts longer than a second, so the marks that must never be lost (closing the bets at 10, the result
// fetch at 5, the draw at 0) run when the countdown passes them, not only when it lands on them; the
// marks that belong to one exact second (the clock text, the re-synchronisation) run only on it, so a
// clock that jumps over 30 makes no request. A second announced again, or a jump upwards after a
// re-anchoring, reaches only its own mark.
#pragma once

#include <optional>
#include <vector>

struct TakeSecondMarks {
    static constexpr int kCloseBetting = 10;
    static constexpr int kFetchResult = 5;
    static constexpr int kDraw = 0;

    // The passed marks reached by going from `previous` (none: nothing announced yet) to `second`,
    // highest first.
    static std::vector<int> Passed(std::optional<int> previous, int second);
};
