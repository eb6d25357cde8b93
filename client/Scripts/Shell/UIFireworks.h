// Fireworks over a panel: the motion is FireworksField's; this component makes a screen object for each
// particle (a soft white dot tinted in the particle's colour) and keeps it where its particle is.
#pragma once

#include <vector>

#include "Shell/FireworksField.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

class UIFireworks : public platform::Component, private FireworksField::Listener {
public:
    UIFireworks();

    FireworksSettings settings;  // scene settings, read every frame

    platform::Ref<platform::RectTransform> panel;
    platform::SpritePtr circleSprite;

    // 32 x 32 white pixels whose alpha falls off over the last pixel of a 16-pixel radius.
    static platform::SpritePtr MakeCircleSprite();

    const FireworksField& Field() const { return field_; }
    size_t ParticleObjectCount() const { return views_.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ParticleMade(const FireworkParticle& particle) override;
    void ParticleRemoved(size_t index) override;

    FireworksField field_;
    std::vector<platform::Ref<platform::Object>> views_;  // one per particle, in the field's order
};
