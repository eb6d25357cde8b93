// Layouts of the decorations.
#include "client/Scenes/Decorations.h"

#include "Shell/GlowPulse.h"
#include "Shell/SnowFall.h"
#include "Shell/UIFireworks.h"
#include "client/Art/LobbyArt.h"
#include "client/Scenes/Style.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

// Builds three decorations as plain image elements under a given parent and returns the root
// object of each, so the caller can show or hide it as a whole. The gold flow and the snow stretch
// over the parent, and their components do the moving. The images ignore touches, so controls
// beneath them still work.
Object* BuildGoldFlow(Object* parent) {
    Object* flow = ui::CreateElement(parent, "GoldFlow", style::kReference);
    ui::Stretch(RectOf(*flow));
    Image* glow = ui::CreateImage(flow, "Glow", {1366, 420}, {0, 80}, art::GoldGlow(342, 105));
    glow->SetRaycastTarget(false);
    glow->GetObject().AddComponent<GlowPulse>();
    // Added after the glow so that the fireworks draw over it.
    Object* sky = ui::CreateElement(flow, "Fireworks", style::kReference);
    ui::Stretch(RectOf(*sky));
    sky->AddComponent<UIFireworks>();
    return flow;
}

Object* BuildSnowFall(Object* parent) {
    Object* snow = ui::CreateElement(parent, "SnowEffect", style::kReference);
    ui::Stretch(RectOf(*snow));
    Image* flake = ui::CreateImage(snow, "FlakeTemplate", {48, 48}, {}, art::SnowFlake(48));
    flake->SetRaycastTarget(false);
    // The template stays hidden itself; it is there for the snowfall component to use as its
    // pattern.
    flake->GetObject().SetActive(false);
    snow->AddComponent<SnowFall>()->flakeTemplate = &flake->GetObject();
    return snow;
}

Object* BuildSeasonalCap(Object* parent, Vec2 position, float width) {
    // The picture is painted at whole pixels while the element keeps the exact width. The height
    // is five sixths of it: a cap 60 wide is 50 high.
    const int pixels = static_cast<int>(width);
    Image* cap =
        ui::CreateImage(parent, "XmasCap", {width, width * 5 / 6}, position, art::SeasonalCap(pixels));
    cap->SetRaycastTarget(false);
    return &cap->GetObject();
}

}  // namespace scenes
