// The back key in a chase-light game: leaves it as a failed request does (click, sounds stopped, lobby).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ChaseLightGame;

class ChaseEscape : public platform::Component {
public:
    platform::Ref<ChaseLightGame> game;

protected:
    void Update() override;
};
