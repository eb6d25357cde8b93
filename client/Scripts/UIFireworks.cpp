// The dot sprite, the particles' screen objects and the frame step.
#include "UIFireworks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"

using namespace platform;

// Draws a particle simulation with UI images. Awake stores the panel and the dot sprite, which
// MakeView needs, so Start and Update come after it. Each Update advances the field, then matches
// particles to images by index and hides the images left over.
SpritePtr UIFireworks::MakeCircleSprite() {
    constexpr int kSize = 32;
    constexpr float kCentre = 16;
    std::vector<uint8_t> rgba(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float d = std::hypot(static_cast<float>(x) - kCentre, static_cast<float>(y) - kCentre);
            // Full alpha up to distance 15 from (16, 16), zero from 16 on. In row 16, x = 1 gives
            // 16 - 15 = 1, opaque, and x = 0 gives 0, transparent.
            float alpha = EaseInOutCurve(std::clamp(kCentre - d, 0.0f, 1.0f));
            rgba[static_cast<size_t>((y * kSize + x) * 4 + 3)] =
                static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return Sprite::FromPixels(kSize, kSize, std::move(rgba), "FireworkDot");
}

UIFireworks::UIFireworks() : field_(FireworksSettings{}, Random::Main()) {}

void UIFireworks::Awake() {
    panel = &RectOf(GetObject());
    circleSprite = MakeCircleSprite();
}

// The whole pool at once, so the first bursts make nothing in the frames they run.
void UIFireworks::Start() {
    if (!panel) return;
    // A negative cap counts as zero; cast directly to size_t it would become a huge pool.
    auto cap = static_cast<size_t>(std::max(0, settings.maxParticles));
    views_.reserve(cap);
    while (views_.size() < cap) {
        Image* view = MakeView();
        view->GetObject().SetActive(false);
        views_.emplace_back(view);
    }
}

void UIFireworks::Update() {
    if (!panel) return;
    // Copied before the step, so a setting changed at run time acts in the same frame.
    field_.settings = settings;
    field_.Step(static_cast<float>(GetEngine().Clock().DeltaTime()), panel->LocalRect());
    const auto& particles = field_.Particles();
    size_t shown = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        // One new view is enough here, since i rises by one and the pool grows with it.
        if (i == views_.size()) views_.emplace_back(MakeView());
        Image* view = views_[i].Get();
        if (!view) continue;
        const FireworkParticle& p = particles[i];
        auto& rect = RectOf(view->GetObject());
        rect.SetAnchoredPosition(p.position);
        float side = p.DrawnSize();
        rect.SetSizeDelta({side, side});
        view->SetColor({p.color.r, p.color.g, p.color.b, p.Alpha()});
        if (!view->GetObject().ActiveSelf()) view->GetObject().SetActive(true);
        ++shown;
    }
    // Views past the last particle still show an earlier frame's dot until hidden.
    for (size_t i = particles.size(); i < views_.size(); ++i)
        if (Image* view = views_[i].Get(); view && view->GetObject().ActiveSelf())
            view->GetObject().SetActive(false);
    shown_ = shown;
}

Image* UIFireworks::MakeView() {
    Object* view = GetObject().CreateChild("FireworkParticle");
    auto& rect = RectOf(*view);
    // Anchored on the panel's pivot, so the anchored position is the particle's position in the panel.
    rect.SetAnchors(panel->Pivot(), panel->Pivot());
    auto* image = view->AddComponent<Image>(circleSprite);
    image->SetRaycastTarget(false);
    return image;
}
