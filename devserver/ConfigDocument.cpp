// The document is built with pugixml so every value is escaped. A decoy item of another product
// comes first (the client takes the first item of its product, not the first item) and a second
// item of the client's product comes last (only the first of those counts); both point elsewhere.
#include "devserver/ConfigDocument.h"

#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "devserver/ServerPaths.h"

namespace devserver {
namespace {

void AddText(pugi::xml_node item, const char* name, const std::string& text) {
    item.append_child(name).text().set(text.c_str());
}

void AddInt(pugi::xml_node item, const char* name, int value) {
    item.append_child(name).text().set(value);
}

void FillItem(pugi::xml_node item, const std::string& product, const std::string& base,
              const ServerSettings& settings, const std::string& version, const std::string& roomAuth) {
    auto url = [&base](std::string_view path) { return base + std::string(path); };
    const ConfigFlags& flags = settings.flags;
    AddText(item, "product", product);
    AddInt(item, "xmasLoginGirlCap", flags.xmasLoginGirlCap);
    AddInt(item, "xmasLoginSnow", flags.xmasLoginSnow);
    AddInt(item, "lobbyGoldFlow", flags.lobbyGoldFlow);
    AddInt(item, "lobbyModelShow", flags.lobbyModelShow);
    AddInt(item, "lobbyModelStatic", flags.lobbyModelStatic);
    AddInt(item, "lobbyModelId", flags.lobbyModelId);
    AddInt(item, "longPressBet", flags.longPressBet);
    AddText(item, "room_login", url(paths::kLogin));
    AddInt(item, "game_type", settings.gameType);
    AddText(item, "version", version);
    AddText(item, "build_path", url(paths::kBuild));
    AddText(item, "room_auth", roomAuth);
    AddText(item, "player_details", url(paths::kPlayerDetails));
    AddText(item, "room_lock", url(paths::kPasswordChange));
    AddText(item, "player_out", url(paths::kLogout));
    AddText(item, "time_adj", url(paths::kTimeAdjust));
    AddText(item, "take_start", url(paths::kTakeStart));
    AddText(item, "take_buy_coupon", url(paths::kTakeBet));
    AddText(item, "take_win", url(paths::kTakeWin));
    AddText(item, "take_prize_take", url(paths::kTakeClaim));
    AddText(item, "smart_init", url(paths::kSmartStart));
    AddText(item, "smart_buy", url(paths::kSmartBet));
    // Addresses the client stores and never calls; they still point at this server.
    for (const char* name :
         {"player_alive", "game_start", "room_lot", "room_win", "coupon_rem", "player_datas", "prize_pay",
          "allprize_pay", "winning_pos", "accounts_datas", "coupon_rep", "coupon_details"}) {
        AddText(item, name, url("/sfs/" + std::string(name)));
    }
}

}  // namespace

std::string ConfigDocument::Build(const std::string& baseUrl, const ServerSettings& settings) {
    pugi::xml_document document;
    pugi::xml_node items = document.append_child("configuration").append_child("items");
    std::string decoyBase = baseUrl + std::string(paths::kDecoyPrefix);
    FillItem(items.append_child("item"), "production_mobile_print", decoyBase, settings, "0.0",
             "X-Decoy-Auth");
    FillItem(items.append_child("group").append_child("item"), kProduct, baseUrl, settings, settings.version,
             settings.roomAuth);
    FillItem(items.append_child("item"), kProduct, decoyBase, settings, "0.0", "X-Decoy-Auth");
    std::ostringstream out;
    document.save(out, "  ");
    return out.str();
}

}  // namespace devserver
