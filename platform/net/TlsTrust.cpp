// The trust setting, read from the main thread and the WebSocket I/O thread, so it sits behind a lock.
#include "platform/net/TlsTrust.h"

#include <mutex>
#include <utility>

namespace platform::TlsTrust {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::string& Path() {
    static std::string path;
    return path;
}

}  // namespace

void UseFile(std::string pemFile) {
    std::lock_guard guard(Lock());
    Path() = std::move(pemFile);
}

std::string File() {
    std::lock_guard guard(Lock());
    return Path();
}

}  // namespace platform::TlsTrust
