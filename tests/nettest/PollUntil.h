// Lets real loopback work finish: calls poll until done() holds or a generous real-time bound runs out.
// The bound only stops a broken test from hanging; it never stands for game time.
#pragma once

#include <chrono>
#include <thread>

namespace nettest {

template <class Done, class Poll>
bool PollUntil(Done done, Poll poll) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        poll();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace nettest
