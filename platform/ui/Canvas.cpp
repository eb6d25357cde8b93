// Canvas sizing from the display and the scaler, and the list of canvases to draw.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::Awake() {
    RectTransform& rect = RectOf(GetObject());
    rect.UiSiblings().canvas = this;
    rect.SetPivot({0, 0});
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({0, 0});
    ApplyScreen(Display::Of(GetEngine()).Size());
}

void Canvas::Update() {
    ApplyScreen(Display::Of(GetEngine()).Size());
}

void Canvas::ApplyScreen(Vec2 screenPixels) {
    auto* scaler = GetObject().GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFor(screenPixels) : 1.0f;
    screen_ = screenPixels;
    scale_ = scale > 0 ? scale : 1.0f;
    if (GetObject().Parent()) return;  // a nested canvas is laid out by its parent
    RectOf(GetObject()).SetSizeDelta(screenPixels / scale_);
}

Canvas* Canvas::Of(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::All(Engine& engine, std::vector<Canvas*>& out) {
    out.clear();
    auto collect = [&](Scene* scene) {
        if (!scene) return;
        for (Object* root : scene->Roots())
            if (root->ActiveInHierarchy())
                if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
                    out.push_back(canvas);
    };
    collect(engine.Scenes().ActiveScene());
    collect(&engine.Scenes().Persistent());
    // Stable by sort order; an insertion sort, as std::stable_sort takes a buffer from the heap.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortOrder_ < out[j - 1]->sortOrder_; --j)
            std::swap(out[j], out[j - 1]);
}

}  // namespace platform
