// Starts a program from an argument vector (looked up on PATH) without a shell, and reaps it in the
// background so it leaves no zombie. No output is captured and nothing waits for it to finish.
#pragma once

#include <string>
#include <vector>

namespace platform {

// False, with a log line, when the program could not be started (e.g. it is not installed).
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace platform
