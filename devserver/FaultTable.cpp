// Counting down and removing spent faults.
#include "devserver/FaultTable.h"

namespace devserver {

// Keeps at most one fault per path, with its times field as the lifetime: a positive count drops
// with each Take, zero removes the entry, and a negative one lasts until it is cleared or
// replaced.
void FaultTable::Set(std::string_view path, RouteFault fault) {
    std::lock_guard lock(mutex_);
    if (fault.times == 0) {
        faults_.erase(std::string(path));
        return;
    }
    faults_.insert_or_assign(std::string(path), std::move(fault));
}

void FaultTable::Clear(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (auto it = faults_.find(path); it != faults_.end()) faults_.erase(it);
}

void FaultTable::ClearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<RouteFault> FaultTable::Take(std::string_view path) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(path);
    if (it == faults_.end()) return std::nullopt;
    // Copied first, because the entry may be erased below. With times at 2, the first Take leaves
    // 1 and the second removes the fault.
    RouteFault fault = it->second;
    if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
    return fault;
}

int FaultTable::UsesLeft(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(path);
    return it == faults_.end() ? 0 : it->second.times;
}

}  // namespace devserver
