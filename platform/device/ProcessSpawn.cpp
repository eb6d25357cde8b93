// posix_spawnp: the argument vector goes to the program unchanged, so no character in it is interpreted.
#include "platform/device/ProcessSpawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/Log.h"

// Starts the program with this process's environment and leaves the wait for its exit to a
// detached thread, so the caller learns only whether the start succeeded.
extern char** environ;

namespace platform {

bool SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        Log::Error("Device: no program to start");
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow argv's strings, which must stay unchanged until posix_spawnp returns.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::Error("Device: could not start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    // The pid is captured by value because the thread outlives this call.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
