// The shown graphics of every canvas in draw order (canvas sort order, then depth first with later siblings
// on top), each with its world transform, rectangle, inherited alpha, clip and whether it takes touches.
// Drawing walks it forwards and hit testing backwards, so what is drawn on top is what is touched.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Affine2.h"

namespace platform {

class Canvas;
class Engine;
class Graphic;
class Object;
class RectTransform;

struct DrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Affine2 toWorld;
    Rect local;       // the rectangle in its own space
    float alpha = 1;  // product of the canvas groups above
    bool takesTouches = false;
    bool clipped = false;
    Rect clip;  // world space, when clipped
};

class DrawList {
public:
    void Build(Engine& engine);
    const std::vector<DrawItem>& Items() const { return items_; }
    // The topmost item that takes a touch at a screen point (pixels, y down), or null.
    const DrawItem* HitTest(Vec2 screen) const;

private:
    struct Inherited {
        Affine2 world;
        Rect parentRect;
        bool hasParentRect = false;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };
    void Visit(Object& object, Canvas* canvas, const Inherited& in);

    std::vector<DrawItem> items_;
    std::vector<Canvas*> canvases_;
};

}  // namespace platform
