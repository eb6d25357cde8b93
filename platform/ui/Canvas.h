// The root of a UI tree, on a root object of a scene: its rectangle covers the screen in canvas units
// (screen pixels divided by the scaler's factor), with the origin at the bottom-left and y up. Converts
// between screen pixels (y down, as the window reports them) and canvas world space. Canvases draw in
// order of their sort order, then the active scene's before the persistent ones.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;

class Canvas : public Cloneable<Canvas> {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    float ScaleFactor() const { return scale_; }
    Vec2 ScreenSize() const { return screen_; }
    // Sizes the canvas for a screen of this many pixels (the renderer and Update call it).
    void ApplyScreen(Vec2 screenPixels);

    Vec2 ScreenToWorld(Vec2 screen) const { return {screen.x / scale_, (screen_.y - screen.y) / scale_}; }
    Vec2 WorldToScreen(Vec2 world) const { return {world.x * scale_, screen_.y - world.y * scale_}; }

    // The canvas above an object (its own included), or null.
    static Canvas* Of(const Object& object);
    // Shown canvases on root objects, in draw order, into `out` (cleared first; a reused buffer keeps a
    // frame free of allocations).
    static void All(Engine& engine, std::vector<Canvas*>& out);

protected:
    void Awake() override;
    void Update() override;

private:
    int sortOrder_ = 0;
    float scale_ = 1;
    Vec2 screen_{1366, 768};
};

}  // namespace platform
