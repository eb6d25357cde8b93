// Fireworks over a panel: the motion is FireworksField's; this component shows a screen object for each
// particle (a soft white dot tinted in the particle's colour) and keeps it where its particle is. The
// objects are pooled: made at the start for the cap on particles (and more if the cap rises), hidden when
// not needed, never destroyed, so the fireworks cost no allocation once they run.
#pragma once

#include <vector>

#include "FireworksField.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

class UIFireworks : public platform::Component {
public:
    UIFireworks();

    FireworksSettings settings;  // scene settings, read every frame

    platform::Ref<platform::RectTransform> panel;
    platform::SpritePtr circleSprite;

    // 32 x 32 white pixels whose alpha falls off over the last pixel of a 16-pixel radius.
    static platform::SpritePtr MakeCircleSprite();

    const FireworksField& Field() const { return field_; }
    // The particle objects shown: one per particle.
    size_t ParticleObjectCount() const { return shown_; }
    size_t PooledObjectCount() const { return views_.size(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    platform::Image* MakeView();

    FireworksField field_;
    std::vector<platform::Ref<platform::Image>> views_;  // the i-th shows the field's i-th particle
    size_t shown_ = 0;
};
