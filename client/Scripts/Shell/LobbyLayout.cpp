// Counting the shown buttons and applying the padding table.
#include "Shell/LobbyLayout.h"

#include "Shell/LobbyRowRules.h"
#include "platform/core/Object.h"

// Counts the content's active children and pads the row by that number, so it has to run after
// buttons are shown or hidden.
void LobbyLayout::UpdatePadding() {
    int shown = 0;
    if (content)
        for (platform::Object* child : content->GetObject().Children())
            if (child->ActiveSelf()) ++shown;
    RowPadding padding = LobbyRowRules::PaddingFor(shown, defaultLeftpad);
    if (padding.paging && scrollLobbyManager) scrollLobbyManager->SetEnabled(true);
    if (!layoutGroup) return;
    // Starts from the current padding so that the other sides keep their values.
    platform::Padding current = layoutGroup->GetPadding();
    current.left = padding.left;
    layoutGroup->SetPadding(current);
    layoutGroup->RebuildNow();
}
