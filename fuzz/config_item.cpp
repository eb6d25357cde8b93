// The configuration document: XML parsing, the item selection and the typed elements.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ConfigItem.h"
#include "fuzz/FuzzLog.h"
#include "gameData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gameData::ResetToDefaults();
    ConfigItem::Apply(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
