// Array fitting for the server's stake and history arrays.
#include "Betting/FitArray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace {

// An entry as an int, or nothing when it is not a number an int can hold.
std::optional<int> ReadInt(const nlohmann::ordered_json& entry) {
    using Limits = std::numeric_limits<int>;
    // Unsigned comes first because the library's `is_number_integer` is true for unsigned numbers
    // too. Read as int64, 18446744073709551615 would become -1 and pass the range check.
    if (entry.is_number_unsigned()) {
        const uint64_t value = entry.get<uint64_t>();
        if (value > static_cast<uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (entry.is_number_integer()) {
        const int64_t value = entry.get<int64_t>();
        if (value < Limits::min() || value > Limits::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (entry.is_number_float()) {
        const double value = std::trunc(entry.get<double>());  // a fraction is dropped, as for the ints read
        // The test is written as a negated "in range" so that NaN, which fails every comparison,
        // is refused as well. Casting a double outside int's range would be undefined.
        if (!(value >= Limits::min() && value <= Limits::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

}  // namespace

FitArray FitArray::Fit(std::span<const int> source, size_t length, int missing) {
    FitArray fit;
    fit.received = source.size();
    fit.mismatch = source.size() != length;
    // Fillers first, then the entries that fit are copied over them. With length 4 and filler 0,
    // {5, 10} becomes {5, 10, 0, 0}, and six entries keep their first four; both count as a
    // mismatch.
    fit.values.assign(length, missing);
    std::copy_n(source.begin(), std::min(length, source.size()), fit.values.begin());
    return fit;
}

FitArray FitArray::FitJson(const nlohmann::ordered_json& source, size_t length, int missing) {
    FitArray fit;
    fit.values.assign(length, missing);
    if (!source.is_array()) {
        fit.mismatch = true;
        return fit;
    }
    fit.received = source.size();
    fit.mismatch = source.size() != length;
    for (size_t i = 0; i < std::min(length, source.size()); ++i) {
        std::optional<int> value = ReadInt(source[i]);
        if (value) {
            fit.values[i] = *value;
        } else {
            // The slot keeps its filler and the loop goes on, so later entries stay at their own
            // index.
            fit.mismatch = true;
        }
    }
    return fit;
}
