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

std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-preferences-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data())) / "preferences.json";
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
