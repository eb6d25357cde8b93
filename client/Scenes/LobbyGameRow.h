// The lobby's paged game row: a masked scroll view whose row takes the game buttons, the padding by the
// number shown, and the two paging arrows with their nudge. The paging is off until more buttons are shown
// than fit.
#pragma once

#include "Shell/LobbyLayout.h"
#include "Shell/LobbyScroll.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

namespace scenes {

struct GameRowParts {
    platform::Object* view = nullptr;     // shown and hidden as the lobby's content
    platform::Object* content = nullptr;  // the game buttons go here
    platform::ScrollRect* scroll = nullptr;
    LobbyScroll* paging = nullptr;
    LobbyLayout* layout = nullptr;
    platform::Object* leftArrow = nullptr;
    platform::Object* rightArrow = nullptr;
};

// Four tiles of `tileWidth` fill the view exactly with the row's padding and spacing.
struct GameRowDef {
    platform::Vec2 viewSize{1076, 240};
    platform::Vec2 position;
    float spacing = 84;
};

GameRowParts BuildGameRow(platform::Object* canvas, const GameRowDef& def);

}  // namespace scenes
