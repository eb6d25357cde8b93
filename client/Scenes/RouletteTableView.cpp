// The felt is drawn first, the straight-up spots over it and the inside bets on top, so a touch on an
// edge between cells finds the bet on that edge before the cell under it.
#include "client/Scenes/RouletteTableView.h"

#include <string>

#include "Roulette/RouletteColours.h"
#include "Roulette/RouletteTableBuilder.h"
#include "client/Art/ChipArt.h"
#include "client/Scenes/Style.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteShapes.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

constexpr Color kGold = Color::FromBytes(250, 204, 64);

// Turns table units into pixels about the middle of the whole table, which becomes the origin.
// With a cell of {50, 60} and bounds centred on (7, 2.5), a rectangle centred on (8.5, 2.5) lands
// at (75, 0). Neither axis is flipped.
struct Placer {
    Vec2 cell;
    TableRect bounds;
    Vec2 Centre(const TableRect& r) const {
        return {(r.CentreX() - bounds.CentreX()) * cell.x, (r.CentreY() - bounds.CentreY()) * cell.y};
    }
    Vec2 Size(const TableRect& r) const { return {r.width * cell.x, r.height * cell.y}; }
};

// For pictures that are only looked at: they let touches through, so that a spot's own invisible
// image is what gets hit.
Image* Flat(Object* parent, std::string name, Vec2 size, Vec2 at, SpritePtr sprite, Color colour = {}) {
    Image* image = ui::CreateImage(parent, std::move(name), size, at, std::move(sprite), colour);
    image->SetRaycastTarget(false);
    return image;
}

Text* Label(Object* parent, std::string text, float size, Vec2 box, Vec2 at, Color colour = style::kText) {
    Text* label = ui::CreateText(parent, "Label", std::move(text), size, box, at, colour);
    label->SetBold(true);
    return label;
}

Color CellColour(int number) {
    switch (RouletteColours::Of(number)) {
        case RouletteColour::Red:
            return style::kRed;
        case RouletteColour::Black:
            return style::kBlack;
        default:
            return style::kGreen;
    }
}

SpritePtr CellSprite(Vec2 size, Color fill) {
    return SpriteShapes::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 4, fill, 2,
                                     style::kFeltLine);
}

// What an outside box reads: the column's "2 to 1", the twelve's ordinal, else the spot's own name.
std::string BoxText(const RoulettePosition& p, int twelve) {
    if (p.type == "Columns") return "2 to 1";
    if (p.type == "Twelves") return twelve == 0 ? "1st 12" : twelve == 1 ? "2nd 12" : "3rd 12";
    return p.name;
}

// The colour goes by the spot's name, so the table must call these two exactly "Red" and "Black";
// other boxes blend into the felt.
Color BoxColour(const RoulettePosition& p) {
    if (p.name == "Red") return style::kRed;
    if (p.name == "Black") return style::kBlack;
    return style::kFelt;
}

// Draws only the look of the table; BuildSpot adds what can be touched. It has to run before the
// spots are built, so that glows and chips lie over the cells.
void DrawFelt(Object* root, const RouletteTable& table, const RouletteTableLayout& layout, const Placer& at) {
    const TableRect bounds = layout.Bounds();
    // Leaves a margin of 8 round the table on each side.
    const Vec2 felt = at.Size(bounds) + Vec2{16, 16};
    Flat(root, "Felt", felt, {},
         SpriteShapes::RoundedRect(static_cast<int>(felt.x), static_cast<int>(felt.y), 10, style::kFelt, 3,
                                   style::kAccent));
    const float numberSize = at.cell.y * 0.36f;
    for (int n = 0; n < table.OutcomeCount(); ++n) {
        const TableRect cell = layout.CellOf(n);
        // An outcome with no width in the layout has no cell to draw.
        if (cell.width <= 0) continue;
        Image* image = Flat(root, "Cell " + std::to_string(n), at.Size(cell), at.Centre(cell),
                            CellSprite(at.Size(cell), CellColour(n)));
        Label(&image->GetObject(), RouletteTableBuilder::NumberText(n, layout.DoubleZero()), numberSize,
              at.Size(cell), {});
    }
    // Counts the twelves met so far, which picks the ordinal in BoxText. The table must therefore
    // list them from low to high; the count goes up only after the label is made, so the first one
    // reads "1st 12".
    int twelve = 0;
    for (size_t i = 0; i < table.PositionCount(); ++i) {
        // Places run parallel to the table's positions, so the same index serves both.
        const SpotPlace& place = layout.Places()[i];
        if (place.kind != SpotKind::Box) continue;
        const RoulettePosition& p = table.Position(i);
        Image* image = Flat(root, "Box " + p.name, at.Size(place.area), at.Centre(place.area),
                            CellSprite(at.Size(place.area), BoxColour(p)));
        Label(&image->GetObject(), BoxText(p, twelve), at.cell.y * 0.27f, at.Size(place.area), {});
        if (p.type == "Twelves") ++twelve;
    }
}

