// The client program: parses the command line, opens the window (or draws headless) and runs the engine.
// Until the client's own scenes are registered here, --gallery shows the UI toolkit's gallery.
#include <CLI/CLI.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/App.h"
#include "platform/render/AppCommandLine.h"
#include "platform/ui/Gallery.h"

int main(int argc, char** argv) {
    CLI::App cli{"Amusement games client"};
    platform::AppOptions options;
    platform::AddAppOptions(cli, options);
    bool gallery = false;
    cli.add_flag("--gallery", gallery, "Show the UI toolkit gallery");
    CLI11_PARSE(cli, argc, argv);

    platform::Engine engine(platform::FrameClock::Mode::Real);
    engine.Scenes().Register("Gallery", platform::BuildGallery);
    if (!gallery) {
        platform::Log::Error("No first scene yet: run with --gallery");
        return 1;
    }
    platform::App app(engine, options);
    if (!app.Open()) return 1;
    engine.Scenes().LoadSceneNow("Gallery");
    return app.Run();
}
