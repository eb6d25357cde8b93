// The wheel's diamond decoration: the still picture while the wheel rests, its animated twin while it spins.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AmericanFnrltDiamondAnim : public platform::Component {
public:
    platform::Ref<platform::Object> diamond, diamondAnim;

    void PlayAnim() { Swap(true); }
    void StopAnim() { Swap(false); }

protected:
    void Start() override { Swap(false); }

private:
    void Swap(bool animating) {
        if (diamond) diamond->SetActive(!animating);
        if (diamondAnim) diamondAnim->SetActive(animating);
    }
};
