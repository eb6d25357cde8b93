// Builds the roulette tables in code: the double-zero (American, 160 spots) and the single-zero
// (European, 156 spots) layouts on the 3 x 12 grid. Spot order, which is the order of the stakes on the
// wire and in the stored bet: straight-ups in number order ("00" last), splits, streets, trios, corners,
// lines, columns, twelves, then the six even-money groups. Relatives are derived from the covered numbers.
#pragma once

#include <string>

#include "Roulette/RouletteTable.h"

class RouletteTableBuilder {
public:
    static RouletteTable American();
    static RouletteTable European();

    // "00" for 37 on the double-zero table, else the number in decimal.
    static std::string NumberText(int number, bool doubleZero);

private:
    explicit RouletteTableBuilder(bool doubleZero) : doubleZero_(doubleZero) {}

    RouletteTable Build();
    void AddStraights();
    void AddSplits();
    void AddStreetsAndTrios();
    void AddCornersAndLines();
    void AddOutsideBets();
    void Add(std::string name, std::string type, std::vector<int> numbers);
    std::string Join(const std::vector<int>& numbers) const;  // "17-20", "0-00-2"

    bool doubleZero_;
    std::vector<RoulettePosition> positions_;
};
