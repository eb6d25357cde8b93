// The network error panel: a shade over the scene, its words and the way back.
#include "client/Scenes/SocketSceneParts.h"

#include "client/Scenes/RouletteSceneParts.h"
#include "client/Scenes/Style.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

// Call this after the scene's other canvas children are built, so the shade is drawn over them.
void BuildNetworkError(Object* canvas, SocketGameController& game) {
    Image* error = ui::CreateImage(canvas, "NetworkError", style::kReference, {}, nullptr, style::kShade);
    Image* box = ui::CreateImage(&error->GetObject(), "Box", {560, 240}, {},
                                 SpriteShapes::RoundedRect(560, 240, 20, style::kPanel, 3, style::kDanger));
    ui::CreateText(&box->GetObject(), "Text", "Connection to the table lost", style::kHeadingSize, {520, 50},
                   {0, 50}, style::kText);
    Button* back = roulette::BuildControl(&box->GetObject(), "LobbyButton", "Back to lobby", {0, -50},
                                          style::kButton, {240, 60});
    // The lambda keeps the controller by reference, so the controller must live as long as the
    // button can be pressed.
    back->AddClickListener(game, [&game](Button&) { game.closeThisGame(); });
    // The controller gets the shade, not the box. The box, its text and the button are all below
    // it, so switching this one object switches the whole panel.
    game.networkErrorMsg = &error->GetObject();
}

}  // namespace scenes
