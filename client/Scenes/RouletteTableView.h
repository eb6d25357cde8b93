// Draws any roulette table on the felt: the numbered cells in their colours, the outside boxes with
// their labels, and one touch spot per betting position (in the table's position order) carrying the
// chip that shows its stake, its win marker and its glow. Shared by the roulette scenes; the game's
// scene puts its own bet-position component on each spot.
#pragma once

#include <vector>

#include "Roulette/RouletteTable.h"
#include "Roulette/RouletteTableLayout.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace scenes {

struct RouletteSpotView {
    platform::Object* spot = nullptr;       // the touch area, with a Button
    platform::Object* coin = nullptr;       // shown while the position holds a stake
    platform::Text* valTxt = nullptr;       // the stake on the chip
    platform::Object* winMarker = nullptr;  // hidden until the position's number wins
    platform::Object* glow = nullptr;       // hidden until the pointer rests on the spot
};

struct RouletteTableViewDef {
    platform::Vec2 cell{60, 60};  // one number cell on the canvas
    platform::Vec2 position;      // of the table's centre
};

struct RouletteTableView {
    platform::Object* root = nullptr;  // the whole table; move and scale this one
    std::vector<RouletteSpotView> spots;

    static RouletteTableView Build(platform::Object* parent, const RouletteTable& table,
                                   const RouletteTableViewDef& def);
};

}  // namespace scenes
