// The scene tables of the two loaders.
#include "Shell/GameScenes.h"

#include <array>
#include <utility>

namespace {

struct TakeRow {
    std::string_view code;
    std::string_view scene;
    TakeGameSettings (*settings)();
};

const std::array<TakeRow, 7> kTakeRows{{
    {"G-19", "AmericanFunRlt", TakeGameSettings::American},
    {"G-20", "ZedUruzedarEuropean", TakeGameSettings::European},
    {"G-22", "RoruzoZad", TakeGameSettings::RoruzoZad},
    {"G-18", "YellowVeradiver", TakeGameSettings::VerAdiverYellow},
    {"G-10", "DizirAviro", TakeGameSettings::DizirAviro},
    {"G-9", "Zereduza", TakeGameSettings::Zereduza},
    {"G-21", "GreenVeradiver", TakeGameSettings::VerAdiverGreen},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSmartRows{{
    {"G-25", "BrownRoulette"},
    {"G-13", "Zadu2VadUdo"},
    {"G-14", "AndarBahar"},
    {"G-15", "GreenRoulette"},
    {"G-16", "BlueRoulette"},
    {"G-23", "ZarizeRuzuve"},
}};

constexpr std::array<std::string_view, 4> kSharedTimerGames{"Razu2ZuzTimer", "RidezIredoTimer",
                                                            "RadizOvozeTimer", "VovevEzar1"};

const TakeRow* FindTake(std::string_view code) {
    for (const TakeRow& row : kTakeRows)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

std::optional<std::string> GameScenes::TakeScene(std::string_view gameCode) {
    const TakeRow* row = FindTake(gameCode);
    if (!row) return std::nullopt;
    return std::string(row->scene);
}

std::optional<TakeGameSettings> GameScenes::TakeSettings(std::string_view gameCode) {
    const TakeRow* row = FindTake(gameCode);
    if (!row) return std::nullopt;
    return row->settings();
}

std::optional<std::string> GameScenes::SmartScene(std::string_view gameCode, std::string_view gameName) {
    if (gameCode == kSharedTimerCode) {
        for (std::string_view name : kSharedTimerGames)
            if (name == gameName) return std::string(name);
        return std::nullopt;
    }
    for (const auto& [code, scene] : kSmartRows)
        if (code == gameCode) return std::string(scene);
    return std::nullopt;
}
