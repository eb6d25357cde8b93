// The auto-spin counter's steps: Plus climbs 1, 2, 5, 10, 20, 50, 100 and wraps to 1; Minus goes down
// and wraps from 1 to 100. A count between two rungs goes to the next rung that way; a count off the
// ladder's range stays as it is.
#pragma once

struct AutoSpinLadder {
    static int Up(int count);
    static int Down(int count);
};
