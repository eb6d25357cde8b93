// Keeps a target's log quiet: a line per input would cost more than the input itself.
#pragma once

#include <spdlog/spdlog.h>

#include "platform/core/Log.h"

namespace fuzzing {

inline void SilenceLog() {
    platform::Log::Info("fuzzing: the log is off from here on");  // creates the logger, then silence
    spdlog::set_level(spdlog::level::off);
}

}  // namespace fuzzing
