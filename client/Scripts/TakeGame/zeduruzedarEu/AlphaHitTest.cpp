// The image's own alpha hit test does the work; this only sets its threshold.
#include "TakeGame/zeduruzedarEu/AlphaHitTest.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

void AlphaHitTest::Start() {
    if (platform::Image* image = GetObject().GetComponent<platform::Image>())
        image->SetAlphaHitThreshold(alphahitIntensity);
}
