// Money texts: a cent value written as "0.00" (and as its shortest form) reads back as the same cents.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/NumberFormat.h"

namespace {

// Balances far above any account, still exact in cents as a double.
constexpr int64_t kMaxCents = 1'000'000'000'000'00;

int64_t CentsOf(const std::string& text) {
    return std::llround(std::strtod(text.c_str(), nullptr) * 100.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(int64_t)) return 0;
    int64_t raw = 0;
    std::memcpy(&raw, data, sizeof raw);
    const int64_t cents = raw % kMaxCents;
    const double value = static_cast<double>(cents) / 100.0;
    const std::string fixed = platform::NumberFormat::Format(value, "0.00");
    if (CentsOf(fixed) != cents) std::abort();
    if (fixed.find('.') != fixed.size() - 3) std::abort();  // exactly two decimals
    const std::string shortest = platform::NumberFormat::Shortest(value);
    if (std::strtod(shortest.c_str(), nullptr) != value) std::abort();
    // Whatever double the rest of the input makes, formatting it never fails or throws.
    if (size >= 2 * sizeof(double)) {
        double any = 0;
        std::memcpy(&any, data + sizeof(int64_t), sizeof any);
        platform::NumberFormat::Format(any, "0.00");
        platform::NumberFormat::Format(any, "0");
        platform::NumberFormat::Shortest(any);
    }
    return 0;
}
