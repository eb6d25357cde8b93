// The decisions behind the lobby's game row: the left padding by the number of buttons shown, when the
// paging arrows show, and where one press of an arrow scrolls to, for both paging variants. Positions are
// the scroll view's horizontal position p in 0..1 (0 = left end); widths are canvas units. No screen types.
#pragma once

struct ArrowStates {
    bool left = false;
    bool right = false;
    bool operator==(const ArrowStates&) const = default;
};

struct RowPadding {
    float left = 0;
    bool paging = false;  // more buttons than fit: the paging component is switched on
};

namespace LobbyRowRules {

// 0 to 4 buttons centre a short row by its left padding; more than 4 scroll from the default padding.
RowPadding PaddingFor(int shownButtons, float defaultLeftPad = 20);

// The first variant: an arrow shows while there is at least 1% of the row left on its side.
ArrowStates ScrollArrows(float p);
// One viewport's width to the left (direction -1) or right (+1); p itself when the content fits.
float ScrollTarget(float p, int direction, float contentWidth, float viewportWidth);

// The second variant: nothing scrolls while the content is at most `threshold` wider than the viewport.
bool Scrollable(float contentWidth, float viewportWidth, float threshold = 2);
ArrowStates ScrollNewArrows(float p, float contentWidth, float viewportWidth, float threshold = 2);
// `step` viewports per press.
float ScrollNewTarget(float p, int direction, float contentWidth, float viewportWidth, float step = 0.85f);

}  // namespace LobbyRowRules
