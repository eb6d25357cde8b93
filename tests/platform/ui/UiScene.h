// The smallest UI scene for tests: a stepped engine, an empty scene and a canvas at 1366 x 768, where a
// canvas unit is one screen pixel (screen y = 768 - world y).
#pragma once

#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/UiFactory.h"

namespace platform::testing {

struct UiScene {
    TestHarness h;
    Object* canvas = nullptr;

    UiScene() {
        h.Register("UI", [](Scene&) {});
        h.Load("UI");
        canvas = ui::CreateCanvas(*h.Scenes().ActiveScene());
    }
    Engine& engine() { return h.GetEngine(); }
    // An element whose rectangle spans [x, x + w] x [y, y + h] in canvas world space.
    Object* Box(Object* parent, const char* name, float x, float y, float w, float hgt) {
        Object* o = ui::CreateElement(parent, name, {w, hgt});
        auto& r = RectOf(*o);
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition({x, y});
        return o;
    }
};

}  // namespace platform::testing
