// The preferences file as it may be found on disk: read, then saved and read again unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzLog.h"
#include "platform/storage/Preferences.h"

namespace {

// On a memory file system where there is one: each input is written, saved with fsync and renamed, and on
// a disk the fsync alone held the target to a hundred inputs a second.
// The directory goes when the program ends (libFuzzer ends with exit, so atexit runs).
std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "fuzz-preferences-XXXXXX").string();
        static const std::filesystem::path dir = mkdtemp(pattern.data());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        });
        return dir / "preferences.json";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(File(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto read = platform::Preferences::AtFile(File());
    std::string player = read.GetString("player");
    if (!read.Save()) return 0;
    if (platform::Preferences::AtFile(File()).GetString("player") != player) std::abort();
    return 0;
}
