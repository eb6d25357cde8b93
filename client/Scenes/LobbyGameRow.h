// The lobby's paged game row: a masked scroll view whose row takes the game buttons, the padding by the
// number shown, and the two paging arrows with their nudge. Two pagings, a scene setting: by whole
// viewports (off until more buttons are shown than fit), or by most of a viewport with the other nudge and
// the buttons growing towards the row's middle.
#pragma once

#include "CenterZoomEffect.h"
#include "LobbyLayout.h"
#include "LobbyScroll.h"
#include "LobbyScrollNew.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollRect.h"

namespace scenes {

enum class RowPaging { Viewport, CentreZoom };

struct GameRowParts {
    platform::Object* view = nullptr;     // shown and hidden as the lobby's content
    platform::Object* content = nullptr;  // the game buttons go here
    platform::ScrollRect* scroll = nullptr;
    LobbyScroll* paging = nullptr;        // by viewports
    LobbyScrollNew* pagingNew = nullptr;  // by steps, with the centre zoom
    CenterZoomEffect* zoom = nullptr;     // its items are the buttons, once they are in the row
    LobbyLayout* layout = nullptr;
    platform::Object* leftArrow = nullptr;
    platform::Object* rightArrow = nullptr;
};

// Four tiles of `tileWidth` fill the view exactly with the row's padding and spacing.
struct GameRowDef {
    platform::Vec2 viewSize{1076, 240};
    platform::Vec2 position;
    float spacing = 84;
    RowPaging paging = RowPaging::Viewport;
};

GameRowParts BuildGameRow(platform::Object* canvas, const GameRowDef& def);

}  // namespace scenes
