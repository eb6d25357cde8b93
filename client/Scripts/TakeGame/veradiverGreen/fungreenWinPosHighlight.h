// The green game's win highlight, on each position's highlight object: its animation plays once when the
// object is shown and, at its end, hides the object again. The position hides it when the scene starts.
#pragma once

#include "platform/core/Component.h"

class fungreenWinPosHighlight : public platform::Component {
public:
    void StopHighlightAnim();

protected:
    void Awake() override;
};
