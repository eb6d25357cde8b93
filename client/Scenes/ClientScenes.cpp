// The scene table: the shell's scenes and the game scenes, each game's by the scene name its catalogue row
// gives. A game row marked built needs its builder here, and a builder here needs a row marked built.
#include "client/Scenes/ClientScenes.h"

#include <string_view>

#include "Shell/GameCatalogue.h"
#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/AndarBaharScene.h"
#include "client/Scenes/BlueRouletteScene.h"
#include "client/Scenes/BrownRouletteScene.h"
#include "client/Scenes/ChaseLightScene.h"
#include "client/Scenes/GreenVeradiverScene.h"
#include "client/Scenes/IntroScene.h"
#include "client/Scenes/LoadingScene.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/LoginScene.h"
#include "client/Scenes/PlinkoScene.h"
#include "client/Scenes/RoruzoZadScene.h"
#include "client/Scenes/YellowVeradiverScene.h"
#include "client/Scenes/Zadu2VadUdoScene.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/TlsTrust.h"

namespace scenes {
namespace {

using GameSceneBuilder = void (*)(platform::Scene&, const ClientSettings&);

// Maps scene names to the functions that build them and registers them with the scene manager,
// which calls a builder when its scene is wanted. The shell's scenes and Plinko are registered
// directly; the other games go through a table matched against the catalogue by scene name. The
// match is checked both ways, and a mismatch is logged without stopping the rest. Builders share
// one signature, so the table can hold plain function pointers, and those with no use for the
// settings ignore them. Certificates are set before the first registration.
struct GameScene {
    std::string_view scene;
    GameSceneBuilder build;
};

// A game's scene builder, by the scene name of its catalogue row.
constexpr GameScene kGameScenes[] = {
    {"AmericanFunRlt", [](platform::Scene& s, const ClientSettings&) { BuildAmericanFunRltScene(s); }},
    {"ZedUruzedarEuropean",
     [](platform::Scene& s, const ClientSettings&) { BuildZedUruzedarEuropeanScene(s); }},
    {"RoruzoZad", [](platform::Scene& s, const ClientSettings&) { BuildRoruzoZadScene(s); }},
    {"DizirAviro", [](platform::Scene& s, const ClientSettings&) { BuildDizirAviroScene(s); }},
    {"Zereduza", [](platform::Scene& s, const ClientSettings&) { BuildZereduzaScene(s); }},
    {"BrownRoulette", [](platform::Scene& s, const ClientSettings&) { BuildBrownRouletteScene(s); }},
    {"Zadu2VadUdo", [](platform::Scene& s, const ClientSettings&) { BuildZadu2VadUdoScene(s); }},
    {"YellowVeradiver", [](platform::Scene& s, const ClientSettings&) { BuildYellowVeradiverScene(s); }},
    {"GreenVeradiver", [](platform::Scene& s, const ClientSettings&) { BuildGreenVeradiverScene(s); }},
    {"AndarBahar",
     [](platform::Scene& s, const ClientSettings& settings) {
         BuildAndarBaharScene(s, SocketSceneSettings{settings.socketHost, settings.andarBaharPort});
     }},
    {"BlueRoulette",
     [](platform::Scene& s, const ClientSettings& settings) {
         // Blue and Green use one builder and differ here in the colourway and the port.
         BuildBlueRouletteScene(s, RouletteColourway::Blue,
                                SocketSceneSettings{settings.socketHost, settings.blueRoulettePort});
     }},
    {"GreenRoulette",
     [](platform::Scene& s, const ClientSettings& settings) {
         BuildBlueRouletteScene(s, RouletteColourway::Green,
                                SocketSceneSettings{settings.socketHost, settings.greenRoulettePort});
     }},
};

// Looks through the table from the start for an exact, case-sensitive match. The result is null
// for a name that is not in it, such as "Lobby", and the caller has to test for that.
GameSceneBuilder BuilderOf(std::string_view scene) {
    for (const GameScene& game : kGameScenes)
        if (game.scene == scene) return game.build;
    return nullptr;
}

// Works in two passes: the first registers the catalogue's built games, the second looks for table
// entries that no built row claimed. The second has to come last because it reads what the first
// registered.
void RegisterGameScenes(platform::SceneManager& scenes, const ClientSettings& settings) {
    for (const GameRow& game : GameCatalogue::Games().Rows()) {
        if (!game.built) continue;
        GameSceneBuilder build = BuilderOf(game.scene);
        if (!build) {
            platform::Log::Error("Scenes: the game " + game.code + " has no builder for its scene \"" +
                                 game.scene + "\"");
            // One game without a builder is logged and left out; the games after it are still
            // registered.
            continue;
        }
        // The builder runs later, when the scene is made, so the settings are captured by value. A
        // captured reference could outlive the caller's object.
        scenes.Register(game.scene, [build, settings](platform::Scene& s) { build(s, settings); });
    }
    // Catches the opposite mistake, a builder whose row is absent or not marked built. It logs the
    // name and registers nothing.
    for (const GameScene& game : kGameScenes)
        if (!scenes.IsRegistered(std::string(game.scene)))
            platform::Log::Error("Scenes: the builder of \"" + std::string(game.scene) +
                                 "\" has no built game in the catalogue");
}

}  // namespace

void RegisterClientScenes(platform::SceneManager& scenes, const ClientSettings& settings) {
    // Done first, so the certificates are in place before a scene can be built and open a
    // connection.
    platform::TlsTrust::UseFile(settings.trustedCertificates);
    scenes.Register("Intro", [](platform::Scene& s) { BuildIntroScene(s); });
    scenes.Register("Loading", [settings](platform::Scene& s) { BuildLoadingScene(s, settings); });
    scenes.Register("Login", BuildLoginScene);
    // The choice is made once, at registration, and the lambda keeps it; a later change to the
    // settings does not reach the lobby.
    const RowPaging paging = settings.lobbyCentreZoom ? RowPaging::CentreZoom : RowPaging::Viewport;
    scenes.Register("Lobby", [paging](platform::Scene& s) { BuildLobbySceneWithPaging(s, paging); });
    scenes.Register("Plinko", BuildPlinkoScene);
    RegisterGameScenes(scenes, settings);
}

}  // namespace scenes