// The glow, ring and chip are children of the touch image, in that order, so the chip is drawn on
// top. All three start hidden, and AttachBetPosition passes them to the bet position.
RouletteSpotView BuildSpot(Object* root, const RoulettePosition& p, const SpotPlace& place,
                           const Placer& at) {
    RouletteSpotView view;
    const Vec2 size = at.Size(place.area);
    // Touchable but invisible: the felt under it shows the spot.
    Image* touch =
        ui::CreateImage(root, "Spot " + p.name, size, at.Centre(place.area), nullptr, Color{1, 1, 1, 0});
    view.spot = &touch->GetObject();
    view.spot->AddComponent<Button>();
    view.glow = &Flat(view.spot, "Glow", size, {}, nullptr, Color{1, 1, 1, 0.28f})->GetObject();
    view.glow->SetActive(false);
    // A corner spot takes its ring from the cell's width instead of its own area. With a cell of
    // {50, 60} that gives 25, while a spot filling the cell gets 0.9 of its shorter side, 45.
    const float markerSize =
        place.kind == SpotKind::Corner ? at.cell.x * 0.5f : std::min(size.x, size.y) * 0.9f;
    view.winMarker = &Flat(view.spot, "WinMarker", {markerSize, markerSize}, {},
                           SpriteShapes::Ring(static_cast<int>(markerSize), 4, kGold))
                          ->GetObject();
    view.winMarker->SetActive(false);
    // The chip is sized from the cell, not the spot, so a wide box gets the same chip as a number:
    // 26 for a cell 50 wide, and about 23 on a corner.
    const float chip = at.cell.x * (place.kind == SpotKind::Corner ? 0.46f : 0.52f);
    Image* coin = Flat(view.spot, "Coin", {chip, chip}, {},
                       art::ChipSprite(static_cast<int>(chip), art::ChipColour(10)));
    view.coin = &coin->GetObject();
    // The stake's text hides with the chip it belongs to. Its box is 1.4 times as wide as the chip
    // to leave room for longer figures.
    view.valTxt = Label(view.coin, "", chip * 0.4f, {chip * 1.4f, chip}, {});
    view.coin->SetActive(false);
    return view;
}

}  // namespace

// The layout is worked out once, and the same Placer serves the felt and the spots, which keeps
// the touch areas exactly over the drawn cells.
RouletteTableView RouletteTableView::Build(Object* parent, const RouletteTable& table,
                                           const RouletteTableViewDef& def) {
    const RouletteTableLayout layout(table);
    const Placer at{def.cell, layout.Bounds()};
    RouletteTableView view;
    view.root = ui::CreateElement(parent, "Table", at.Size(layout.Bounds()), def.position);
    DrawFelt(view.root, table, layout, at);
    // Sized up front because the passes below fill the list out of order. Spot i must stay at
    // index i, since AttachBetPosition pairs it with `table.Position(i)`.
    view.spots.resize(table.PositionCount());
    // Cells and boxes first, the inside bets over them.
    for (SpotKind pass : {SpotKind::Cell, SpotKind::Box, SpotKind::Corner}) {
        // Each pass walks the whole table and builds one kind. A single walk in table order could
        // put a later cell over an inside bet and take its touches.
        for (size_t i = 0; i < table.PositionCount(); ++i) {
            if (layout.Places()[i].kind == pass)
                view.spots[i] = BuildSpot(view.root, table.Position(i), layout.Places()[i], at);
        }
    }
    return view;
}

}  // namespace scenes
