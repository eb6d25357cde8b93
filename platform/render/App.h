// The program's run loop: opens the renderer (window or headless) and the SDL input, then steps the engine
// in real time, about 60 frames a second, until the window is closed or RequestQuit is called. With a
// screenshot path it writes a PNG of the first frame at or after the given game time and stops.
#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace platform {

class Renderer;
class SdlInput;

struct AppOptions {
    bool headless = false;
    std::string screenshotPath;  // empty: run until quit
    double screenshotAfter = 0;  // seconds of game time
    int width = 1366;
    int height = 768;
    std::string title = "Amusement games";
};

class App {
public:
    App(Engine& engine, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False (logged) when nothing can be drawn.
    bool Open();
    // Returns the process exit code: 0, or 1 when opening or the screenshot failed.
    int Run();

    // Ends the running loop after the current frame; callable from any code (the quit service).
    static void RequestQuit();

    Renderer* GetRenderer() const { return renderer_.get(); }

private:
    Engine& engine_;
    AppOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    Subscription quitSubscription_;
};

}  // namespace platform
