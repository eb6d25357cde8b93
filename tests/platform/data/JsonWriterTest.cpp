#include <gtest/gtest.h>

#include "platform/data/JsonWriter.h"

using platform::Json;
namespace JsonWriter = platform::JsonWriter;

namespace {

TEST(JsonWriter, CompactKeepsInsertionOrder) {
    Json frame = Json::object();
    frame["purpose"] = "values";
    frame["uniqid"] = 7;
    frame["current_balance"] = 12.5;
    frame["bet_values"] = std::vector<int>{0, 5, 20};
    frame["agent_id"] = "a";
    EXPECT_EQ(
        JsonWriter::Compact(frame),
        R"({"purpose":"values","uniqid":7,"current_balance":12.5,"bet_values":[0,5,20],"agent_id":"a"})");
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

TEST(JsonWriter, RedactedTextNeverLeaksTheValueOfBrokenAnswers) {
    EXPECT_EQ(JsonWriter::RedactedText(R"({"data": {"entry_key": "S1", "balance": 2}})", {"entry_key"}),
              R"({"data":{"balance":2}})");
    struct Case {
        const char* text;
        const char* expected;
    };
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

}  // namespace
