// Clips drawing and touches of everything under its object to its rectangle (axis-aligned in world
// space), as a scroll view's viewport needs.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class RectMask : public Cloneable<RectMask> {
protected:
    void Awake() override;
};

}  // namespace platform
