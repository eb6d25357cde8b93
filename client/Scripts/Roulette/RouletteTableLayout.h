// Where every spot of a roulette table lies on the felt, in cell units: the 3 x 12 number grid (number n
// in column (n - 1) / 3, row (n - 1) % 3, row 0 at the bottom), the zero area left of it, the column boxes
// right of it, the twelves and the even-money groups below. Inside bets sit where their cells meet; plain
// geometry over any RouletteTable, with no drawing in it.
#pragma once

#include <vector>

#include "Roulette/RouletteTable.h"

struct TableRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, in cells
    float CentreX() const { return x + width / 2; }
    float CentreY() const { return y + height / 2; }
};

enum class SpotKind {
    Cell,    // a number's own cell (straight up)
    Corner,  // on an edge or corner between cells (splits, streets, trios, corners, lines)
    Box,     // an outside box of its own (columns, twelves, groups)
};

struct SpotPlace {
    SpotKind kind = SpotKind::Cell;
    TableRect area;  // the touch area; for a box also what is drawn
};

class RouletteTableLayout {
public:
    static constexpr float kGridColumns = 12;
    static constexpr float kGridRows = 3;
    static constexpr float kEdgeSpot = 0.34f;  // side of an inside bet's touch square

    explicit RouletteTableLayout(const RouletteTable& table);

    // One place per spot, in spot order.
    const std::vector<SpotPlace>& Places() const { return places_; }
    // The cell of a number (0 and "00" in the zero area); an empty rect for a number off the table.
    TableRect CellOf(int number) const;
    // Everything the felt covers, boxes included.
    TableRect Bounds() const;
    bool DoubleZero() const { return doubleZero_; }

private:
    SpotPlace PlaceOf(const RoulettePosition& position, int& twelves, int& groups) const;
    SpotPlace InsidePlace(const RoulettePosition& position) const;

    bool doubleZero_ = false;
    std::vector<SpotPlace> places_;
};
