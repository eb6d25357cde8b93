// Base of everything that draws inside a rectangle (Image, Text): colour, whether it takes touches, and the
// state tint a selectable puts on it (kept apart from the colour so a game's colour survives a press).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Whether this graphic takes touches at all.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Colour times tint, as drawn (before canvas-group alpha).
    Color DrawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }

    RectTransform& Rect() const;
    // Whether a point inside the rectangle (in its own space) takes the touch; images test their alpha.
    virtual bool AcceptsHit(Vec2 /*local*/, const platform::Rect& /*rect*/) const { return true; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    Graphic(const Graphic& other) = default;
    void Awake() override;

private:
    Color color_;
    Color tint_;
    bool raycastTarget_;
};

}  // namespace platform
