// The real-time loop and the screenshot exit.
#include "platform/render/App.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Display.h"

namespace platform {
namespace {
std::atomic<bool> quitRequested{false};
constexpr double kFrameSeconds = 1.0 / 60;
}  // namespace

App::App(Engine& engine, AppOptions options) : engine_(engine), options_(std::move(options)) {}

App::~App() {
    input_.reset();
    renderer_.reset();
}

void App::RequestQuit() {
    quitRequested = true;
}

bool App::Open() {
    RendererSettings settings;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.headless = options_.headless;
    settings.title = options_.title;
    renderer_ = Renderer::Create(engine_, settings);
    if (!renderer_) return false;
    input_ = std::make_unique<SdlInput>(engine_);
    // The device services report the window's size and their quit ends this loop.
    Device& device = Device::Of(engine_);
    device.SetScreenSizeSource([this]() -> std::optional<ScreenSize> {
        Vec2 size = Display::Of(engine_).Size();
        return ScreenSize{static_cast<int>(size.x), static_cast<int>(size.y)};
    });
    quitSubscription_ = device.OnQuit().Subscribe([] { RequestQuit(); });
    return true;
}

int App::Run() {
    if (!renderer_ && !Open()) return 1;
    quitRequested = false;
    FrameClock& clock = engine_.Clock();
    // Pacing is the one place besides FrameClock that reads the OS clock: it only decides when to wake.
    auto next = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    while (true) {
        engine_.Step();
        if (!options_.screenshotPath.empty() && clock.Time() >= options_.screenshotAfter)
            return renderer_->SaveScreenshot(options_.screenshotPath) ? 0 : 1;
        if (quitRequested || input_->QuitRequested() || Device::Of(engine_).QuitRequested()) break;
        // Vsync paces a window; headless drawing would otherwise spin as fast as it can.
        next += frame;
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // late: do not try to catch up with a burst of frames
    }
    Log::Info("Quit");
    return 0;
}

}  // namespace platform
