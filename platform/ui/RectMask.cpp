// Registration of a mask with its rectangle.
#include "platform/ui/RectMask.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RectMask::Awake() {
    RectOf(GetObject()).UiSiblings().mask = this;
}

}  // namespace platform
