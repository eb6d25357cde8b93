// The lobby's side menu: slides in from the right over a blocker that takes the touches behind it, and
// closes (and clears) the password window first so the two never show together.
#pragma once

#include "Shell/passwordChanger.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class lobbySubmenu : public platform::Component {
public:
    // Where the menu starts its slide, off the right edge.
    static constexpr float kSlideFromX = 260;
    static constexpr double kSlideSeconds = 0.2;

    // Scene settings.
    platform::Ref<platform::Object> subMenuBlocker;
    platform::Ref<platform::Object> subMenu;
    platform::Ref<platform::RectTransform> subMenuTransform;
    platform::Ref<platform::Object> passwordWindow;
    platform::Ref<passwordChanger> passwordChangerClass;

    platform::Vec2 subMenuPos;  // the menu's resting place, remembered at start

    void showLobbySubMenu();
    void hideLobbySubMenu();

protected:
    void Start() override;
};
