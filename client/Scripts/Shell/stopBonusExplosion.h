// Hides the bonus explosion when it is made and when its frame animation ends ("StopAnim").
#pragma once

#include "platform/core/Component.h"

class stopBonusExplosion : public platform::Component {
public:
    void StopAnim();

protected:
    // Hiding here rather than at the first frame: the object is first shown by the popup's opening, and
    // hiding it then would swallow that first explosion.
    void Awake() override;
};
