// What Andar Bahar's 24 positions return, stake included: the thirteen ranks, low, seven and high, the four
// suits, the two colours and the two sides; the card return of a house card, and the 104 WinValues (Andar
// with each house card, then Bahar with each) that the bet frame carries. The devserver recomputes and
// pays from the same definition.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

struct ABReturns {
    static constexpr int kPositions = 24;
    static constexpr int kLow = 13, kSeven = 14, kHigh = 15;
    static constexpr int kHearts = 16;  // then Diamond, Spade, Clubs
    static constexpr int kRed = 20, kBlack = 21;
    static constexpr int kAndar = 22, kBahar = 23;
    static constexpr int kOutcomes = 104;

    // The position's return per unit staked.
    static double PerUnit(int position);
    // What the stakes on the card positions return with house card `card` (winValueAtPos).
    static double CardReturn(std::span<const int> stakes, int card);
    // Entry k: Andar with card k + 1 (k < 52), Bahar with card k - 51.
    static std::vector<double> WinValues(std::span<const int> stakes);
    // The outcome index of a house card won on `side` ("Andar" or "Bahar"); -1 for anything else.
    static int Outcome(int card, std::string_view side);
};
