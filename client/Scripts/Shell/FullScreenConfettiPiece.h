// One falling piece of confetti: each frame it moves, waves, spins and fades as its motion says, and it
// destroys its object when its life is over.
#pragma once

#include "Shell/ConfettiMotion.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class FullScreenConfettiPiece : public platform::Component {
public:
    platform::Ref<platform::RectTransform> rect;
    platform::Ref<platform::Image> image;
    ConfettiMotion motion;

protected:
    void Update() override;
};
