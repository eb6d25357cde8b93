// The element table of the configuration item, applied in order.
#include "ConfigItem.h"

#include <charconv>
#include <optional>
#include <vector>

#include "gameData.h"
#include "platform/data/XmlDocument.h"

namespace {

struct IntElement {
    const char* name;
    int* field;
};

// One element may fill several fields, as `time_adj` does.
struct TextElement {
    const char* name;
    std::vector<Text*> fields;
};

// A decimal 32-bit integer with white space around it and an optional sign; absent reads as 0.
std::optional<int> ParseInt(const std::optional<std::string>& text) {
    // Absent and blank differ: no element reads as 0, while an element holding only white space is
    // refused. " +7 " gives 7, and "+-7" is refused.
    if (!text) return 0;
    std::string_view s = *text;
    const char* space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    s = s.substr(first, s.find_last_not_of(space) - first + 1);
    // One sign only: from_chars takes a '-' of its own, so after a '+' no sign may follow.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // `from_chars` stops at the first character it cannot use and still reports success, so
    // "12abc" would pass as 12 without the end check. A number too large for an int, or a lone
    // sign, sets `ec`.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

// Fields are written while the elements are read, and nothing is put back on a failure. A false
// result can therefore come after some of `gameData` has changed, so the session's values are
// complete only when the result is true.
ConfigResult ConfigItem::Apply(std::string_view xml) {
    platform::XmlDocument doc;
    if (!doc.Load(xml)) return {false, "the document cannot be parsed: " + doc.Error()};
    std::optional<platform::XmlNode> item;
    // The first item whose product matches wins and later ones are ignored. An item with no
    // product element never matches, since an empty optional differs from one holding text.
    for (auto& node : doc.Select("//item"))
        if (node.ChildText("product") == std::optional<std::string>(kProduct)) {
            item = node;
            break;
        }
    if (!item) return {false, std::string("the document holds no item for ") + kProduct};

    const IntElement flags[] = {
        {"xmasLoginGirlCap", &gameData::xmasLoginGirlCap}, {"xmasLoginSnow", &gameData::xmasLoginSnow},
        {"lobbyGoldFlow", &gameData::lobbyGoldFlow},       {"lobbyModelShow", &gameData::lobbyModelShow},
        {"lobbyModelStatic", &gameData::lobbyModelStatic}, {"lobbyModelId", &gameData::lobbyModelId},
        {"longPressBet", &gameData::longPressBet}};
    // An absent flag is written as 0, replacing the value the field had before. The first element
    // that is not a number ends the whole call, so the flags after it, the addresses and the game
    // type stay untouched.
    for (auto& e : flags) {
        auto value = ParseInt(item->ChildText(e.name));
        if (!value) return {false, std::string("the element ") + e.name + " is not a number"};
        *e.field = *value;
    }
    gameData::loginURL = item->ChildText("room_login");
    // An absent `game_type` is accepted as 0; only text that is no integer fails.
    auto gameType = ParseInt(item->ChildText("game_type"));
    if (!gameType) return {false, "the element game_type is not a number"};
    gameData::gameType = *gameType;

    const TextElement texts[] = {{"version", {&gameData::gameVersion}},
                                 {"build_path", {&gameData::buildPathURL}},
                                 {"room_auth", {&gameData::roomAuth}},
                                 {"player_details", {&gameData::playerDetailsURL}},
                                 {"room_lock", {&gameData::passwordChangeURL}},
                                 {"player_out", {&gameData::logoutURL}},
                                 {"time_adj", {&gameData::timerAdjustURL, &gameData::sfs_time_adj}},
                                 {"take_start", {&gameData::takegameStartURL}},
                                 {"take_buy_coupon", {&gameData::takeGameBetSendURL}},
                                 {"take_win", {&gameData::takeGameWinURL}},
                                 {"take_prize_take", {&gameData::takeGameClaimURL}},
                                 {"smart_init", {&gameData::smartGameStartURL}},
                                 {"smart_buy", {&gameData::smartGameBetSendURL}},
                                 {"player_alive", {&gameData::sfs_player_alive}},
                                 {"game_start", {&gameData::sfs_game_start}},
                                 {"room_lot", {&gameData::sfs_room_lot}},
                                 {"room_win", {&gameData::sfs_room_win}},
                                 {"coupon_rem", {&gameData::sfs_coupon_rem}},
                                 {"player_datas", {&gameData::sfs_player_detas}},
                                 {"prize_pay", {&gameData::sfs_prize_pay}},
                                 {"allprize_pay", {&gameData::sfs_allprize_pay}},
                                 {"winning_pos", {&gameData::sfs_winning_pos}},
                                 {"accounts_datas", {&gameData::sfs_accounts_datas}},
                                 {"coupon_rep", {&gameData::sfs_coupon_repeat}},
                                 {"coupon_details", {&gameData::sfs_coupon_details}}};
    // The value is assigned even when the element is absent, which empties the field, so no
    // address from an earlier configuration survives. A new text element needs just a row in the
    // table above.
    for (auto& e : texts) {
        auto value = item->ChildText(e.name);
        for (Text* field : e.fields) *field = value;
    }

    // Without these no one can log in or reach the lobby. A missing game entry address only fails the games
    // of that kind, at their button.
    const std::pair<const char*, const Text*> required[] = {{"room_login", &gameData::loginURL},
                                                            {"room_auth", &gameData::roomAuth},
                                                            {"player_details", &gameData::playerDetailsURL}};
    // This check has to follow the table loop, because `roomAuth` and `playerDetailsURL` are
    // filled there; run earlier, it would judge their old values. An element that is present but
    // empty counts as missing too, and the message names the first one found.
    for (auto& [name, field] : required)
        if (!*field || (*field)->empty()) return {false, std::string("the element ") + name + " is missing"};
    return {true, {}};
}
