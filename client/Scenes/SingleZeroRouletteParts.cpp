// The single-zero scenes' shared pieces.
#include "client/Scenes/SingleZeroRouletteParts.h"

namespace scenes::singlezero {

using namespace platform;

// Keeps the order of kStakeChips, so index 3 is the picture for 50. BuildTable gives each position
// one of these lists as its dispCoin, in a smaller or larger size.
std::vector<SpritePtr> StakeChipSprites(int diameter) {
    std::vector<SpritePtr> sprites;
    for (int value : kStakeChips) sprites.push_back(art::ChipSprite(diameter, art::ChipColour(value)));
    return sprites;
}

// The component sits on its own "History" child, but the caption and the cells are children of the
// canvas. Hiding the component's object therefore leaves them on screen.
RouletteHistoryManager* BuildHistory(Object* canvas, const HistoryPlace& place) {
    auto* history = canvas->CreateChild("History")->AddComponent<RouletteHistoryManager>();
    ui::CreateText(canvas, "HistoryCaption", "Last 12", style::kSmallSize, {120, 22},
                   {place.x, place.top + 26}, style::kMutedText);
    const std::array<Color, 3> colours{style::kBlack, style::kGreen, style::kRed};
    // Must follow the same order as the colours above, since one index picks both: black on the
    // left, green in the middle, red on the right.
    std::array<std::vector<Ref<Text>>*, 3> columns{&history->BlackHistory, &history->GreenHistory,
                                                   &history->RedHistory};
    for (size_t c = 0; c < 3; ++c) {
        for (size_t row = 0; row < RouletteHistoryManager::kRows; ++row) {
            // Subtracting 1 puts the green column on place.x; the cast comes first because an
            // unsigned 0 - 1 would wrap. With a cell of 26 the columns are 30 apart and the rows
            // 29, so the black cell of row 2 lies at x - 30, top - 58.
            const Vec2 at{place.x + (static_cast<float>(c) - 1) * (place.cell + 4),
                          place.top - static_cast<float>(row) * (place.cell + 3)};
            Image* cell = ui::CreateImage(
                canvas, "History" + std::to_string(c) + "-" + std::to_string(row), {place.cell, place.cell},
                at, SpriteShapes::RoundedRect(26, 26, 5, colours[c], 1, style::kFeltLine));
            Text* number = ui::CreateText(&cell->GetObject(), "Number", "", 14, {place.cell, place.cell}, {},
                                          style::kText);
            number->SetBold(true);
            // Rows are added from the top down, so an index in a column's list is also its row on
            // screen.
            columns[c]->push_back(number);
        }
    }
    return history;
}

popupMessage* BuildPopup(Object* canvas, Vec2 at) {
    auto* popup = canvas->CreateChild("Popup")->AddComponent<popupMessage>();
    // The six colours and the six captions are listed in the same order, "BET ACCEPTED" with the
    // success colour and "NO MORE BETS" with the danger colour, so a change to one list needs the
    // same change in the other.
    roulette::BuildPictureMessage(
        canvas, *popup, at,
        {style::kButton, style::kSuccess, style::kAccent, style::kDanger, style::kPanel, style::kDanger},
        {"PLACE YOUR BETS", "BET ACCEPTED", "LAST CALL", "NO MORE BETS", "PLEASE WAIT", "MINIMUM BET IS 2"});
    return popup;
}

Object* BuildCoinFly(Object* canvas, Vec2 at) {
    Object* fly = ui::CreateElement(canvas, "CoinFly", {300, 300}, at);
    auto* anim = fly->AddComponent<rouletteCoinFlyAnim>();
    // The x offsets run from -105 to 105, centred on the element, and the heights cycle through
    // -60, -48 and -36. The modulus 7 is the length of kStakeChips and must change with it; the
    // eighth coin wraps round to the chip of 1 and lands at 105, -48.
    for (int i = 0; i < 8; ++i) {
        Image* coin =
            ui::CreateImage(fly, "Coin" + std::to_string(i), {34, 34},
                            {-105 + 30 * static_cast<float>(i), -60 + 12 * static_cast<float>(i % 3)},
                            art::ChipSprite(34, art::ChipColour(kStakeChips[i % 7])));
        // The coins lie over the table, so touches have to pass through them to the betting spots.
        coin->SetRaycastTarget(false);
        anim->coins.push_back(coin);
    }
    return fly;
}

Object* BuildRulesPanel(Object* canvas, const std::vector<std::string>& lines, Button** close) {
    Image* panel =
        ui::CreateImage(canvas, "Rules", {760, 470}, {0, 20},
                        SpriteShapes::RoundedRect(760, 470, 20, style::kPanel, 3, style::kPanelBorder));
    // Lines are 38 apart from 170 downwards and 30 high. The ninth ends at -149, above the Close
    // button's top edge at -174; a tenth would reach down to -187 and run into it. `close` is
    // written without a check, so it must not be null.
    for (size_t i = 0; i < lines.size(); ++i)
        ui::CreateText(&panel->GetObject(), "Line" + std::to_string(i), lines[i], style::kSmallSize + 2,
                       {720, 30}, {0, 170 - 38 * static_cast<float>(i)}, style::kText);
    *close =
        roulette::BuildControl(&panel->GetObject(), "Close", "Close", {0, -200}, style::kButton, {140, 52});
    return &panel->GetObject();
}

WheelViews BuildWheelAndRing(Object* canvas, const WheelDef& def) {
    WheelViews v;
    v.group = ui::CreateElement(canvas, "WheelGroup", {420, 420}, def.position);
    // Scaling the group carries everything inside it along, so lengths such as ballRadius are in
    // unscaled group units: 130 shows as 101.4 on the canvas at the default 0.78.
    RectOf(*v.group).SetLocalScale({def.scale, def.scale});
    Object* tilt = ui::CreateElement(v.group, "Tilt", {420, 420});
    v.tilt = roulette::RectPtr(tilt);
    // Solved backwards from the ball: half this diameter times kWheelPocketRadius gives ballRadius
    // again, so the ball's circle runs through the pockets whatever radius the scene picks.
    const float diameter = 2 * def.ballRadius / art::kWheelPocketRadius;
    v.disc = roulette::BuildWheelDisc(
        tilt, {.wheelOrder = def.wheelOrder, .diameter = diameter, .doubleZero = false}, 22, def.ballRadius);
    // The flat ring: the numbers turned with it and a marker ball over the top number at rest.
    v.ringHolder =
        ui::CreateElement(canvas, "RoundWheel", {def.ringDiameter, def.ringDiameter}, def.ringPosition);
    Object* ring = art::BuildRouletteWheel(
        v.ringHolder, {.wheelOrder = def.wheelOrder, .diameter = def.ringDiameter, .doubleZero = false});
    v.ring = roulette::RectPtr(ring);
    // A child of the holder and not of the ring, so it stays at the top while the numbers turn
    // beneath it. It sits at 70% of the ring's radius, 52.5 above the centre for the default
    // diameter of 150.
    Image* marker = ui::CreateImage(v.ringHolder, "WinBall", {14, 14}, {0, def.ringDiameter * 0.5f * 0.7f},
                                    art::RouletteBall(14));
    v.ringBall = &marker->GetObject();
    return v;
}

}  // namespace scenes::singlezero
