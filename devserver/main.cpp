// The devserver program for tools/run: parses the flags, starts the server, prints the bound port
// on standard output and runs until interrupted. The log goes to standard error.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "devserver/DevServer.h"
#include "platform/core/Log.h"

namespace {

// Turns the command line into server settings, starts the server and leaves the main thread
// waiting for a stop signal. SIGINT and SIGTERM are blocked before the server is made, because new
// threads inherit the signal mask of their creator. sigwait then returns the signal as a plain
// value, so Stop runs as ordinary code and not inside a signal handler. The exit code is 1 when
// the server fails to start and 0 after a stop.
constexpr uint16_t kDefaultPort = 8765;

// Blocked before the I/O thread starts, so only this thread ever receives them.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::ServerSettings settings;
    // Set before the options are added, because capture_default_str copies the current value into
    // the help text at that moment.
    settings.port = kDefaultPort;

    CLI::App app{
        "Local game server: the configuration document, accounts, game entry and socket games on 127.0.0.1.\n"
        "The configuration document is served at http://127.0.0.1:PORT/config.xml (any query).\n"
        "Demo account: user \"" +
        settings.demoUser + "\", password from --demo-password (default \"" + settings.demoPassword +
        "\"), balance from --demo-balance."};
    app.add_option("--port", settings.port, "port to listen on; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", settings.seed, "seed of every outcome the server draws")->capture_default_str();
    // A value outside 1 to 3600 is rejected while parsing, so a round length of 0 cannot come from
    // this flag.
    app.add_option("--round-seconds", settings.roundSeconds, "length of a take-game round in seconds")
        ->capture_default_str()
        ->check(CLI::Range(1, 3600));
    app.add_option("--andar-bahar-port", settings.andarBaharPort,
                   "port of the Andar Bahar socket; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--blue-roulette-port", settings.blueRoulettePort,
                   "port of the Blue roulette socket; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--green-roulette-port", settings.greenRoulettePort,
                   "port of the Green roulette socket; 0 picks a free one")
        ->capture_default_str();
    app.add_option("--socket-round-seconds", settings.socketRoundSeconds, "betting time of a socket round")
        ->capture_default_str()
        ->check(CLI::Range(10, 3600));
    app.add_option("--demo-password", settings.demoPassword, "password of the demo account")
        ->capture_default_str();
    app.add_option("--demo-balance", settings.demoBalance, "starting balance of the demo account")
        ->capture_default_str();
    app.add_option("--refuse-password-change", settings.passwordChangeRefusal,
                   "refuse every password change with this message");
    // Returns from main by itself on a bad flag or on --help, so no server is started in either
    // case.
    CLI11_PARSE(app, argc, argv);

    sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    devserver::DevServer server(settings);
    if (!server.Start()) return 1;
    // Read after Start, since a port given as 0 is chosen only when the server binds. The endl at
    // the end flushes, so a program reading through a pipe gets the ports before the wait below.
    std::cout << "port " << server.Port() << "\n"
              << "andar-bahar-port " << server.AndarBaharPort() << "\n"
              << "blue-roulette-port " << server.BlueRoulettePort() << "\n"
              << "green-roulette-port " << server.GreenRoulettePort() << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    platform::Log::Info("devserver: stopping on signal " + std::to_string(received));
    server.Stop();
    return 0;
}
