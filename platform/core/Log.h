// The debug log: info, warning and error lines through spdlog to standard error.
// Tests install a capture that records every line so they can assert on the exact texts.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
}  // namespace Log

// Records every line written while it lives (and still writes them to standard error).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear();

    void Record(LogLevel level, std::string_view text);

private:
    struct Recorded {
        LogLevel level;
        size_t start;
        size_t length;
    };

    // Every line's text one after the other, with room made up front: recording a line allocates nothing
    // until that room is used, so a frame that logs still counts as the client's own in the benchmarks.
    mutable std::mutex mutex_;
    std::string text_;
    std::vector<Recorded> recorded_;
};

}  // namespace platform
