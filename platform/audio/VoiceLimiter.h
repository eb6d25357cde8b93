// Bounds how many one-shots sound at once. A voice counts from its start until its clip's length has
// passed on the clock the caller reads, so the bound is exact on a stepped clock and needs no word
// from the device about finished voices.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class VoiceLimiter {
public:
    explicit VoiceLimiter(size_t cap) : cap_(cap) {}

    size_t Cap() const { return cap_; }
    // Whether another voice may start at `now`; forgets the voices that have ended.
    bool HasRoom(double now);
    void Add(double now, double duration) { ends_.push_back(now + duration); }
    size_t Sounding(double now) const;
    void Clear() { ends_.clear(); }

private:
    size_t cap_;
    std::vector<double> ends_;
};

}  // namespace platform
