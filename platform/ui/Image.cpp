// Image settings and the alpha hit test.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

// Does nothing without a sprite. Going through SetSize gives the pixel size even when the anchors
// stretch.
void Image::SetNativeSize() {
    if (sprite_)
        Rect().SetSize({static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())});
}

bool Image::AcceptsHit(Vec2 local, const platform::Rect& rect) const {
    if (alphaHitThreshold_ <= 0 || !sprite_ || rect.width <= 0 || rect.height <= 0) return true;
    // The rectangle's origin is its pivot, so its corner is taken off first: with x = -100 and
    // width 200, local x 50 gives u = 0.75.
    float u = (local.x - rect.x) / rect.width;
    float v = (local.y - rect.y) / rect.height;
    return sprite_->AlphaAtUv(u, v) >= alphaHitThreshold_;
}

}  // namespace platform
