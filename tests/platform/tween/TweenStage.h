// Stand-ins for the UI elements the tween shortcuts drive (plain components with the same members), and
// the smallest stage to animate them on: a stepped engine with one object carrying one of each.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/testing/TestHarness.h"

namespace tween_test {

class FakeRect : public platform::Component {
public:
    platform::Vec2 AnchoredPosition() const { return anchored; }
    void SetAnchoredPosition(platform::Vec2 v) { anchored = v; }
    platform::Vec2 LocalPosition() const { return local; }
    void SetLocalPosition(platform::Vec2 v) { local = v; }
    platform::Vec2 LocalScale() const { return scale; }
    void SetLocalScale(platform::Vec2 v) { scale = v; }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    platform::Vec2 anchored;
    platform::Vec2 local;
    platform::Vec2 scale{1, 1};
    float rotation = 0;
};

class FakeImage : public platform::Component {
public:
    platform::Color GetColor() const { return color; }
    void SetColor(platform::Color c) { color = c; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }

    platform::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    float fill = 0;
};

class FakeGroup : public platform::Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    float alpha = 1;
};

struct Stage {
    Stage() {
        h.Register("S", [](platform::Scene&) {});
        h.Load("S");
        obj = h.Scenes().ActiveScene()->CreateObject("o");
        rect = obj->AddComponent<FakeRect>();
        image = obj->AddComponent<FakeImage>();
        group = obj->AddComponent<FakeGroup>();
    }
    // Frames of `dt` until `seconds` have passed.
    void Run(double seconds, double dt = 0.05) { h.RunFor(seconds, 1.0 / dt); }

    platform::testing::TestHarness h;
    platform::Object* obj = nullptr;
    FakeRect* rect = nullptr;
    FakeImage* image = nullptr;
    FakeGroup* group = nullptr;
};

}  // namespace tween_test
