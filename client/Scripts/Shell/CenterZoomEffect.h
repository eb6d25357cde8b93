// Scroll items grow towards the middle of the viewport and shrink towards its sides, every frame.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class CenterZoomEffect : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> viewport;
    std::vector<platform::Ref<platform::RectTransform>> items;
    float minScale = 0.8f;
    float maxScale = 1.2f;
    float zoomDistance = 300;

    // The scale of an item `x` units from the viewport's centre.
    static float ScaleAt(float x, float minScale, float maxScale, float zoomDistance);

protected:
    void Update() override;
};
