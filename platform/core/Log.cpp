// spdlog behind the three levels the client uses; the capture hook is a plain pointer guarded by a mutex.
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

// Guards the pointer below and stays locked while a line is recorded, so a capture's destructor
// waits until no writer is still using it.
std::mutex captureMutex;
LogCapture* activeCapture = nullptr;

spdlog::logger& Logger() {
    // Built on first use and exactly once, since spdlog refuses a second logger registered under
    // the same name.
    static auto logger = [] {
        auto l = spdlog::stderr_color_mt("client");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return l;
    }();
    return *logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    switch (level) {
        case LogLevel::Info:
            // The text goes in as an argument, so braces inside it print literally and aren't
            // parsed as a format.
            Logger().info("{}", text);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", text);
            break;
        case LogLevel::Error:
            Logger().error("{}", text);
            break;
    }
    std::lock_guard lock(captureMutex);
    if (activeCapture) activeCapture->Record(level, text);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

LogCapture::LogCapture() {
    text_.reserve(64 * 1024);
    recorded_.reserve(1024);
    // The newest capture takes over from an earlier one, which isn't reinstated when the newer one
    // ends.
    std::lock_guard lock(captureMutex);
    activeCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(captureMutex);
    // An older capture that dies after a newer one took over must leave the newer one active.
    if (activeCapture == this) activeCapture = nullptr;
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // The offset is read before the append: with "abc" stored, "de" is recorded as start 3, length
    // 2.
    recorded_.push_back({level, text_.size(), text.size()});
    text_.append(text);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> lines;
    lines.reserve(recorded_.size());
    for (const Recorded& r : recorded_) lines.push_back({r.level, text_.substr(r.start, r.length)});
    return lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : Lines()) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences. Each line is searched on its own, so a fragment can't
// match across the join of two neighbours, and the view avoids a copy per line.
size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    const std::string_view all = text_;
    for (const Recorded& r : recorded_)
        if (all.substr(r.start, r.length).find(fragment) != std::string_view::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    // Both containers are emptied under one lock because the recorded offsets are only valid for
    // the text they were taken from.
    std::lock_guard lock(mutex_);
    text_.clear();
    recorded_.clear();
}

}  // namespace platform
