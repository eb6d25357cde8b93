// Reading the configuration document into the session record.
#include <gtest/gtest.h>

#include "ConfigItem.h"
#include "gameData.h"

namespace {

// The extra text goes in as raw markup after the product, unescaped, so a case can add elements or
// leave out required ones.
std::string Item(const std::string& product, const std::string& extra) {
    return "<item><product>" + product + "</product>" + extra + "</item>";
}

// What the shell cannot work without.
const std::string kRequired =
    "<room_login>http://h/login</room_login><room_auth>X-Auth</room_auth>"
    "<player_details>http://h/pd</player_details>";

class ConfigItemTest : public ::testing::Test {
protected:
    // The session record is static and outlives a test, so without this reset a value from one
    // test could satisfy the next.
    void SetUp() override { gameData::ResetToDefaults(); }
};

TEST_F(ConfigItemTest, UsesTheFirstMatchingItemInDocumentOrder) {
    // Three items compete here: another product first, then a match nested in a group, then a
    // match at the top level. Getting 2.0 rather than 3.0 shows that the search descends into
    // groups as it meets them and does not finish the top level first.
    std::string doc =
        "<root>" + Item("production_mobile_print", "<version>9</version>" + kRequired) + "<group>" +
        Item("production_mobile_non_print", "<version> 2.0 </version>" + kRequired) + "</group>" +
        Item("production_mobile_non_print", "<version>3.0</version>" + kRequired) + "</root>";
    ASSERT_TRUE(ConfigItem::Apply(doc).ok);
    EXPECT_EQ(gameData::gameVersion, std::optional<std::string>(" 2.0 "));  // texts are not trimmed
    EXPECT_EQ(gameData::roomAuth, std::optional<std::string>("X-Auth"));
}

TEST_F(ConfigItemTest, AbsentElementsAreNullOrZeroAndIntegersMayHaveSpaces) {
    std::string doc = Item("production_mobile_non_print",
                           kRequired + "<longPressBet> 1 </longPressBet><time_adj>http://h/t</time_adj>");
    ASSERT_TRUE(ConfigItem::Apply(doc).ok);
    // Numbers accept surrounding spaces, although string values keep theirs. An absent number
    // reads as 0, which can't be told apart from a 0 that was sent.
    EXPECT_EQ(gameData::longPressBet, 1);
    EXPECT_EQ(gameData::lobbyGoldFlow, 0);
    // One leading sign is accepted, with or without spaces around the number. The rejected forms
    // with two signs are in the table of unusable documents.
    for (auto [text, value] : {std::pair{"+7", 7}, {" -7 ", -7}}) {
        ASSERT_TRUE(ConfigItem::Apply(Item("production_mobile_non_print",
                                           kRequired + "<lobbyModelId>" + text + "</lobbyModelId>"))
                        .ok);
        EXPECT_EQ(gameData::lobbyModelId, value) << text;
    }
    EXPECT_FALSE(gameData::gameVersion.has_value());
    // Both names for the time address must hold the same value after a document is applied.
    EXPECT_EQ(gameData::timerAdjustURL, gameData::sfs_time_adj);
    EXPECT_FALSE(gameData::sfs_coupon_details.has_value());
}

TEST_F(ConfigItemTest, WithoutAGameEntryAddressTheShellStillStarts) {
    // The required elements are the login address, the authorisation name and the player details
    // address. The game entry addresses are optional and stay null here, and the document is still
    // accepted.
    ASSERT_TRUE(ConfigItem::Apply(Item("production_mobile_non_print", kRequired)).ok);
    EXPECT_FALSE(gameData::takegameStartURL.has_value());
    EXPECT_FALSE(gameData::smartGameStartURL.has_value());
}

TEST_F(ConfigItemTest, UnusableDocumentsFail) {
    struct Case {
        std::string doc;
        std::string error;
    };
    // Each error is a fragment searched for in the full message, so wording around it may change.
    // An item with no product counts as no match, not as a parse failure. The last three documents
    // each lack a required element, and the message must name it.
    const Case cases[] = {
        {"<item><product>", "cannot be parsed"},
        {Item("other", kRequired), "no item for production_mobile_non_print"},
        {"<item>" + kRequired + "</item>", "no item"},
        {Item("production_mobile_non_print", kRequired + "<lobbyModelId>two</lobbyModelId>"),
         "lobbyModelId is not a number"},
        {Item("production_mobile_non_print", kRequired + "<lobbyModelId>+-1</lobbyModelId>"),
         "lobbyModelId is not a number"},
        {Item("production_mobile_non_print", kRequired + "<lobbyModelId>++1</lobbyModelId>"),
         "lobbyModelId is not a number"},
        {Item("production_mobile_non_print", "<room_login>http://h/login</room_login>"),
         "room_auth is missing"},
        {Item("production_mobile_non_print",
              "<room_login>http://h/login</room_login><room_auth>X-Auth</room_auth>"),
         "player_details is missing"},
        {Item("production_mobile_non_print",
              "<room_auth>X-Auth</room_auth><player_details>http://h/pd</player_details>"),
         "room_login is missing"},
    };
    for (auto& c : cases) {
        auto result = ConfigItem::Apply(c.doc);
        EXPECT_FALSE(result.ok) << c.doc;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST_F(ConfigItemTest, LobbyResetClearsRoundStateOnly) {
    // Each field gets a value different from the one expected after a reset, so the checks can
    // tell a cleared field from one that was left alone.
    gameData::bonus = 5;
    gameData::winNumber = 17;
    gameData::gameCount = 9;
    gameData::betArray = {1, 2};
    gameData::gameSummaryWon = {3.5};
    gameData::LobbyReset();
    // The bonus goes back to 1, not to 0.
    EXPECT_EQ(gameData::bonus, 1);
    EXPECT_TRUE(gameData::betArray.empty());
    EXPECT_TRUE(gameData::gameSummaryWon.empty());
    // The last winning number and the game count survive the reset, so code that runs after a
    // return to the lobby can still read them.
    EXPECT_EQ(gameData::winNumber, 17);
    EXPECT_EQ(gameData::gameCount, 9);
}

}  // namespace
