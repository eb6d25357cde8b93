/*
 * Checks how JsonReader turns untrusted answer text into typed values without throwing. Parse
 * returns a reader in every case tested, and the typed reads then give the value or an empty
 * default. Missing and null keys are no error, while a wrong type, an out-of-range number, broken
 * text or excessive nesting is recorded in the reader. Callers can therefore read all their fields
 * first and ask Ok and Error once at the end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/JsonReader.h"

using platform::JsonReader;

namespace {

// Has treats a null value like a missing key. Object on a missing key still gives a usable reader,
// so reads can be chained without checking each level.
TEST(JsonReader, MissingAndNullKeysReadAsEmptyWithoutAnError) {
    auto reader = JsonReader::Parse(R"({"message": null})");
    EXPECT_EQ(reader.String("message"), "");
    EXPECT_EQ(reader.Int("play_count"), 0);
    EXPECT_EQ(reader.Int64("nextDrawTimeStamp"), 0);
    EXPECT_EQ(reader.Float("balance"), 0.0f);
    EXPECT_EQ(reader.Double("win_amount"), 0.0);
    EXPECT_FALSE(reader.Bool("success"));
    EXPECT_TRUE(reader.IntArray("history_number").empty());
    EXPECT_EQ(reader.Object("data").String("entry_key"), "");
    EXPECT_FALSE(reader.Has("message"));
    EXPECT_TRUE(reader.Ok()) << reader.Error();
}

TEST(JsonReader, ReadsAnswerValues) {
    // The timestamp 1712345678901 is beyond 32 bits and so needs Int64. Fractions are cut toward
    // zero, so -12.9 reads as -12 where rounding down would give -13.
    auto reader = JsonReader::Parse(R"({"success": true, "balance": 1234.5, "total_coupon_amount": 29.9,
        "neg": -12.9, "nextDrawTimeStamp": 1712345678901, "history_number": [3, -1, 36.7],
        "data": {"balance": 10, "entry_key": "k-1"}})");
    EXPECT_TRUE(reader.Bool("success"));
    EXPECT_EQ(reader.Float("balance"), 1234.5f);
    EXPECT_EQ(reader.Int("total_coupon_amount"), 29);  // a fraction is dropped
    EXPECT_EQ(reader.Int("neg"), -12);
    EXPECT_DOUBLE_EQ(reader.Double("total_coupon_amount"), 29.9);
    EXPECT_EQ(reader.Int64("nextDrawTimeStamp"), 1712345678901);
    EXPECT_EQ(reader.IntArray("history_number"), (std::vector<int>{3, -1, 36}));
    auto data = reader.Object("data");
    EXPECT_EQ(data.Float("balance"), 10.0f);
    EXPECT_EQ(data.String("entry_key"), "k-1");
    EXPECT_TRUE(reader.Ok()) << reader.Error();
}

// The same key can carry either type, so callers ask IsString before choosing the read. Asking
// leaves no error behind, whereas reading text with Bool would record one.
TEST(JsonReader, SuccessMayBeTextOrBoolean) {
    auto onHold = JsonReader::Parse(R"({"success": "OnHold"})");
    ASSERT_TRUE(onHold.IsString("success"));
    EXPECT_EQ(onHold.String("success"), "OnHold");
    auto result = JsonReader::Parse(R"({"success": true})");
    EXPECT_FALSE(result.IsString("success"));
    EXPECT_TRUE(result.Bool("success"));
    EXPECT_TRUE(onHold.Ok() && result.Ok());
}

TEST(JsonReader, WrongTypesAndRangesAreReportedByKey) {
    // The read is a function taking a const reader, so errors have to be recorded even through a
    // const reference.
    struct Case {
        const char* json;
        std::function<void(const JsonReader&)> read;
        const char* errorFragment;
    };
    // The large numbers each exceed their target: 3000000000 is above the int maximum of
    // 2147483647, 1e19 above the int64_t maximum of about 9.22e18, and 1e39 above the float
    // maximum of about 3.4e38. One bad element is enough to report a whole array. For nested
    // objects the error appears on the outer reader with the full path, as in "data.balance".
    const Case cases[] = {
        {R"({"success": "yes"})", [](auto& r) { r.Bool("success"); }, "\"success\": expected a boolean"},
        {R"({"balance": "12.5"})", [](auto& r) { r.Float("balance"); }, "\"balance\""},
        {R"({"play_count": 3000000000})", [](auto& r) { r.Int("play_count"); }, "\"play_count\""},
        {R"({"t": 1e19})", [](auto& r) { r.Int64("t"); }, "\"t\""},
        {R"({"b": 1e39})", [](auto& r) { r.Float("b"); }, "\"b\""},
        {R"({"message": 5})", [](auto& r) { r.String("message"); }, "expected a string, found number"},
        {R"({"history": [1, "2"]})", [](auto& r) { r.IntArray("history"); }, "\"history\""},
        {R"({"history": {"a": 1}})", [](auto& r) { r.IntArray("history"); }, "\"history\""},
        {R"({"data": [1]})", [](auto& r) { r.Object("data"); }, "\"data\": expected an object"},
        {R"({"data": {"balance": false}})", [](auto& r) { r.Object("data").Double("balance"); },
         "\"data.balance\""},
        {R"([1, 2])", [](auto& r) { r.Int("a"); }, "\"a\""},
    };
    for (const auto& c : cases) {
        auto reader = JsonReader::Parse(c.json);
        // The value read is ignored; the call is made for the error it leaves in the reader.
        c.read(reader);
        EXPECT_FALSE(reader.Ok()) << c.json;
        EXPECT_NE(reader.Error().find(c.errorFragment), std::string::npos)
            << c.json << " -> " << reader.Error();
    }
}

// The text in a and the boolean in b both read as 0, but the message must go on naming a, since
// the first failure is the most useful one. An earlier error does not block c.
TEST(JsonReader, KeepsTheFirstErrorAndStillReadsTheRest) {
    auto reader = JsonReader::Parse(R"({"a": "x", "b": true, "c": 4})");
    EXPECT_EQ(reader.Int("a"), 0);
    EXPECT_EQ(reader.Int("b"), 0);
    EXPECT_EQ(reader.Int("c"), 4);
    EXPECT_NE(reader.Error().find("\"a\""), std::string::npos) << reader.Error();
}

TEST(JsonReader, UnparseableTextIsAnErrorNotAnException) {
    // In order: empty text, a truncated literal, HTML, a byte that is not valid UTF-8, and a
    // surplus closing brace. In the last one a complete object comes first, yet a still reads as
    // 0, so nothing parsed before the error is kept.
    for (const char* bad : {"", "{\"success\": tru", "<html>500</html>", "{\"a\":\"\xff\"}", "{\"a\":1}}"}) {
        auto reader = JsonReader::Parse(bad);
        EXPECT_FALSE(reader.Ok()) << bad;
        EXPECT_NE(reader.Error().find("parse error"), std::string::npos) << reader.Error();
        EXPECT_EQ(reader.Int("a"), 0);
    }
}

TEST(JsonReader, NestingPastTheLimitIsAnError) {
    std::string deep = R"({"success":true,"data":)" + std::string(25000, '[') + std::string(25000, ']') + "}";
    auto reader = JsonReader::Parse(deep);
    EXPECT_FALSE(reader.Ok());
    EXPECT_NE(reader.Error().find("nested deeper"), std::string::npos) << reader.Error();
    // The text does say true, but a rejected document yields only defaults.
    EXPECT_FALSE(reader.Bool("success"));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(JsonReader::Parse(R"({"a":")" + std::string(25000, '[') + R"("})").Ok());
}

}  // namespace
