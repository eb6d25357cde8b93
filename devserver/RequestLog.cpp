// The request log's locked list.
#include "devserver/RequestLog.h"

namespace devserver {

void RequestLog::Add(LoggedRequest entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<LoggedRequest> RequestLog::ForPath(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedRequest> matching;
    for (const auto& entry : entries_) {
        if (entry.path == path) matching.push_back(entry);
    }
    return matching;
}

size_t RequestLog::Size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RequestLog::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace devserver
