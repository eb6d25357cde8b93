// The wheel's numbers lie clockwise from the top, number n at 36 n degrees, so the spinner's rotation of
// 36 n puts n under the pointer.
#include "client/Scenes/VeradiverSceneParts.h"

#include "client/Art/ChaseLightArt.h"
#include "client/Art/TenNumberWheelArt.h"
#include "platform/ui/FrameAnimation.h"
#include "platform/ui/UiFactory.h"

namespace scenes::veradiver {

using namespace platform;

WheelView BuildWheel(Object* canvas, const WheelDef& def) {
    WheelView view;
    view.holder = ui::CreateElement(canvas, "WheelGroup", {def.diameter, def.diameter}, def.at);
    // The ring is 20 wider than the disc and 10 thick, so its inner edge meets the disc's edge:
    // for a diameter of 440 it runs from radius 220 to 230.
    const int rim = static_cast<int>(def.diameter) + 20;
    ui::CreateImage(view.holder, "Rim", {def.diameter + 20, def.diameter + 20}, {},
                    SpriteShapes::Ring(rim, 10, def.rim))
        ->SetRaycastTarget(false);
    Image* disc = ui::CreateImage(view.holder, "Wheel", {def.diameter, def.diameter}, {},
                                  art::TenNumberWheelDisc(static_cast<int>(def.diameter)));
    disc->SetRaycastTarget(false);
    // The labels are children of the disc and turn with it. For a diameter of 440 their radius is
    // 167.2, well inside the edge at 220.
    art::AddTenNumberLabels(&disc->GetObject(), def.diameter * 0.38f, 36);
    view.disc = &disc->GetObject();
    // This is the pointer's centre. For a diameter of 440 it is 226 up, so the 46 high pointer
    // spans 203 to 249, crossing the rim and reaching 17 into the disc.
    view.pointerAt = {0, def.diameter / 2 + 6};
    return view;
}

// Hung on the holder and not on the disc, so the pointer stands still while the spinner turns the
// disc.
void BuildPointer(const WheelView& wheel) {
    ui::CreateImage(wheel.holder, "Pointer", {34, 46}, wheel.pointerAt,
                    SpriteShapes::RoundedRect(34, 46, 8, style::kText, 3, style::kBlack))
        ->SetRaycastTarget(false);
}

// Both pictures have the same size and centre, so the final one covers the running one's place; it
// is made second and so draws over it. Neither takes touches.
void FillBonusPicture(VeradiverBonusAnim& anim) {
    Image* running = ui::CreateImage(&anim.GetObject(), "BonusAnim", {110, 110}, {});
    running->SetRaycastTarget(false);
    anim.bonusAnimImg = &running->GetObject();
    anim.bonusAnimator =
        running->GetObject().AddComponent<FrameAnimation>(art::BonusBadges(110, 10), 10.0f, true);
    anim.bonusImgs = art::TenNumberBonusPictures(110);
    anim.finalBonus = ui::CreateImage(&anim.GetObject(), "FinalBonus", {110, 110}, {});
    anim.finalBonus->SetRaycastTarget(false);
}

std::vector<PositionView> BuildPositionImages(Object* canvas, const PositionsDef& def) {
    std::vector<PositionView> views;
    for (int n = 0; n < 10; ++n) {
        // Numbers 0 to 4 fill the upper row and 5 to 9 the lower. Subtracting 2 centres each row
        // on def.at.x: with a step of 124, number 0 lies 248 to the left, and number 7 lies in the
        // middle, 124 down.
        const Vec2 at{def.at.x + (static_cast<float>(n % 5) - 2) * def.step,
                      def.at.y - (n < 5 ? 0.0f : def.step)};
        PositionView view;
        view.image = ui::CreateImage(canvas, "Bet" + std::to_string(n), {def.size, def.size}, at, def.face);
        view.image->GetObject().AddComponent<Button>();
        // It reaches 8 beyond the position on each side and lies over it, so it must let touches
        // through to the button below.
        view.highlight = ui::CreateImage(&view.image->GetObject(), "Highlight",
                                         {def.size + 16, def.size + 16}, {}, def.highlight);
        view.highlight->SetRaycastTarget(false);
        // BuildPositions finds this label and the next by the names "Number" and "Stake" and uses
        // the results unchecked, so a renamed label must be renamed there too.
        ui::CreateText(&view.image->GetObject(), "Number", "", 44, {def.size, 56}, {0, 12}, def.numberColour)
            ->SetBold(true);
        ui::CreateText(&view.image->GetObject(), "Stake", "", style::kBodySize, {def.size, 28}, {0, -34},
                       def.stakeColour)
            ->SetBold(true);
        views.push_back(view);
    }
    return views;
}

void BuildButtons(Object* canvas, TakeGameController& game, Vec2 rowMiddle, Vec2 size, bool doubleUp) {
    // Four places 150 apart, centred on the row: slots 0 to 3 lie at -225, -75, 75 and 225 from
    // the middle. A button wider than 150 would overlap its neighbour.
    const auto slot = [rowMiddle](float k) { return Vec2{rowMiddle.x + (k - 1.5f) * 150, rowMiddle.y}; };
    roulette::ControlsDef def{.size = size,
                              .bet = slot(2),
                              .prev = slot(2),
                              .clear = slot(0),
                              .take = slot(3),
                              .zoomLabel = "Zoom"};
    // The second place holds one control or the other. Only the chosen one is given a position;
    // the other keeps the default from ControlsDef.
    if (doubleUp) {
        def.doubleUp = slot(1);
    } else {
        def.cancel = slot(1);
    }
    roulette::BuildControls(canvas, game, def);
    // Runs after BuildControls has filled in ZoomButton. The button is hidden first because the
    // next line drops the reference used to reach it.
    game.ZoomButton->GetObject().SetActive(false);  // the games have no zoom
    game.ZoomButton = {};
}

// Offsets suit the 64 high cell of BuildHistory: the label spans -30 to -10, just inside the
// bottom edge at -32, and the number moves up 8 to make room.
Text* AddBonusLabel(const roulette::HistoryCell& cell) {
    RectOf(cell.number->GetObject()).SetAnchoredPosition({0, 8});
    Text* bonus = ui::CreateText(&cell.box->GetObject(), "Bonus", "", style::kSmallSize, {64, 20}, {0, -20},
                                 style::kAccent);
    bonus->SetBold(true);
    return bonus;
}

}  // namespace scenes::veradiver
