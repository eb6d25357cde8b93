// Registration of a graphic with its rectangle.
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::Rect() const {
    return RectOf(GetObject());
}

void Graphic::Awake() {
    RectOf(GetObject()).UiSiblings().graphic = this;
}

}  // namespace platform
