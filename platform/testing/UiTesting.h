// Pointer helpers for scene tests: find where an element is on the screen and press, release, move or
// click there through the engine's real hit test (so a covered or hidden element is not reached).
// Positions are screen pixels, y down; with the default 1366 x 768 display a canvas unit is one pixel.
#pragma once

#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

namespace platform::testing {

class TestHarness;

// The centre of the element's rectangle.
Vec2 ScreenCenterOf(const Object& element);
// Whether the topmost touch-taking element at the element's centre is the element or one of its children.
bool ReachableAt(Engine& engine, const Object& element);

// Press and release at the element's centre; returns whether it was reachable there. No frame is stepped.
bool ClickButton(Engine& engine, Object* element, PointerButton button = PointerButton::Primary);
bool ClickButton(TestHarness& harness, Object* element, PointerButton button = PointerButton::Primary);
bool ClickButton(TestHarness& harness, std::string_view path, PointerButton button = PointerButton::Primary);
void PressOn(Engine& engine, const Object& element, PointerButton button = PointerButton::Primary);
void ReleaseOn(Engine& engine, const Object& element, PointerButton button = PointerButton::Primary);
void MoveOnto(Engine& engine, const Object& element);

}  // namespace platform::testing
