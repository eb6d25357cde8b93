// Element construction helpers.
#include "platform/ui/UiFactory.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace platform::ui {

// Builds objects in layers: CreateElement makes a child with its RectTransform, CreateImage and
// CreateText add one component to such an element, and CreateButton puts both together.
// CreateCanvas stands apart and makes the root object that the other helpers can take as a parent.
Object* CreateCanvas(Scene& scene, std::string name, float matchWidthOrHeight) {
    Object* root = scene.CreateObject(std::move(name));
    root->AddComponent<RectTransform>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    root->AddComponent<Canvas>();
    return root;
}

Object* CreateElement(Object* parent, std::string name, Vec2 size, Vec2 position) {
    Object* o = parent->CreateChild(std::move(name));
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return o;
}

void Stretch(RectTransform& rect, float inset) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    // With the anchors at the parent's corners the size delta is added to the parent's size. An
    // inset of 10 gives -20 on each axis, which is 10 units on each side of the centred pivot.
    rect.SetSizeDelta({-2 * inset, -2 * inset});
}

Image* CreateImage(Object* parent, std::string name, Vec2 size, Vec2 position, SpritePtr sprite,
                   Color color) {
    Object* o = CreateElement(parent, std::move(name), size, position);
    return o->AddComponent<Image>(std::move(sprite), color);
}

Text* CreateText(Object* parent, std::string name, std::string text, float fontSize, Vec2 size, Vec2 position,
                 Color color, TextAnchor alignment) {
    Object* o = CreateElement(parent, std::move(name), size, position);
    auto* t = o->AddComponent<Text>(std::move(text), fontSize, color);
    t->SetAlignment(alignment);
    return t;
}

Button* CreateButton(Object* parent, std::string name, Vec2 size, Vec2 position, const ButtonDef& def) {
    Image* image = CreateImage(parent, std::move(name), size, position, def.sprite, def.color);
    Object* o = &image->GetObject();
    auto* button = o->AddComponent<Button>();
    // An empty label makes no child object at all, so code that looks up "Label" must expect to
    // find none.
    if (!def.label.empty()) {
        Text* label = CreateText(o, "Label", def.label, def.fontSize, size, {}, def.labelColor);
        label->SetBold(def.bold);
        // This replaces the fixed size passed above, so the label follows the button when it is
        // resized later.
        Stretch(label->Rect());
    }
    return button;
}

}  // namespace platform::ui
