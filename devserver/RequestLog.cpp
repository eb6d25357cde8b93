// The request log's locked list.
#include "devserver/RequestLog.h"

#include <cstdio>

namespace devserver {

// Hashes the session header and every form field whose name contains "password", trims what is
// left and keeps the entry in a deque that drops its oldest past the limit. Add does this on its
// own copy before it takes the mutex, so the lock covers just the push and the drop. The readers
// copy entries out under the same lock, so a result stays valid after a later Add or Clear.
std::string RequestLog::Fingerprint(std::string_view value) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : value) hash = (hash ^ c) * 1099511628211ull;
    char text[24];
    std::snprintf(text, sizeof text, "fp:%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void RequestLog::Add(LoggedRequest entry) {
    // Cut by copying: a string resized keeps its capacity, and with it the whole request.
    auto cut = [](std::string& text) {
        if (text.size() > kMaxValueBytes) text = text.substr(0, kMaxValueBytes);
    };
    if (entry.authHeader) entry.authHeader = Fingerprint(*entry.authHeader);
    if (entry.form.size() > kMaxFields) entry.form.resize(kMaxFields);
    entry.form.shrink_to_fit();
    for (auto& [name, value] : entry.form) {
        // Runs before both cuts: the fingerprint covers the whole value, and "password" is found
        // even beyond byte 256 of a long name.
        if (name.find("password") != std::string::npos) value = Fingerprint(value);
        cut(value);
        cut(name);
    }
    cut(entry.query);
    cut(entry.path);
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    if (entries_.size() > kMaxEntries) entries_.pop_front();
}

std::vector<LoggedRequest> RequestLog::Entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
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
