// The two roulette layouts. Grid row r (0..11) holds 3r+1, 3r+2, 3r+3; column c (1..3) holds the numbers
// whose remainder by 3 is c mod 3. The zero bets follow the usual layouts: on the double-zero table 0 sits
// beside 1 and 2, "00" beside 2 and 3; on the single-zero table 0 runs along 1, 2 and 3.
#include "Roulette/RouletteTableBuilder.h"

#include <algorithm>

#include "Roulette/RouletteColours.h"

namespace {

// Builds a table's spots group by group into positions_, then links each outcome to every spot
// that covers it and hands the result to RouletteTable. The straights must be added first, because
// Build uses an outcome's number as the index of its straight. The doubleZero_ flag changes only
// the zero spots and how 37 is written; the rest of the grid is common to both layouts.
constexpr int kDoubleZero = RouletteColours::kDoubleZero;
constexpr int kRows = 12;

// Counts from 1, so 0 never enters a group, though 0 % 2 == 0 would put it among the even numbers.
// It takes a plain function pointer, which suits both the captureless lambdas and the colour
// tests.
std::vector<int> NumbersWhere(bool (*keep)(int)) {
    std::vector<int> numbers;
    for (int n = 1; n <= 36; ++n) {
        if (keep(n)) numbers.push_back(n);
    }
    return numbers;
}

}  // namespace

RouletteTable RouletteTableBuilder::American() {
    return RouletteTableBuilder(true).Build();
}

RouletteTable RouletteTableBuilder::European() {
    return RouletteTableBuilder(false).Build();
}

std::string RouletteTableBuilder::NumberText(int number, bool doubleZero) {
    return doubleZero && number == kDoubleZero ? "00" : std::to_string(number);
}

RouletteTable RouletteTableBuilder::Build() {
    AddStraights();
    AddSplits();
    AddStreetsAndTrios();
    AddCornersAndLines();
    AddOutsideBets();

    const size_t outcomes = doubleZero_ ? 38 : 37;
    std::vector<size_t> tablePositions(outcomes);
    for (size_t n = 0; n < outcomes; ++n) tablePositions[n] = n;  // the straights come first, in number order
    // Collects, for each outcome, the index of every spot listing it, the straight itself
    // included. On either table 0 gets six: its straight, three splits and two trios.
    for (size_t n = 0; n < outcomes; ++n) {
        const int number = static_cast<int>(n);
        for (size_t i = 0; i < positions_.size(); ++i) {
            if (std::ranges::find(positions_[i].numbers, number) != positions_[i].numbers.end()) {
                positions_[n].relatives.push_back(i);
            }
        }
    }
    // Moves the spots out, so a builder is good for one Build only.
    return RouletteTable(std::move(positions_), std::move(tablePositions));
}

// 0 to 36 go in first and "00" last, which puts each straight at the index of its outcome, 37
// included.
void RouletteTableBuilder::AddStraights() {
    for (int n = 0; n <= 36; ++n) Add(NumberText(n, doubleZero_), "Straight", {n});
    if (doubleZero_) Add("00", "Straight", {kDoubleZero});
}

void RouletteTableBuilder::AddSplits() {
    std::vector<std::vector<int>> pairs;
    if (doubleZero_) {
        pairs = {{0, kDoubleZero}, {0, 1}, {0, 2}, {kDoubleZero, 2}, {kDoubleZero, 3}};
    } else {
        pairs = {{0, 1}, {0, 2}, {0, 3}};
    }
    for (int n = 1; n <= 36; ++n) {
        // A multiple of 3 ends its row: 3 and 4 are consecutive but lie in different rows, so they
        // make no split.
        if (n % 3 != 0) pairs.push_back({n, n + 1});  // side by side in a row
        // Stops at 33, whose partner is 36; the last row has nothing beyond it.
        if (n <= 33) pairs.push_back({n, n + 3});     // one above the other
    }
    for (std::vector<int>& pair : pairs) {
        // The name is made in its own statement because the numbers are moved in the next one, and
        // the order in which arguments are evaluated is not fixed.
        std::string name = "Split " + Join(pair);
        Add(std::move(name), "Splits", std::move(pair));
    }
}

