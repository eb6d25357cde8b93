// The deck of Andar Bahar: card ids 1..52 (Hearts, Diamond, Spade, Clubs, thirteen each, ace first), their
// ranks, suits and colours, and the match rule. No engine types; the devserver deals from it too.
#pragma once

#include <string_view>

enum class ABSuit { Hearts, Diamond, Spade, Clubs };

struct ABCards {
    static constexpr int kFirst = 1;
    static constexpr int kLast = 52;
    static constexpr int kRanks = 13;

    static bool IsCard(int id) { return id >= kFirst && id <= kLast; }
    // 1 = ace .. 13 = king.
    static int Rank(int id) { return id % kRanks == 0 ? kRanks : id % kRanks; }
    static ABSuit Suit(int id) { return static_cast<ABSuit>((id - 1) / kRanks); }
    static bool IsRed(int id) { return Suit(id) == ABSuit::Hearts || Suit(id) == ABSuit::Diamond; }
    static bool Match(int a, int b) { return a % kRanks == b % kRanks; }
    // "A", "2" .. "10", "J", "Q", "K".
    static std::string_view RankText(int id);
};
