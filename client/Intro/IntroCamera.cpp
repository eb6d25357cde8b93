// Distance to scale.
#include "IntroCamera.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

void IntroCamera::SetPosition(CameraPosition position) {
    position_ = position;
    // A camera at or behind the picture would divide by nothing; it is held just in front of it.
    float distance = std::max(-position.z, 0.01f);
    float scale = focusDistance / distance;
    auto& rect = platform::RectOf(GetObject());
    rect.SetLocalScale({scale, scale});
    rect.SetAnchoredPosition({-position.x * scale, -position.y * scale});
}
