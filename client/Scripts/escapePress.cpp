// Back key: quit.
#include "escapePress.h"

#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"

// Polls the back key each frame and quits through the linked quitApp, or directly through the
// device when none is set.
void escapePress::Update() {
    if (!platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame()) return;
    if (quitAppClass)
        quitAppClass->closeTheApplication();
    else
        platform::Device::Of(GetEngine()).Quit();
}
