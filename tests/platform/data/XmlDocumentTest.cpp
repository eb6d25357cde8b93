/*
 * Checks that XmlDocument loads text, selects elements by XPath and reads the text of their
 * children. Failures of either step show up as empty results plus a message in Error, not as
 * exceptions.
 */
#include <gtest/gtest.h>

#include "platform/data/XmlDocument.h"

using platform::XmlDocument;

namespace {

constexpr const char* kConfig = R"(<?xml version="1.0"?>
<root>
  <group>
    <item><product>other</product><version>X</version></item>
    <item>
      <product>production_mobile_non_print</product>
      <version>first</version>
      <longPressBet> 1 </longPressBet>
      <room_auth></room_auth>
      <spaces>   </spaces>
      <room_login>http://a/?x=1&amp;y=<![CDATA[<2>]]></room_login>
    </item>
  </group>
  <item><product>production_mobile_non_print</product><version>second</version></item>
  <item><version>no product</version></item>
</root>)";

TEST(XmlDocument, SelectsInDocumentOrderAndReadsChildTexts) {
    XmlDocument document;
    ASSERT_TRUE(document.Load(kConfig)) << document.Error();
    // The double slash matches at any depth: two items inside group and two directly under root,
    // in the order they appear in the text.
    auto items = document.Select("//item");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].ChildText("product"), "other");
    EXPECT_EQ(items[2].ChildText("version"), "second");

    const auto& used = items[1];  // the first matching item, although nested deeper than the second
    EXPECT_EQ(used.ChildText("product"), "production_mobile_non_print");
    EXPECT_EQ(used.ChildText("version"), "first");
    EXPECT_EQ(used.ChildText("longPressBet"), " 1 ");  // untrimmed
    EXPECT_EQ(used.ChildText("spaces"), "   ");
    // The text is in two pieces, one with an escaped ampersand and one in a CDATA section. They
    // are decoded and joined into one string.
    EXPECT_EQ(used.ChildText("room_login"), "http://a/?x=1&y=<2>");
    ASSERT_TRUE(used.ChildText("room_auth").has_value());  // present but empty is "", not absent
    EXPECT_EQ(used.ChildText("room_auth"), "");
    // A missing child is nullopt, so callers can tell it from an empty one.
    EXPECT_EQ(used.ChildText("build_path"), std::nullopt);
    EXPECT_EQ(items[3].ChildText("product"), std::nullopt);
}

TEST(XmlDocument, FailuresAreReportedNotThrown) {
    // One document is reused on purpose: a failed load must leave nothing to select, and a later
    // good load must still work.
    XmlDocument document;
    for (const char* bad : {"", "<root><item></root>", "not xml at all"}) {
        EXPECT_FALSE(document.Load(bad)) << bad;
        EXPECT_FALSE(document.Error().empty()) << bad;
        EXPECT_TRUE(document.Select("//item").empty()) << bad;
    }
    ASSERT_TRUE(document.Load("<root><item/></root>"));
    // An invalid expression gives the same empty list as one that matches nothing, so only Error
    // tells them apart.
    EXPECT_TRUE(document.Select("//item[").empty());
    EXPECT_NE(document.Error().find("XPath"), std::string::npos);
}

}  // namespace
