// Scene-start keep-awake.
#include "KeepAwake.h"

#include "platform/device/Device.h"

// Asks the device to keep its screen awake at start.
void KeepAwake::Start() {
    platform::Device::Of(GetEngine()).KeepScreenAwake();
}
