// Closing the client, with or without telling the server first.
#include "Shell/quitApp.h"

#include "Shell/gameData.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

void quitApp::closeTheApplication() {
    platform::Log::Info("Logout completed.");
    gameData::gameKey.reset();
    platform::Device::Of(GetEngine()).Quit();
}

void quitApp::Leave() {
    platform::Device::Of(GetEngine()).Quit();
}
