// The client program: parses the command line, opens the window (or draws headless) and runs the engine
// from the splash, which hands over to the configuration screen (or the gallery, or the plinko board).
#include <CLI/CLI.hpp>
#include <memory>

#include "client/Scenes/ClientScenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/App.h"
#include "platform/render/AppCommandLine.h"
#include "platform/ui/Gallery.h"

// Turns the command line into settings, then builds the engine, its scenes and the window in that
// order, and returns the app's run result as the exit code. Options are bound to local variables
// by reference, so these hold their final values only after the parse.
int main(int argc, char** argv) {
    CLI::App cli{"Amusement games client"};
    platform::AppOptions options;
    platform::AddAppOptions(cli, options);
    scenes::ClientSettings settings;
    // The default shown in the help text is the value configUrl holds at this point.
    cli.add_option("--config-url", settings.configUrl, "Address of the configuration document")
        ->capture_default_str();
    cli.add_option("--trusted-certificates", settings.trustedCertificates,
                   "PEM file of certificates to trust besides the system's");
    cli.add_flag("--lobby-centre-zoom", settings.lobbyCentreZoom,
                 "Page the lobby's game row by steps, its buttons growing towards the middle");
    // Optional, so that a seed of 0 given by the user differs from no seed at all.
    std::optional<uint32_t> seed;
    cli.add_option("--socket-host", settings.socketHost, "Host of the socket games' servers");
    cli.add_option("--andar-bahar-port", settings.andarBaharPort, "Port of the Andar Bahar server");
    cli.add_option("--blue-roulette-port", settings.blueRoulettePort, "Port of the Blue roulette server");
    cli.add_option("--green-roulette-port", settings.greenRoulettePort, "Port of the Green roulette server");
    cli.add_option("--seed", seed, "Seed of the random generator (progress bar, tokens)");
    bool gallery = false;
    cli.add_flag("--gallery", gallery, "Show the UI toolkit gallery instead of the client");
    bool plinko = false;
    cli.add_flag("--plinko", plinko, "Open the plinko board instead of the configuration screen");
    // On a parse error or a help request this macro prints the text and returns from main, before
    // any engine or window exists.
    CLI11_PARSE(cli, argc, argv);

    platform::Engine engine(platform::FrameClock::Mode::Real);
    // Seeded before the first scene loads, so numbers the scenes draw from the main generator
    // repeat from run to run with the same seed.
    if (seed) platform::Random::Main().Seed(*seed);
    // A headless run gets no SDL audio backend and so needs no sound device for it.
    if (!options.headless)
        platform::AudioSystem::Of(engine).UseBackend(std::make_unique<platform::SdlAudioBackend>());
    engine.Scenes().Register("Gallery", platform::BuildGallery);
    // Must follow the parse, because the settings are handed over here.
    scenes::RegisterClientScenes(engine.Scenes(), settings);

    platform::App app(engine, options);
    if (!app.Open()) return 1;
    // With both flags given, the gallery wins over the plinko board.
    engine.Scenes().LoadSceneNow(gallery ? "Gallery" : plinko ? "Plinko" : "Intro");
    return app.Run();
}
