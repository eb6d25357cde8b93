// Desktop stand-ins for the handset services; SDL is touched only for the screen saver.
#include "platform/device/Device.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/device/BrowserUrl.h"
#include "platform/device/ProcessSpawn.h"

namespace platform {

Device::Device() : launcher_(SpawnDetached) {}

Device& Device::Of(Engine& engine) {
    return engine.System<Device>(Phase::Input);
}

void Device::RaisePause(Engine& engine, bool paused) {
    engine.RaisePause(paused);
}

void Device::Vibrate() {
    Log::Info("Vibrate");
}

void Device::KeepScreenAwake() {
    // The hint covers a video subsystem started later; the call covers one already running.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    SDL_DisableScreenSaver();
    keptAwake_ = true;
}

ScreenSize Device::GetScreenSize() const {
    if (sizeSource_) {
        if (auto size = sizeSource_(); size && size->width > 0 && size->height > 0) return *size;
    }
    return kReferenceSize;
}

void Device::SetScreenSize(int width, int height) {
    ScreenSize fixed{width, height};
    sizeSource_ = [fixed] { return std::optional<ScreenSize>(fixed); };
}

bool Device::OpenURL(std::string_view url) {
    if (!IsBrowserUrl(url)) {
        // The address itself is not logged: it may hold the very characters that made it unsafe.
        Log::Warning("Device: refused to open an address that is not plain http or https");
        return false;
    }
    if (!launcher_) {
        Log::Error("Device: no browser launcher");
        return false;
    }
    return launcher_({"xdg-open", std::string(url)});
}

void Device::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    onQuit_.Raise();
}

}  // namespace platform
