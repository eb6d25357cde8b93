// Building a grid's position list, columns and group members.
#include "TakeGame/RoruzoZad/Double.h"

// Fills the grid's lists from the scene's rows: first the flat position list, then the columns,
// then each group button's members. The order matters, since the groups copy lists built before
// them.
void Double::Initialize() {
    BetPosButtons.clear();
    for (const Line& row : Rows) BetPosButtons.insert(BetPosButtons.end(), row.begin(), row.end());
    // On Triple page 3 the names start at 300, so index 45 is named 345.
    const int first = OnTriple() ? 100 * TripletabId : 0;
    for (size_t i = 0; i < BetPosButtons.size(); ++i)
        if (BetPosButtons[i]) BetPosButtons[i]->setPosName(static_cast<int>(i) + first);
    for (size_t c = 0; c < Cols.size(); ++c) {
        Cols[c].clear();
        for (const Line& row : Rows)
            if (c < row.size()) Cols[c].push_back(row[c]);
    }
    for (size_t g = 0; g < AllRowColButtons.size(); ++g) {
        if (!AllRowColButtons[g]) continue;
        const size_t side = Rows.size();
        // Button 3 gets row 3, button 13 column 3, and button 20 the whole grid.
        if (g < side) {
            AllRowColButtons[g]->members = Rows[g];
        } else if (g < 2 * side) {
            AllRowColButtons[g]->members = Cols[g - side];
        } else {
            AllRowColButtons[g]->members = BetPosButtons;
        }
    }
}
