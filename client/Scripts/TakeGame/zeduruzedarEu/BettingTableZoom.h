// The betting table's zoom: scales and moves the table to its zoomed place (with a green backdrop behind
// it) and back, in a short ease-in-out, each new animation replacing the running one. Lives on the table.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

class BettingTableZoom : public platform::Component {
public:
    // Scene settings.
    float zoomScaleX = 1.2f;
    float zoomScaleY = 1.8f;
    float animationTime = 0.35f;
    platform::Vec2 zoomPosition{};
    platform::Ref<platform::Object> GreenBg;

    void StartZooming();
    void StopZooming();
    void AnimateTo(platform::Vec2 targetScale, platform::Vec2 targetPos);

    bool Animating() const { return currentAnim_.has_value(); }
    platform::Vec2 OriginalScale() const { return originalScale_; }
    platform::Vec2 OriginalPosition() const { return originalPosition_; }

protected:
    void Start() override;

private:
    platform::Routine Animate(platform::Vec2 targetScale, platform::Vec2 targetPos);
    platform::RectTransform* Rect() const;

    platform::Vec2 originalScale_{1, 1};
    platform::Vec2 originalPosition_{};
    std::optional<platform::RoutineHandle> currentAnim_;
    bool started_ = false;
};
