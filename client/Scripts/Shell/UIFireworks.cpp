// The dot sprite, the particles' screen objects and the frame step.
#include "Shell/UIFireworks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"

using namespace platform;

// Draws each particle of field_ as a tinted dot. Update copies the settings into the field, steps
// it by the frame time within the panel's rectangle, then moves, sizes and fades the views. The
// field reports through ParticleMade and ParticleRemoved, which keep views_ in the field's order,
// so that index i means the same particle in both lists. Awake has to run first, as it sets the
// panel, the sprite and the listener.
SpritePtr UIFireworks::MakeCircleSprite() {
    constexpr int kSize = 32;
    constexpr float kCentre = 16;
    std::vector<uint8_t> rgba(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float d = std::hypot(static_cast<float>(x) - kCentre, static_cast<float>(y) - kCentre);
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
    field_.SetListener(this);
}

void UIFireworks::Update() {
    if (!panel) return;
    field_.settings = settings;
    field_.Step(static_cast<float>(GetEngine().Clock().DeltaTime()), panel->LocalRect());
    const auto& particles = field_.Particles();
    // Bounded by both lists, so a difference in length can't index past the end of either.
    for (size_t i = 0; i < particles.size() && i < views_.size(); ++i) {
        Object* view = views_[i].Get();
        if (!view) continue;
        auto& rect = RectOf(*view);
        rect.SetAnchoredPosition(particles[i].position);
        float side = particles[i].DrawnSize();
        rect.SetSizeDelta({side, side});
        if (auto* image = view->GetComponent<Image>()) image->SetAlpha(particles[i].Alpha());
    }
}

void UIFireworks::ParticleMade(const FireworkParticle& particle) {
    Object* view = GetObject().CreateChild("FireworkParticle");
    auto& rect = RectOf(*view);
    // Anchored on the panel's pivot, so the anchored position is the particle's position in the panel.
    rect.SetAnchors(panel->Pivot(), panel->Pivot());
    rect.SetSizeDelta({particle.size, particle.size});
    rect.SetAnchoredPosition(particle.position);
    auto* image = view->AddComponent<Image>(circleSprite, particle.color);
    image->SetRaycastTarget(false);
    views_.emplace_back(view);
}

void UIFireworks::ParticleRemoved(size_t index) {
    // An index with no view is ignored. Otherwise the entry is erased even if its object is
    // already gone, and later views move down one: after removing 1, view 2 becomes view 1.
    if (index >= views_.size()) return;
    if (Object* view = views_[index].Get()) view->Destroy();
    views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(index));
}
