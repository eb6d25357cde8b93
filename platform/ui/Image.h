// An image element: a sprite (or a plain colour when it has none) stretched over its rectangle, with a
// fill amount (horizontal, vertical or radial) and an alpha hit-test threshold so odd-shaped pictures take
// touches only where they are drawn.
#pragma once

#include "platform/ui/FillGeometry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Cloneable<Image, Graphic> {
public:
    Image() : Cloneable(true) {}
    explicit Image(SpritePtr sprite, Color color = {}) : Cloneable(true), sprite_(std::move(sprite)) {
        SetColor(color);
    }

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // 0 takes every touch inside the rectangle; above 0 a touch needs at least this alpha under it.
    float AlphaHitThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }

    bool AcceptsHit(Vec2 local, const platform::Rect& rect) const override;

private:
    SpritePtr sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    float alphaHitThreshold_ = 0;
};

}  // namespace platform
