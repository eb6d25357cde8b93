// The table zoom's animation.
#include "TakeGame/zeduruzedarEu/BettingTableZoom.h"

#include <algorithm>

#include "Shell/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

// Zooms the table by animating its scale and anchored position together. StartZooming and
// StopZooming both run Start first, so the resting place is captured before anything moves the
// table. Both then go through AnimateTo, which stops the animation in hand and starts a new one
// from wherever the table is at that moment, so a toggle halfway does not jump.
platform::RectTransform* BettingTableZoom::Rect() const {
    return GetObject().GetComponent<platform::RectTransform>();
}

void BettingTableZoom::Start() {
    // A second capture during a zoom would take the zoomed place for the original one.
    if (started_) return;
    started_ = true;
    if (GreenBg) GreenBg->SetActive(false);
    if (platform::RectTransform* rect = Rect()) {
        originalScale_ = rect->LocalScale();
        originalPosition_ = rect->AnchoredPosition();
    }
}

void BettingTableZoom::StartZooming() {
    Start();  // a toggle in the table's first frame still knows the table's own place
    if (GreenBg) GreenBg->SetActive(true);
    AnimateTo({zoomScaleX, zoomScaleY}, zoomPosition);
}

void BettingTableZoom::StopZooming() {
    Start();
    if (GreenBg) GreenBg->SetActive(false);
    AnimateTo(originalScale_, originalPosition_);
}

void BettingTableZoom::AnimateTo(platform::Vec2 targetScale, platform::Vec2 targetPos) {
    if (currentAnim_) StopRoutine(*currentAnim_);
    currentAnim_.reset();
    platform::RoutineHandle handle = StartRoutine(Animate(targetScale, targetPos));
    // An animation that ends before its first wait (no rect, or an animationTime of 0) must not
    // leave a handle behind, or Animating would stay true.
    if (IsRunning(handle)) currentAnim_ = handle;
}

platform::Routine BettingTableZoom::Animate(platform::Vec2 targetScale, platform::Vec2 targetPos) {
    if (AudioManager* audio = AudioManager::Instance()) audio->ZeduruzedarEu_PlayTableZoomSound();
    platform::RectTransform* rect = Rect();
    if (!rect) co_return;
    const platform::Vec2 startScale = rect->LocalScale();
    const platform::Vec2 startPos = rect->AnchoredPosition();
    auto& clock = GetEngine().Clock();
    double t = 0;
    while (t < animationTime) {
        co_await platform::NextFrame();
        t += clock.DeltaTime();
        const double u = std::clamp(t / animationTime, 0.0, 1.0);
        // Smoothstep, slow at both ends: u = 0.25 gives 0.0625 * 2.5 = 0.156, and u = 0.5 gives
        // 0.5.
        const auto e = static_cast<float>(u * u * (3 - 2 * u));
        rect->SetLocalScale(startScale + (targetScale - startScale) * e);
        rect->SetAnchoredPosition(startPos + (targetPos - startPos) * e);
    }
    rect->SetLocalScale(targetScale);
    rect->SetAnchoredPosition(targetPos);
    currentAnim_.reset();
}
