// Server arrays fitted to the length a game needs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Betting/FitArray.h"

namespace {

// Fits arrays that are too short, too long or of the wrong type to a fixed length, and checks the
// resulting values and the mismatch flag. The first test passes vectors to Fit, the second passes
// parsed text to FitJson.
TEST(FitArray, MissingEntriesReadAsTheFillerAndExtraOnesAreDropped) {
    struct Case {
        std::vector<int> in;
        int missing;
        std::vector<int> out;
        bool mismatch;
    };
    // Fitted to 3, {1} with filler 0 becomes {1, 0, 0} and {4, 5, 6, 7} loses its 7. Both set the
    // mismatch flag.
    const Case cases[] = {
        {{1, 2, 3}, 0, {1, 2, 3}, false},
        {{1}, 0, {1, 0, 0}, true},
        {{}, -1, {-1, -1, -1}, true},
        {{4, 5, 6, 7}, -1, {4, 5, 6}, true},
    };
    for (const Case& c : cases) {
        FitArray fit = FitArray::Fit(c.in, 3, c.missing);
        EXPECT_EQ(fit.values, c.out);
        EXPECT_EQ(fit.mismatch, c.mismatch);
        // The count is the length before fitting, so the last case reports 4 although 3 values are
        // kept.
        EXPECT_EQ(fit.received, c.in.size());
    }
}

TEST(FitArray, JsonEntriesThatAreNoIntReadAsTheFiller) {
    struct Case {
        const char* json;
        std::vector<int> out;
        bool mismatch;
    };
    // A fraction is cut, 3.9 to 3, without a mismatch. 1e300 and 4294967296 don't fit an int and
    // read as the filler, and an object or null in place of the array gives fillers throughout.
    const Case cases[] = {
        {"[3,4]", {3, 4}, false},         {"[3.9,-2]", {3, -2}, false},
        {"[\"7\",null]", {-1, -1}, true}, {"[1e300,4294967296]", {-1, -1}, true},
        {"{\"a\":1}", {-1, -1}, true},    {"null", {-1, -1}, true},
        {"[1,2,3]", {1, 2}, true},
    };
    for (const Case& c : cases) {
        FitArray fit = FitArray::FitJson(nlohmann::ordered_json::parse(c.json), 2, FitArray::kMissingHistory);
        EXPECT_EQ(fit.values, c.out) << c.json;
        EXPECT_EQ(fit.mismatch, c.mismatch) << c.json;
    }
}

}  // namespace
