// The preferences file: read once at construction, written whole on Save() through temp file, fsync and
// rename.
#include "platform/storage/Preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/Log.h"
#include "platform/data/JsonParse.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path ConfigurationDirectory() {
    // A relative XDG_CONFIG_HOME is ignored, as the desktop base-directory rules say.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config";
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".config";
    return {};
}

std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves a complete file either way, so it is not an error.
void SyncDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file's bytes, or nullopt when there is none (a first run) or it cannot be read. Opened without
// blocking, so a FIFO or a device at the path cannot stall the main thread; anything that is not a regular
// file is treated as damaged.
std::optional<std::string> ReadRegularFile(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT)
            Log::Warning("Preferences: cannot read " + file.string() + "; reading it as empty");
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Log::Warning("Preferences: " + file.string() +
                     " is damaged (not a regular file); reading it as empty");
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            Log::Warning("Preferences: cannot read " + file.string() + "; reading it as empty");
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

Preferences::Preferences(std::string_view appFolder) : file_(DefaultFile(appFolder)) {
    if (file_.empty())
        Log::Warning("Preferences: no configuration directory found; values are kept for this run only");
    Load();
}

Preferences::Preferences(FileTag, std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences Preferences::AtFile(std::filesystem::path file) {
    return Preferences(FileTag{}, std::move(file));
}

std::filesystem::path Preferences::DefaultFile(std::string_view appFolder) {
    auto directory = ConfigurationDirectory();
    if (directory.empty()) return {};
    return directory / appFolder / "preferences.json";
}

void Preferences::Load() {
    values_.clear();
    if (file_.empty()) return;
    std::optional<std::string> text = ReadRegularFile(file_);
    if (!text) return;
    std::optional<Json> parsed = ParseJson(*text);
    bool valid =
        parsed && parsed->is_object() &&
        std::all_of(parsed->begin(), parsed->end(), [](const Json& value) { return value.is_string(); });
    if (!valid) {
        Log::Warning("Preferences: " + file_.string() + " is damaged; reading it as empty");
        return;
    }
    for (const auto& [key, value] : parsed->items()) values_.emplace(key, value.get<std::string>());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return std::string(it != values_.end() ? std::string_view(it->second) : fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool Preferences::Save() {
    if (file_.empty()) return false;
    auto fail = [&](const std::string& what) {
        Log::Warning("Preferences: could not save " + file_.string() + ": " + what);
        return false;
    };
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (error) return fail(error.message());

    Json document = Json::object();
    for (const auto& [key, value] : values_) document[key] = value;
    std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";

    // mkstemp gives a fresh name (never an existing file or link) in the same directory, so rename is atomic.
    std::string temporary = file_.parent_path() / file_.filename().concat(".XXXXXX");
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail(ErrnoText());
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string writeError = written ? "" : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = ErrnoText();
    }
    if (!written || ::rename(temporary.c_str(), file_.c_str()) != 0) {
        std::string reason = written ? ErrnoText() : writeError;
        ::unlink(temporary.c_str());
        return fail(reason);
    }
    SyncDirectory(file_.parent_path());
    return true;
}

}  // namespace platform
