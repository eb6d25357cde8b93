/*
 * Pins the form encoding in both directions, including the order of fields and the refusal of
 * broken escapes.
 */
#include <gtest/gtest.h>

#include "devserver/FormCodec.h"

using devserver::FormCodec;
using devserver::FormFields;

TEST(FormCodec, DecodesFieldsInOrderWithEscapesInsideValues) {
    struct Case {
        const char* body;
        FormFields fields;
    };
    // Fields are split before escapes are decoded, so %26 stays inside its value. An empty piece
    // between two ampersands is skipped, a name without = gets an empty value, and repeated names
    // are all kept.
    const Case cases[] = {
        {"", {}},
        {"b=2&a=1", {{"b", "2"}, {"a", "1"}}},
        {"v=a%26b%3Dc&w=x+y", {{"v", "a&b=c"}, {"w", "x y"}}},
        {"a=1&&b=&c", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"n=%C3%A9%2B", {{"n", "\xC3\xA9+"}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
    };
    for (const auto& c : cases) {
        auto decoded = FormCodec::Decode(c.body);
        ASSERT_TRUE(decoded) << c.body;
        EXPECT_EQ(*decoded, c.fields) << c.body;
    }
}

TEST(FormCodec, BrokenEscapeMakesTheWholeFormMalformed) {
    // One bad escape, in a name or a value, voids the fields that were fine too.
    for (const char* body : {"a=%G1", "a=1&b=%4", "a=%", "%zz=1"}) {
        EXPECT_FALSE(FormCodec::Decode(body)) << body;
    }
}

TEST(FormCodec, EncodedFormDecodesToTheSameFields) {
    FormFields fields{{"password", "p&ss=word 100%"}, {"empty", ""}, {"name", "\xC3\xA9"}};
    std::string body = FormCodec::Encode(fields);
    EXPECT_EQ(body, "password=p%26ss%3Dword%20100%25&empty=&name=%C3%A9");
    EXPECT_EQ(FormCodec::Decode(body), fields);
}
