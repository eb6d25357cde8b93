// Back key: quit.
#include "Shell/escapePress.h"

#include "platform/device/Device.h"
#include "platform/input/PointerInput.h"

// Polls the engine's input each frame and turns a back key press into Device::Quit.
void escapePress::Update() {
    if (platform::PointerInput::Of(GetEngine()).BackKeyPressedThisFrame())
        platform::Device::Of(GetEngine()).Quit();
}
