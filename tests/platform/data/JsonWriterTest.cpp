/*
 * Checks how JSON is turned into text for sending and for logs, with chosen keys kept out of the
 * log forms. Compact writes a value as it stands, Redacted drops the named members from a parsed
 * value, and RedactedText does the same for raw text, masking values in place when the text
 * doesn't parse. LogExcerpt adds a length limit on top of redaction. Values nested too deeply are
 * replaced by the kTooDeep text.
 */
#include <gtest/gtest.h>

#include "platform/data/JsonParse.h"
#include "platform/data/JsonWriter.h"

using platform::Json;
namespace JsonWriter = platform::JsonWriter;

namespace {

TEST(JsonWriter, CompactKeepsInsertionOrder) {
    // The keys are deliberately not in alphabetical order: a sorting container would move agent_id
    // to the front.
    Json frame = Json::object();
    frame["purpose"] = "values";
    frame["uniqid"] = 7;
    frame["current_balance"] = 12.5;
    frame["bet_values"] = std::vector<int>{0, 5, 20};
    frame["agent_id"] = "a";
    EXPECT_EQ(
        JsonWriter::Compact(frame),
        R"({"purpose":"values","uniqid":7,"current_balance":12.5,"bet_values":[0,5,20],"agent_id":"a"})");
    // The byte 0xFF never occurs in UTF-8, so it becomes U+FFFD, which is EF BF BD in bytes.
    EXPECT_EQ(JsonWriter::Compact(Json("bad \xff byte")),
              "\"bad \xEF\xBF\xBD byte\"");  // replaced, not thrown
}

TEST(JsonWriter, RedactedLeavesOutKeysAtAnyDepth) {
    auto answer = Json::parse(R"({"success":true,"data":{"balance":5,"entry_key":"SECRET"},
        "list":[{"entry_key":"SECRET2","x":1}],"entry_key":"SECRET3"})");
    EXPECT_EQ(JsonWriter::Redacted(answer, {"entry_key"}),
              R"({"success":true,"data":{"balance":5},"list":[{"x":1}]})");
    auto join = Json::parse(R"({"purpose":"initial_start","game_key":"K","player_id":"p"})");
    EXPECT_EQ(JsonWriter::Redacted(join, {"game_key"}), R"({"purpose":"initial_start","player_id":"p"})");
}

// Text that parses is written anew, so the member disappears and the spacing goes with it. Broken
// text keeps its layout and only the value is replaced by "***".
TEST(JsonWriter, RedactedTextNeverLeaksTheValueOfBrokenAnswers) {
    EXPECT_EQ(JsonWriter::RedactedText(R"({"data": {"entry_key": "S1", "balance": 2}})", {"entry_key"}),
              R"({"data":{"balance":2}})");
    struct Case {
        const char* text;
        const char* expected;
    };
    // An escaped quote must not end the value early, or the x after it would leak. A value cut off
    // by the end of the text is masked and given a closing quote, and a bare number is masked too.
    // In the third case the second "entry_key" is a value, not a key, and stays.
    const Case cases[] = {
        {R"({"data": {"entry_key" : "S1\"x", "balance": 2)",
         R"({"data": {"entry_key" : "***", "balance": 2)"},
        {R"({"entry_key":"S1-truncat)", R"({"entry_key":"***")"},
        {R"({"entry_key": 12345, "a": "entry_key",)", R"({"entry_key": "***", "a": "entry_key",)"},
        {R"(<html>no key here</html>)", R"(<html>no key here</html>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter::RedactedText(c.text, {"entry_key"}), c.expected) << c.text;
}

// 25,000 levels in 50 KB: deep enough to exhaust the stack of any walk that recurses per level.
std::string Nested(size_t depth, std::string_view open = "{\"a\":", std::string_view close = "}") {
    // Nested(2) gives {"a":{"a":1}}.
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += open;
    text += "1";
    for (size_t i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonWriter, NestingPastTheLimitIsNeverWalked) {
    EXPECT_EQ(JsonWriter::RedactedText(Nested(25000), {"entry_key"}), JsonWriter::kTooDeep);
    EXPECT_EQ(JsonWriter::RedactedText(Nested(25000, "[", "]"), {"entry_key"}), JsonWriter::kTooDeep);
    // The trailing word makes the text invalid, so the fallback for broken text must respect the
    // depth limit as well.
    EXPECT_EQ(JsonWriter::RedactedText(Nested(25000) + "broken", {"entry_key"}), JsonWriter::kTooDeep);
    Json deep = 1;  // built here, not parsed: Redacted still refuses to copy it
    for (int i = 0; i < 25000; ++i) {
        Json outer = Json::array();
        // Moving keeps each pass cheap; copying would walk the whole nest again, one recursion per
        // level.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(JsonWriter::Redacted(deep, {"entry_key"}), JsonWriter::kTooDeep);
    // The innermost 1 adds no level, so the depth equals the number of arrays around it.
    EXPECT_EQ(platform::JsonValueDepth(deep), 25000u);
    while (deep.is_array()) deep = Json(std::move(deep[0]));  // taken apart level by level
    // At the limit an answer is still read and written.
    std::string atLimit = Nested(platform::kMaxJsonDepth, "[", "]");
    EXPECT_EQ(JsonWriter::RedactedText(atLimit, {}), atLimit);
}

TEST(JsonWriter, LogExcerptRedactsFirstThenCutsOnACharacterBoundary) {
    std::string body = R"({"message":"down","entry_key":"S3CR3T","pad":")" + std::string(20000, 'x') + "\"}";
    std::string line = JsonWriter::LogExcerpt(body, {"entry_key"});
    EXPECT_EQ(line.find("S3CR3T"), std::string::npos);
    // The 30 bytes leave room for the suffix: "... (" with five digits and " bytes)" takes 17.
    EXPECT_LE(line.size(), JsonWriter::kLogExcerptBytes + 30);
    // The size given is that of the original body, before redaction and cutting.
    EXPECT_TRUE(line.ends_with("... (" + std::to_string(body.size()) + " bytes)")) << line;
    EXPECT_EQ(JsonWriter::LogExcerpt("{\"a\":1}", {}), "{\"a\":1}");
    std::string umlauts;
    for (int i = 0; i < 200; ++i) umlauts += "\xC3\xBC";  // two bytes each: the cut at 3 falls inside one
    // The cut moves back from 3 to 2, keeping one whole character, and 200 characters of two bytes
    // make the 400.
    EXPECT_EQ(JsonWriter::LogExcerpt(umlauts, {}, 3), "\xC3\xBC... (400 bytes)");
}

}  // namespace
