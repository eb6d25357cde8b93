// Fits an integer array from the server to the length the game needs: missing entries read as the given
// filler (0 for stakes, -1 for history cells), extra ones are dropped. The result says whether the array
// did not fit as it came, so the caller can log it; this module writes no log itself.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct FitArray {
    static constexpr int kMissingStake = 0;
    static constexpr int kMissingHistory = -1;

    std::vector<int> values;
    size_t received = 0;    // entries the server sent
    bool mismatch = false;  // fewer or more entries than needed, an entry no int, or not an array at all

    static FitArray Fit(std::span<const int> source, size_t length, int missing);
    // A JSON value read as an array of ints: a missing or non-array value gives only fillers, and an entry
    // that is not a number an int holds reads as the filler too.
    static FitArray FitJson(const nlohmann::ordered_json& source, size_t length, int missing);
};
