// Snow over a screen: copies of a flake template fall at their own speeds with a gentle sideways drift and
// start again above the top once they have fallen out of the bottom.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

class SnowFall : public platform::Component {
public:
    // Scene settings.
    platform::Ref<platform::Object> flakeTemplate;
    int snowCount = 150;
    float fallSpeedMin = 80;
    float fallSpeedMax = 180;
    float driftAmount = 40;

    platform::Ref<platform::RectTransform> container;

    struct Flake {
        platform::Ref<platform::RectTransform> rect;
        float speed = 0;
        float offset = 0;
    };
    const std::vector<Flake>& Flakes() const { return flakes_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Place(Flake& flake, bool randomHeight);

    std::vector<Flake> flakes_;
    platform::Random& random_ = platform::Random::Main();
};
