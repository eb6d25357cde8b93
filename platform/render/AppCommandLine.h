// The run loop's command line flags for CLI11: --headless, --screenshot FILE, --screenshot-after SECONDS.
#pragma once

#include <CLI/CLI.hpp>

#include "platform/render/App.h"

namespace platform {

inline void AddAppOptions(CLI::App& cli, AppOptions& options) {
    cli.add_flag("--headless", options.headless, "Draw without a window (SDL's dummy video driver)");
    cli.add_option("--screenshot", options.screenshotPath, "Write a PNG of a frame to FILE and exit");
    cli.add_option("--screenshot-after", options.screenshotAfter,
                   "Game time in seconds of the screenshot frame")
        ->check(CLI::NonNegativeNumber);
}

}  // namespace platform
