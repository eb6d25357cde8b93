// The needle over the single-zero wheel: the still needle shown and its animated twin hidden at the start.
// Nothing else drives it in this game.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FunrltEuNeedleAnim : public platform::Component {
public:
    platform::Ref<platform::Object> needle, needleAnim;

protected:
    void Start() override {
        if (needle) needle->SetActive(true);
        if (needleAnim) needleAnim->SetActive(false);
    }
};
