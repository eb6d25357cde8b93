/*
 * Fetches the configuration document from a running server and checks the one item the client
 * would choose from it. SetUp downloads and parses the document and leaves the chosen item for the
 * tests. They check that its elements are present and well formed, that the other items cannot be
 * mistaken for it, and that its addresses lead to working routes.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "DevServerFixture.h"
#include "devserver/ConfigDocument.h"

using namespace devtest;

namespace {

const char* const kIntegerElements[] = {"xmasLoginGirlCap", "xmasLoginSnow",    "lobbyGoldFlow",
                                        "lobbyModelShow",   "lobbyModelStatic", "lobbyModelId",
                                        "longPressBet",     "game_type"};
const char* const kUrlElements[] = {
    "room_login",   "build_path",      "player_details", "room_lock",       "player_out", "time_adj",
    "take_start",   "take_buy_coupon", "take_win",       "take_prize_take", "smart_init", "smart_buy",
    "player_alive", "game_start",      "room_lot",       "room_win",        "coupon_rem", "player_datas",
    "prize_pay",    "allprize_pay",    "winning_pos",    "accounts_datas",  "coupon_rep", "coupon_details"};

// The item the client uses: the first in document order whose product matches.
pugi::xml_node ClientItem(const pugi::xml_document& document) {
    for (const auto& selected : document.select_nodes("//item")) {
        if (std::string(selected.node().child_value("product")) == devserver::ConfigDocument::kProduct) {
            return selected.node();
        }
    }
    // An empty node, which tests as false, so SetUp stops there when no product matches.
    return {};
}

class ConfigDocumentTest : public DevServerFixture {
protected:
    void SetUp() override {
        // Must run first: it starts the server and creates the client that the next line uses.
        DevServerFixture::SetUp();
        // The query must not keep the path from matching its route.
        auto reply = Client().Get("/config.xml?523.4567");
        ASSERT_TRUE(reply.completed) << reply.error;
        ASSERT_EQ(reply.status, 200);
        ASSERT_TRUE(document_.load_string(reply.body.c_str())) << reply.body;
        item_ = ClientItem(document_);
        ASSERT_TRUE(item_);
    }

    pugi::xml_document document_;
    // A handle into the tree that document_ owns, so it is valid only as long as that document
    // lives and is not loaded again.
    pugi::xml_node item_;
};

}  // namespace

TEST_F(ConfigDocumentTest, ClientItemCarriesEveryElementWithAddressesOfThisServer) {
    for (const char* name : kIntegerElements) {
        // Checked apart from the number, because child_value gives an empty string for a missing
        // element and for an empty one.
        ASSERT_TRUE(item_.child(name)) << name;
        EXPECT_NO_THROW(std::stoi(item_.child_value(name))) << name;
    }
    for (const char* name : kUrlElements) {
        // rfind with position 0 tests for a prefix. The added slash ends the base, so a base
        // ending in 80 does not match an address that goes on as 8080.
        EXPECT_EQ(std::string(item_.child_value(name)).rfind(server_.BaseUrl() + "/", 0), 0u) << name;
        EXPECT_EQ(std::string(item_.child_value(name)).find("/decoy"), std::string::npos) << name;
    }
    EXPECT_STREQ(item_.child_value("version"), "1.0");
    EXPECT_EQ(item_.child_value("room_auth"), server_.Settings().roomAuth);
}

TEST_F(ConfigDocumentTest, OtherItemsComeFirstAndLastSoOnlyTheFirstMatchWorks) {
    auto items = document_.select_nodes("//item");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_STRNE(items.first().node().child_value("product"), devserver::ConfigDocument::kProduct);
    EXPECT_STREQ(items[2].node().child_value("product"), devserver::ConfigDocument::kProduct);
    // The last item has the right product but another login address. As the first item has the
    // wrong product, the chosen one must be the middle one.
    EXPECT_NE(std::string(items[2].node().child_value("room_login")), item_.child_value("room_login"));
}

TEST_F(ConfigDocumentTest, AccountAndEntryAddressesReachTheirRoutes) {
    // Cuts the server's base off the address, since the client takes a path. This relies on the
    // address starting with that base.
    auto pathOf = [this](const char* name) {
        return std::string(item_.child_value(name)).substr(server_.BaseUrl().size());
    };
    EXPECT_EQ(Json(Client().Post(pathOf("room_login"), LoginForm("demo", "demo123")))["success"], true);
    // Without a key every session route says "expired"; an address that missed its route would get 404.
    for (const char* name : {"player_details", "room_lock", "player_out", "take_start", "smart_init"}) {
        auto reply = Client().Post(pathOf(name), {});
        EXPECT_EQ(reply.status, 200) << name;
        EXPECT_EQ(Json(reply)["message"], "expired") << name;
    }
}
