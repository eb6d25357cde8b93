// Text values by key that survive restarts: one JSON file, by default $XDG_CONFIG_HOME/<app folder>/
// preferences.json (~/.config when XDG_CONFIG_HOME is unset). Save() writes the whole file to a temporary
// file in the same directory, flushes it to disk and renames it over the old one, so a crash never leaves
// half a file. A damaged file is logged (one warning) and read as empty. Secrets do not belong here: see
// SecretStore.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // Reads <configuration directory>/<appFolder>/preferences.json.
    explicit Preferences(std::string_view appFolder);
    // Reads the given file instead (tests point this at a temporary directory).
    static Preferences AtFile(std::filesystem::path file);

    // Empty when neither XDG_CONFIG_HOME nor a home directory is known; values are then kept in memory only.
    static std::filesystem::path DefaultFile(std::string_view appFolder);

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Writes every value; false (with a warning line) when the file could not be written.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    struct FileTag {};
    Preferences(FileTag, std::filesystem::path file);
    void Load();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
