// Element centres on the screen and pointer actions on them.
#include "platform/testing/UiTesting.h"

#include "platform/core/Log.h"
#include "platform/input/PointerInput.h"
#include "platform/testing/TestHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

// Plays the pointer on UI elements: each action is aimed at the element's centre in screen
// coordinates, worked out by ScreenCenterOf and passed to the engine's PointerInput. An element
// without a RectTransform or a canvas gives (-1, -1) instead.
Vec2 ScreenCenterOf(const Object& element) {
    auto* rect = element.GetComponent<RectTransform>();
    Canvas* canvas = Canvas::Of(element);
    if (!rect || !canvas) return {-1, -1};
    return canvas->WorldToScreen(rect->WorldCenter());
}

bool ReachableAt(Engine& engine, const Object& element) {
    Object* hit = PointerInput::Of(engine).HitTest(ScreenCenterOf(element));
    // A hit on a child counts, such as a label drawn over its button; a hit on something unrelated
    // that covers the element does not.
    return hit && (hit == &element || hit->IsChildOf(&element));
}

bool ClickButton(Engine& engine, Object* element, PointerButton button) {
    if (!element) return false;
    // Asked before the click, as its handlers may move or remove the element. The click is sent
    // even when the answer is false.
    bool reachable = ReachableAt(engine, *element);
    PointerInput::Of(engine).Click(ScreenCenterOf(*element), button);
    return reachable;
}

bool ClickButton(TestHarness& harness, Object* element, PointerButton button) {
    return ClickButton(harness.GetEngine(), element, button);
}

bool ClickButton(TestHarness& harness, std::string_view path, PointerButton button) {
    Object* element = harness.Find(path);
    if (!element) Log::Error("ClickButton: no object at '" + std::string(path) + "'");
    return ClickButton(harness.GetEngine(), element, button);
}

void PressOn(Engine& engine, const Object& element, PointerButton button) {
    PointerInput::Of(engine).Press(ScreenCenterOf(element), button);
}

void ReleaseOn(Engine& engine, const Object& element, PointerButton button) {
    PointerInput::Of(engine).Release(ScreenCenterOf(element), button);
}

void MoveOnto(Engine& engine, const Object& element) {
    PointerInput::Of(engine).Move(ScreenCenterOf(element));
}

}  // namespace platform::testing
