// The game row's left padding by the number of buttons shown, so a short row sits centred and a long one
// pages; lays the row out again at once.
#pragma once

#include "Shell/LobbyScroll.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

class LobbyLayout : public platform::Component {
public:
    // Scene settings.
    platform::Ref<LobbyScroll> scrollLobbyManager;
    platform::Ref<platform::HorizontalLayoutGroup> layoutGroup;
    platform::Ref<platform::RectTransform> content;
    float defaultLeftpad = 20;

    void UpdatePadding();

protected:
    void Start() override { UpdatePadding(); }
};
