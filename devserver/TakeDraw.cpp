// A bonus above 1 on about one round in ten, picked evenly from the game's multipliers.
#include "devserver/TakeDraw.h"

#include <algorithm>
#include <random>

namespace devserver {
namespace {

// Builds a new generator for every round from the seed, the game code and the round index, then
// draws from it in a fixed order: number, bonus chance, bonus pick. Nothing is kept between calls,
// so History can recompute past rounds through Of and agree with what was given while they ran.
constexpr int kBonusPercent = 10;

uint64_t CodeHash(std::string_view code) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : code) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::mt19937 RoundGenerator(uint32_t seed, std::string_view code, int64_t round) {
    uint64_t hash = CodeHash(code);
    auto unsignedRound = static_cast<uint64_t>(round);
    // The 64-bit values go in as halves because seed_seq keeps only 32 bits of each element.
    std::seed_seq sequence{seed, static_cast<uint32_t>(hash), static_cast<uint32_t>(hash >> 32),
                           static_cast<uint32_t>(unsignedRound), static_cast<uint32_t>(unsignedRound >> 32)};
    return std::mt19937(sequence);
}

}  // namespace

TakeResult TakeDraw::Of(uint32_t seed, std::string_view gameCode, const TakeGameRules& rules, int64_t round) {
    std::mt19937 generator = RoundGenerator(seed, gameCode, round);
    TakeResult result;
    // Drawn first: a draw put ahead of it would change the number a seed gives. Zero outcomes are
    // raised to one, so the number is then 0.
    result.number = std::uniform_int_distribution<int>(0, std::max(rules.outcomes, 1) - 1)(generator);
    bool bonus = std::uniform_int_distribution<int>(0, 99)(generator) < kBonusPercent;
    if (bonus && !rules.bonuses.empty()) {
        auto pick = std::uniform_int_distribution<size_t>(0, rules.bonuses.size() - 1)(generator);
        result.bonus = rules.bonuses[pick];
    }
    return result;
}

GameHistory TakeDraw::History(uint32_t seed, std::string_view gameCode, const TakeGameRules& rules,
                              int64_t newestRound) {
    GameHistory history;
    for (int i = 0; i < GameHistories::kLength; ++i) {
        TakeResult result = Of(seed, gameCode, rules, newestRound - i);
        // With newest round 50, index 0 holds round 50 and index 1 round 49.
        history.numbers.push_back(result.number);
        history.bonuses.push_back(result.bonus);
    }
    return history;
}

}  // namespace devserver
