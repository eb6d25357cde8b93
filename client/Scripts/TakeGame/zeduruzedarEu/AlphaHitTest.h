// Makes the image on the same object take touches only where its picture is drawn (alpha at least
// `alphahitIntensity`), so the odd-shaped table spots answer only inside their shape.
#pragma once

#include "platform/core/Component.h"

class AlphaHitTest : public platform::Component {
public:
    float alphahitIntensity = 0.5f;  // scene setting

protected:
    void Start() override;
};
