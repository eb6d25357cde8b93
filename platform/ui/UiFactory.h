// Short-hands for scene builders: a canvas at the reference resolution, and elements (plain, image, text,
// button with label) placed by size and anchored position, anchored at the parent's centre unless moved.
// Everything they make can be changed afterwards through the components.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
class Scene;
}

namespace platform::ui {

// A root object with Canvas and a CanvasScaler (1366 x 768, scale with screen size, the given match).
Object* CreateCanvas(Scene& scene, std::string name = "Canvas", float matchWidthOrHeight = 0.5f);

Object* CreateElement(Object* parent, std::string name, Vec2 size, Vec2 position = {});
// Anchors that stretch the element over its parent (with the given inset on every side).
void Stretch(RectTransform& rect, float inset = 0);

Image* CreateImage(Object* parent, std::string name, Vec2 size, Vec2 position, SpritePtr sprite = nullptr,
                   Color color = {});
Text* CreateText(Object* parent, std::string name, std::string text, float fontSize, Vec2 size, Vec2 position,
                 Color color = {}, TextAnchor alignment = TextAnchor::MiddleCenter);

struct ButtonDef {
    explicit ButtonDef(std::string labelText = {}) : label(std::move(labelText)) {}
    std::string label;
    float fontSize = 24;
    Color labelColor{1, 1, 1, 1};
    bool bold = false;
    SpritePtr sprite;  // none: a plain rectangle of `color`
    Color color{1, 1, 1, 1};
};
// An Image and a Button on one object, with the label as a child Text named "Label" stretched over it.
Button* CreateButton(Object* parent, std::string name, Vec2 size, Vec2 position, const ButtonDef& def);

}  // namespace platform::ui
