// A 10 x 10 grid: the Double board, and every page of the Triple board. Row r holds the numbers whose tens
// digit is r in units order; the columns, the position list (index = 10 x row + column) and the 21 group
// buttons' members (rows, columns, the whole grid) are built when the board is initialised.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "TakeGame/RoruzoZad/RowColAll.h"
#include "TakeGame/RoruzoZad/TplFunBetPos.h"
#include "platform/core/Component.h"

class Double : public platform::Component {
public:
    using Line = std::vector<platform::Ref<TplFunBetPos>>;

    std::string parentType;                                  // "Triple" on a Triple page
    int TripletabId = 0;                                     // the page number on a Triple page
    std::array<Line, 10> Rows;                               // scene: Row0 to Row9
    std::array<Line, 10> Cols;                               // built
    Line BetPosButtons;                                      // built
    std::vector<platform::Ref<RowColAll>> AllRowColButtons;  // scene: 21

    void Initialize();
    bool OnTriple() const { return parentType == "Triple"; }
};
