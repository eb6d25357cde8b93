// The default clock: the system's wall clock, for the program; tests inject their stepped one.
#include "devserver/ServerSettings.h"

#include <chrono>

namespace devserver {

ServerClock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace devserver
