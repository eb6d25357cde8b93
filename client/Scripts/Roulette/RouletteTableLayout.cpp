// Spot geometry: an inside bet sits at the centre of what its cells share (an edge for a split, a point
// for a corner or trio); cells that share nothing (a street, a line) put it on the grid's lower edge
// under them, where a player drops such a chip.
#include "Roulette/RouletteTableLayout.h"

#include <algorithm>

#include "Roulette/RouletteColours.h"

namespace {

constexpr int kDoubleZero = RouletteColours::kDoubleZero;
constexpr float kZeroWidth = 1;
constexpr float kBoxHeight = 1;

bool IsGridNumber(int n) {
    return n >= 1 && n <= 36;
}

}  // namespace

RouletteTableLayout::RouletteTableLayout(const RouletteTable& table)
    : doubleZero_(table.OutcomeCount() > kDoubleZero) {
    int twelves = 0, groups = 0;
    places_.reserve(table.PositionCount());
    for (const RoulettePosition& p : table.Positions()) places_.push_back(PlaceOf(p, twelves, groups));
}

TableRect RouletteTableLayout::CellOf(int number) const {
    if (IsGridNumber(number)) {
        return {static_cast<float>((number - 1) / 3), static_cast<float>((number - 1) % 3), 1, 1};
    }
    const float half = kGridRows / 2;
    if (number == 0)
        return doubleZero_ ? TableRect{-kZeroWidth, 0, kZeroWidth, half}
                           : TableRect{-kZeroWidth, 0, kZeroWidth, kGridRows};
    if (number == kDoubleZero && doubleZero_) return {-kZeroWidth, half, kZeroWidth, half};
    return {};
}

TableRect RouletteTableLayout::Bounds() const {
    return {-kZeroWidth, -2 * kBoxHeight, kZeroWidth + kGridColumns + 1, kGridRows + 2 * kBoxHeight};
}

SpotPlace RouletteTableLayout::PlaceOf(const RoulettePosition& p, int& twelves, int& groups) const {
    if (p.numbers.size() <= 6) return InsidePlace(p);
    if (p.type == "Columns") {
        // A column box stands at the end of its row.
        const int row = p.numbers.empty() ? 0 : (p.numbers.front() - 1) % 3;
        return {SpotKind::Box, {kGridColumns, static_cast<float>(row), 1, 1}};
    }
    if (p.type == "Twelves") {
        const float x = 4.0f * static_cast<float>(twelves++);
        return {SpotKind::Box, {x, -kBoxHeight, 4, kBoxHeight}};
    }
    // The even-money groups share the lowest band, two columns each, in table order.
    const float x = 2.0f * static_cast<float>(groups++);
    return {SpotKind::Box, {x, -2 * kBoxHeight, 2, kBoxHeight}};
}

SpotPlace RouletteTableLayout::InsidePlace(const RoulettePosition& p) const {
    float left = -1e9f, bottom = -1e9f, right = 1e9f, top = 1e9f;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f;
    for (int n : p.numbers) {
        const TableRect c = CellOf(n);
        left = std::max(left, c.x);
        bottom = std::max(bottom, c.y);
        right = std::min(right, c.x + c.width);
        top = std::min(top, c.y + c.height);
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x + c.width);
        minY = std::min(minY, c.y);
    }
    if (p.numbers.size() == 1) return {SpotKind::Cell, CellOf(p.numbers.front())};
    float cx = (minX + maxX) / 2, cy = minY;
    if (left <= right && bottom <= top) {
        cx = (left + right) / 2;
        cy = (bottom + top) / 2;
    }
    const float s = kEdgeSpot;
    return {SpotKind::Corner, {cx - s / 2, cy - s / 2, s, s}};
}