void RouletteTableBuilder::AddStreetsAndTrios() {
    for (int r = 0; r < kRows; ++r) {
        std::vector<int> row{3 * r + 1, 3 * r + 2, 3 * r + 3};
        std::string name = "Street " + Join(row);
        Add(std::move(name), "Streets", std::move(row));
    }
    std::vector<std::vector<int>> trios;
    if (doubleZero_) {
        // The order inside each trio also sets its name: the second becomes "Trio 0-00-2".
        trios = {{0, 1, 2}, {0, kDoubleZero, 2}, {kDoubleZero, 2, 3}};
    } else {
        trios = {{0, 1, 2}, {0, 2, 3}};
    }
    for (std::vector<int>& trio : trios) {
        std::string name = "Trio " + Join(trio);
        Add(std::move(name), "Trios", std::move(trio));
    }
}

void RouletteTableBuilder::AddCornersAndLines() {
    // n is the corner's smallest number, so 32 gives the last square, 32-33-35-36. Skipping
    // multiples of 3 leaves 22 corners.
    for (int n = 1; n <= 32; ++n) {
        if (n % 3 == 0) continue;  // a corner's left column is 1 or 2
        std::vector<int> square{n, n + 1, n + 3, n + 4};
        std::string name = "Corner " + Join(square);
        Add(std::move(name), "Corner", std::move(square));
    }
    // A line joins row r to the next, so r stops at 10, which gives 31 to 36: eleven lines for
    // twelve rows.
    for (int r = 0; r + 1 < kRows; ++r) {
        std::vector<int> line;
        for (int n = 3 * r + 1; n <= 3 * r + 6; ++n) line.push_back(n);
        std::string name = "Line " + std::to_string(line.front()) + "-" + std::to_string(line.back());
        Add(std::move(name), "Lines", std::move(line));
    }
}

void RouletteTableBuilder::AddOutsideBets() {
    for (int c = 1; c <= 3; ++c) {
        std::vector<int> column;
        // Steps of 3 stay in one column: c = 2 gives 2, 5, 8 and so on up to 35, twelve numbers.
        for (int n = c; n <= 36; n += 3) column.push_back(n);
        Add("Column " + std::to_string(c), "Columns", std::move(column));
    }
    for (int t = 0; t < 3; ++t) {
        std::vector<int> twelve;
        // t = 1 runs from 13 to 24; zero is in none of the three dozens.
        for (int n = 12 * t + 1; n <= 12 * t + 12; ++n) twelve.push_back(n);
        std::string name = "Twelve " + std::to_string(twelve.front()) + "-" + std::to_string(twelve.back());
        Add(std::move(name), "Twelves", std::move(twelve));
    }
    Add("1-18", "Groups", NumbersWhere([](int n) { return n <= 18; }));
    Add("Even", "Groups", NumbersWhere([](int n) { return n % 2 == 0; }));
    Add("Red", "Groups", NumbersWhere(RouletteColours::IsRed));
    Add("Black", "Groups", NumbersWhere(RouletteColours::IsBlack));
    Add("Odd", "Groups", NumbersWhere([](int n) { return n % 2 == 1; }));
    Add("19-36", "Groups", NumbersWhere([](int n) { return n >= 19; }));
}

// Appends at the end, so the order of the Add calls is the spot order of the finished table. The
// payout stays 0 here until the RouletteTable constructor sets it from the type.
void RouletteTableBuilder::Add(std::string name, std::string type, std::vector<int> numbers) {
    RoulettePosition p;
    p.name = std::move(name);
    p.type = std::move(type);
    p.numbers = std::move(numbers);
    positions_.push_back(std::move(p));
}

// Keeps the given order and writes 37 as "00" on the double-zero table, so {0, 37} becomes "0-00".
// Call bets find spots by these names, so a change to the format must be made there too.
std::string RouletteTableBuilder::Join(const std::vector<int>& numbers) const {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += "-";
        text += NumberText(numbers[i], doubleZero_);
    }
    return text;
}
