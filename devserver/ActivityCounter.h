// Counts the server's network work in flight, so a test harness can wait until everything that is
// not deliberately held has been answered. Busy: a request being read, handled or written, or a
// socket frame being handled or queued and not yet written. Held: an answer waiting for the server's
// clock. Begun counts every piece of work ever started, so a reader can tell that none began while it
// looked at other counters.
#pragma once

#include <atomic>

namespace devserver {

class ActivityCounter {
public:
    void BeginWork() {
        begun_.fetch_add(1);
        busy_.fetch_add(1);
    }
    void EndWork() { busy_.fetch_sub(1); }
    void BeginHold() { held_.fetch_add(1); }
    void EndHold() { held_.fetch_sub(1); }

    int Busy() const { return busy_.load(); }
    int Held() const { return held_.load(); }
    unsigned long long Begun() const { return begun_.load(); }

private:
    std::atomic<int> busy_{0};
    std::atomic<int> held_{0};
    std::atomic<unsigned long long> begun_{0};
};

}  // namespace devserver
