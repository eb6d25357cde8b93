// Scene-start keep-awake.
#include "Shell/KeepAwake.h"

#include "platform/device/Device.h"

// Asks the device once, at scene start, to stay awake.
void KeepAwake::Start() {
    platform::Device::Of(GetEngine()).KeepScreenAwake();
}
