// Type checks and range checks of every read; nothing here throws, so a hostile answer cannot escape a frame.
#include "platform/data/JsonReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/data/JsonParse.h"

namespace platform {
namespace {

// A JSON number as a whole T: the fraction is dropped; nullopt when not a number or out of T's range.
template <typename T>
std::optional<T> WholeNumber(const Json& value) {
    constexpr auto min = std::numeric_limits<T>::min();
    constexpr auto max = std::numeric_limits<T>::max();
    // nlohmann parses non-negative integers as unsigned. is_number_integer() is true of those as
    // well, so this branch must come first: 18446744073709551615 is refused here, where a read as
    // int64_t would wrap to -1.
    if (value.is_number_unsigned()) {
        auto n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(max)) return std::nullopt;
        return static_cast<T>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<int64_t>();
        if (n < min || n > max) return std::nullopt;
        return static_cast<T>(n);
    }
    if (value.is_number_float()) {
        // Truncation comes before the range test, so for int 2147483647.9 passes as 2147483647
        // while 2147483648.0 is refused. The negated form of the test also refuses NaN, for which
        // both comparisons are false.
        double whole = std::trunc(value.get<double>());
        // min is -2^k and exact as a double; -min is the first value past max.
        if (!(whole >= static_cast<double>(min) && whole < -static_cast<double>(min))) return std::nullopt;
        return static_cast<T>(whole);
    }
    return std::nullopt;
}

}  // namespace

// A failed parse leaves its message in the shared state and an empty object at the root, so later
// reads find no key and add no failure of their own.
JsonReader JsonReader::Parse(std::string_view text) {
    auto state = std::make_shared<State>();
    std::optional<Json> parsed = ParseJson(text, &state->error);
    state->root = parsed ? std::move(*parsed) : Json::object();
    const Json* root = &state->root;
    return JsonReader(std::move(state), root, "");
}

// node_ is initialised from state_, so state_ must stay declared before it. Filling the root
// afterwards does not change its address.
JsonReader::JsonReader(Json value) : state_(std::make_shared<State>()), node_(&state_->root) {
    state_->root = std::move(value);
}

JsonReader::JsonReader(std::shared_ptr<State> state, const Json* node, std::string path)
    : state_(std::move(state)), node_(node), path_(std::move(path)) {}

std::string JsonReader::PathOf(std::string_view key) const {
    return path_ + std::string(key);
}

// The message names the full path and the type met: Int("id") on the nested object data, finding a
// string, records "data.id": expected a 32-bit integer, found string.
void JsonReader::Fail(std::string_view key, std::string_view problem, const Json& found) const {
    if (!state_->error.empty()) return;  // the first failure is the one worth reporting
    state_->error = "\"" + PathOf(key) + "\": " + std::string(problem) + ", found " + found.type_name();
}

// The lookup shared by the typed reads. A missing or null key gives nullptr silently; a node that
// is not an object, such as an array at the root, also records a failure.
const Json* JsonReader::Find(std::string_view key) const {
    if (!node_->is_object()) {
        Fail(key, "expected its parent to be an object", *node_);
        return nullptr;
    }
    auto it = node_->find(key);
    if (it == node_->end() || it->is_null()) return nullptr;
    return &*it;
}

// Only asks: unlike Find, it records nothing when the node is not an object, so Ok() is
// unaffected.
bool JsonReader::Has(std::string_view key) const {
    if (!node_->is_object()) return false;
    auto it = node_->find(key);
    return it != node_->end() && !it->is_null();
}

bool JsonReader::IsString(std::string_view key) const {
    if (!node_->is_object()) return false;
    auto it = node_->find(key);
    return it != node_->end() && it->is_string();
}

std::string JsonReader::String(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return {};
    if (!value->is_string()) {
        Fail(key, "expected a string", *value);
        return {};
    }
    return value->get<std::string>();
}

int JsonReader::Int(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return 0;
    // 2.9 reads as 2, while 3000000000 or "5" gives 0 and a recorded failure.
    auto n = WholeNumber<int>(*value);
    if (!n) Fail(key, "expected a 32-bit integer", *value);
    return n.value_or(0);
}

int64_t JsonReader::Int64(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return 0;
    auto n = WholeNumber<int64_t>(*value);
    if (!n) Fail(key, "expected a 64-bit integer", *value);
    return n.value_or(0);
}

double JsonReader::Double(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return 0;
    if (!value->is_number()) {
        Fail(key, "expected a number", *value);
        return 0;
    }
    return value->get<double>();
}

float JsonReader::Float(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return 0;
    // The range is tested as a double because converting a value beyond a float's range, such as
    // 1e39, is undefined.
    if (!value->is_number() || std::abs(value->get<double>()) > std::numeric_limits<float>::max()) {
        Fail(key, "expected a number in the range of a float", *value);
        return 0;
    }
    return static_cast<float>(value->get<double>());
}

bool JsonReader::Bool(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return false;
    if (!value->is_boolean()) {
        Fail(key, "expected a boolean", *value);
        return false;
    }
    return value->get<bool>();
}

std::vector<int> JsonReader::IntArray(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) return {};
    if (!value->is_array()) {
        Fail(key, "expected an array of integers", *value);
        return {};
    }
    std::vector<int> numbers;
    numbers.reserve(value->size());
    for (const auto& element : *value) {
        auto n = WholeNumber<int>(element);
        // A bad element keeps its place as 0, so [1,"a",3] gives 1, 0, 3 and a failure under the
        // array's key. A null element fails too, unlike a null key.
        if (!n) Fail(key, "expected an array of 32-bit integers", element);
        numbers.push_back(n.value_or(0));
    }
    return numbers;
}

JsonReader JsonReader::Object(std::string_view key) const {
    // Static because the returned reader keeps a bare pointer to it after this call ends.
    static const Json emptyObject = Json::object();
    const Json* value = Find(key);
    if (value && !value->is_object()) {
        Fail(key, "expected an object", *value);
        value = nullptr;
    }
    // Sharing state_ keeps the tree alive for the nested reader even when this one is gone, and
    // makes its failures show in this reader's Ok().
    return JsonReader(state_, value ? value : &emptyObject, PathOf(key) + ".");
}

}  // namespace platform
