// The rows of the game table and the choice of the buttons on offer.
#include "Shell/LobbyGameTable.h"

#include <algorithm>

namespace {

struct Row {
    std::string_view button;
    std::string_view infoLog;
    std::string_view gameName;
    std::string_view responseText;
    std::string_view gameCode;
    GameLoader loader;
};

constexpr GameLoader kTake = GameLoader::Take;
constexpr GameLoader kSmart = GameLoader::Smart;
constexpr GameLoader kNone = GameLoader::None;

constexpr Row kRows[] = {
    {"Btn_zeduruzedar2", "Load Zeduruzedar American game", "ZeduruzedarAm", "Loading Zeduruzedar American",
     "G-19", kTake},
    {"Btn_zeduruzedar1", "Load Zeduruzedar European game", "ZeduruzedarEu", "Loading Zeduruzedar European",
     "G-20", kTake},
    {"Btn_roruzoZad", "Load Roruzo Zad game", "RoruzoZad", "Loading RoruzoZad", "G-22", kTake},
    {"Btn_diziraviro", "Load Dizir Aviro game", "DizirAviro", "Loading Dizir Aviro", "G-10", kTake},
    {"Btn_zereduza", "Load zereduza game", "Zereduza", "Loading Zereduza", "G-9", kTake},
    {"Btn_veradiverGreen", "Load veradiver Green game", "VeradiverGreen", "Loading Veradiver Green Timer",
     "G-21", kTake},
    {"Btn_veradiverYellow", "Load veradiver Yellow game", "VeradiverYellow", "Loading Veradiver", "G-18",
     kTake},
    {"Btn_rouletteSpin", "Load Roulette Spin game", "BrownRoulette", "Loading Roulette Spin", "G-25", kSmart},
    {"Btn_zadu2vadUdo", "Load Zadu2vadUdo game", "Zadu2VadUdo", "Loading Zadu2vadUdo", "G-13", kSmart},
    {"Btn_andarBahar", "Load AndarBahar Timer game", "AndarBaharTimer", "Loading AndarBahar Timer", "G-14",
     kSmart},
    {"Btn_greenRoulette", "Load Green Roulette game", "GreenRoulette", "Loading Green Roulette", "G-15",
     kSmart},
    {"Btn_blueRoulette", "Load Blue Roulette game", "BlueRoulette", "Loading Blue Roulette", "G-16", kSmart},
    {"Btn_zarizeRuzuve", "Load Zarize Ruzuve Timer game", "ZarizeRuzuveTimer", "Loading Zarize Ruzuve Timer",
     "G-23", kSmart},
    {"Btn_razu2zuzTimer", "Load Razu2ZuzTimer game", "Razu2ZuzTimer", "Loading Razu2Zuz Timer", "G-24",
     kSmart},
    {"Btn_ridezIredoTimer", "Load RidezIredo Timer game", "RidezIredoTimer", "Loading RidezIredo Timer",
     "G-24", kSmart},
    {"Btn_radizOvozeTimer", "Load RadizOvoze Timer game", "RadizOvozeTimer", "Loading RadizOvoze Timer",
     "G-24", kSmart},
    {"Btn_vovevEzar1", "Load VovevEzar1 Timer game", "VovevEzar1", "Loading VovevEzar1 Timer", "G-24",
     kSmart},
    {"Btn_12cards", "Load 12 Cards game", "", "", "", kNone},
    {"Btn_16cards", "Load 16 Cards game", "", "", "", kNone},
    {"Btn_20cards", "Load 20 Cards game", "", "", "", kNone},
    {"Btn_24cards", "Load 24 Cards game", "", "", "", kNone},
    {"Btn_52cards", "Load 52 Cards game", "", "", "", kNone},
    {"Btn_tirazovo", "Load Tirazovo game", "", "", "", kNone},
};

}  // namespace

LobbyGameRow LobbyGameTable::ForButton(std::string_view buttonName) {
    for (const Row& row : kRows)
        if (row.button == buttonName)
            return {std::string(row.infoLog), std::string(row.gameName), std::string(row.responseText),
                    std::string(row.gameCode), row.loader};
    return {"No Games Clicked", "", "", "", GameLoader::None};
}

std::vector<size_t> LobbyGameTable::ButtonsOnOffer(std::span<const std::string> buttonCodes,
                                                   std::span<const std::string_view> available) {
    std::vector<size_t> shown;
    for (std::string_view code : available) {
        auto first = std::find(buttonCodes.begin(), buttonCodes.end(), code);
        if (first == buttonCodes.end()) continue;
        size_t index = static_cast<size_t>(first - buttonCodes.begin());
        if (std::find(shown.begin(), shown.end(), index) == shown.end()) shown.push_back(index);
    }
    return shown;
}
