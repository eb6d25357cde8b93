// The view, the row inside it and the arrows beside it.
#include "client/Scenes/LobbyGameRow.h"

#include "LobbyArrowAnimation.h"
#include "LobbyArrowAnimation1.h"
#include "RowWidthFitter.h"
#include "client/Art/LobbyArt.h"
#include "client/Scenes/Style.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFactory.h"

namespace scenes {

using namespace platform;

namespace {

// Nudge is named by the caller and Paging is deduced from the pointer. The two paging classes need
// no common base: ScrollLeft and ScrollRight with these names are enough, and Nudge must have an
// isRightArrow field.
template <class Nudge, class Paging>
Object* BuildArrow(Object* canvas, const char* name, bool right, Vec2 position, Paging* paging) {
    ui::ButtonDef def;
    def.sprite = art::Chevron(64, right, style::kAccent);
    Button* button = ui::CreateButton(canvas, name, {64, 64}, position, def);
    button->AddClickListener(*paging, [paging, right](Button&) {
        if (right)
            paging->ScrollRight();
        else
            paging->ScrollLeft();
    });
    button->GetObject().AddComponent<Nudge>()->isRightArrow = right;
    // Built hidden, and nothing in this builder shows it. The arrow is a child of the canvas
    // rather than of the view, so hiding the view does not hide it too.
    button->GetObject().SetActive(false);
    return &button->GetObject();
}

template <class Nudge, class Paging>
void BuildArrows(Object* canvas, const GameRowDef& def, Paging* paging, GameRowParts& parts) {
    // With the default view, 1076 / 2 + 52 = 590. An arrow is 64 wide, so its inner edge is at
    // 558, which leaves 20 units between it and the view's edge at 538.
    const float arrowX = def.viewSize.x / 2 + 52;
    parts.leftArrow =
        BuildArrow<Nudge>(canvas, "LeftArrow", false, {def.position.x - arrowX, def.position.y}, paging);
    parts.rightArrow =
        BuildArrow<Nudge>(canvas, "RightArrow", true, {def.position.x + arrowX, def.position.y}, paging);
    paging->leftArrow = parts.leftArrow;
    paging->rightArrow = parts.rightArrow;
}

// Steps of most of a viewport; the buttons a little larger in the middle than at the edges.
void BuildCentreZoomPaging(Object* canvas, const GameRowDef& def, GameRowParts& parts) {
    // This branch leaves parts.paging null; pagingNew and zoom are set instead.
    parts.pagingNew = parts.view->AddComponent<LobbyScrollNew>();
    parts.pagingNew->scrollRect = parts.scroll;
    BuildArrows<LobbyArrowAnimation1>(canvas, def, parts.pagingNew, parts);
    parts.zoom = parts.view->AddComponent<CenterZoomEffect>();
    parts.zoom->scrollRect = parts.scroll;
    parts.zoom->viewport = &RectOf(*parts.view);
    parts.zoom->minScale = 0.85f;  // a button stays readable at the edges and inside the row's height
    parts.zoom->maxScale = 1.05f;
    // Half the view's width, 538 by default, is the distance from the view's centre to either side
    // edge.
    parts.zoom->zoomDistance = def.viewSize.x / 2;
}

}  // namespace

// Exactly one of paging and pagingNew is set in the result, so callers must check before using
// either. The row comes back empty, and so does the zoom's item list: whoever adds buttons must
// add them to both.
GameRowParts BuildGameRow(Object* canvas, const GameRowDef& def) {
    GameRowParts parts;
    parts.view = ui::CreateElement(canvas, "LobbyContent", def.viewSize, def.position);
    parts.view->AddComponent<RectMask>();
    parts.scroll = parts.view->AddComponent<ScrollRect>();
    parts.scroll->SetVertical(false);

    parts.content = ui::CreateElement(parts.view, "Row", def.viewSize);
    auto& row = RectOf(*parts.content);
    // Both horizontal anchors sit on the view's left edge, so the size delta's x is the row's real
    // width, while y = 0 keeps the view's full height. With the pivot on the left too, a wider row
    // grows to the right and its first button stays in place.
    row.SetAnchors({0, 0}, {0, 1});
    row.SetPivot({0, 0.5f});
    row.SetSizeDelta({def.viewSize.x, 0});
    row.SetAnchoredPosition({0, 0});
    auto* layout = parts.content->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(def.spacing);
    layout->SetChildAlignment(TextAnchor::MiddleLeft);
    // With four tiles 196 wide, 4 * 196 + 3 * 84 + 2 * 20 = 1076, the default view's width. Change
    // the padding, spacing, tile or view width together.
    layout->SetPadding({20, 20, 0, 0});
    auto* fitter = parts.content->AddComponent<RowWidthFitter>();
    fitter->layout = layout;
    fitter->viewport = &RectOf(*parts.view);
    parts.scroll->SetContent(&row);

    if (def.paging == RowPaging::Viewport) {
        // On the view, so it starts (and counts the shown buttons) when the lobby first shows its content.
        parts.paging = parts.view->AddComponent<LobbyScroll>();
        parts.paging->scrollRect = parts.scroll;
        parts.paging->SetEnabled(false);
        BuildArrows<LobbyArrowAnimation>(canvas, def, parts.paging, parts);
    } else {
        BuildCentreZoomPaging(canvas, def, parts);
    }

    parts.layout = parts.view->AddComponent<LobbyLayout>();
    // Null under CentreZoom, where no LobbyScroll is made.
    parts.layout->scrollLobbyManager = parts.paging;
    parts.layout->layoutGroup = layout;
    parts.layout->content = &row;
    return parts;
}

}  // namespace scenes
