// The scene table: names as the client loads them.
#include "client/Scenes/ClientScenes.h"

#include "client/Scenes/AmericanFunRltScene.h"
#include "client/Scenes/AndarBaharScene.h"
#include "client/Scenes/BrownRouletteScene.h"
#include "client/Scenes/ChaseLightScene.h"
#include "client/Scenes/IntroScene.h"
#include "client/Scenes/LoadingScene.h"
#include "client/Scenes/LobbyScene.h"
#include "client/Scenes/LoginScene.h"
#include "client/Scenes/PlinkoScene.h"
#include "client/Scenes/Zadu2VadUdoScene.h"
#include "client/Scenes/ZedUruzedarEuropeanScene.h"
#include "platform/core/SceneManager.h"
#include "platform/net/TlsTrust.h"

namespace scenes {

void RegisterClientScenes(platform::SceneManager& scenes, const ClientSettings& settings) {
    platform::TlsTrust::UseFile(settings.trustedCertificates);
    scenes.Register("Intro", [](platform::Scene& s) { BuildIntroScene(s); });
    scenes.Register("Loading", [settings](platform::Scene& s) { BuildLoadingScene(s, settings); });
    scenes.Register("Login", BuildLoginScene);
    const RowPaging paging = settings.lobbyCentreZoom ? RowPaging::CentreZoom : RowPaging::Viewport;
    scenes.Register("Lobby", [paging](platform::Scene& s) { BuildLobbySceneWithPaging(s, paging); });
    scenes.Register("Plinko", BuildPlinkoScene);
    scenes.Register("AmericanFunRlt", BuildAmericanFunRltScene);
    scenes.Register("ZedUruzedarEuropean", BuildZedUruzedarEuropeanScene);
    scenes.Register("AndarBahar",
                    [socket = SocketSceneSettings{settings.socketHost, settings.andarBaharPort}](
                        platform::Scene& s) { BuildAndarBaharScene(s, socket); });
    scenes.Register("DizirAviro", BuildDizirAviroScene);
    scenes.Register("Zereduza", BuildZereduzaScene);
    scenes.Register("BrownRoulette", BuildBrownRouletteScene);
    scenes.Register("Zadu2VadUdo", BuildZadu2VadUdoScene);
}

}  // namespace scenes
