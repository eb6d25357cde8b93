// Reads a JSON answer key by key without exceptions. A missing key (or a null) reads as "", 0, false or
// empty; a present key of the wrong type reads the same way but is recorded, and the first failure of a parse
// or a read stays in Error(), so a caller reads all it needs and then treats the whole answer as malformed if
// !Ok(). A number read as an int or int64 drops its fraction; a number outside the target's range is a
// failure.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform {

class JsonReader {
public:
    // A parse failure gives a reader whose Error() holds the parser's message and whose reads are all empty.
    static JsonReader Parse(std::string_view text);
    explicit JsonReader(Json value);

    bool Ok() const { return state_->error.empty(); }
    const std::string& Error() const { return state_->error; }
    const Json& Value() const { return *node_; }

    bool Has(std::string_view key) const;  // present and not null
    bool IsString(std::string_view key) const;

    std::string String(std::string_view key) const;
    int Int(std::string_view key) const;
    int64_t Int64(std::string_view key) const;
    float Float(std::string_view key) const;
    double Double(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::vector<int> IntArray(std::string_view key) const;
    // A reader of a nested object; it shares this reader's error record. A missing key gives an empty object.
    JsonReader Object(std::string_view key) const;

private:
    struct State {
        Json root;
        std::string error;
    };
    JsonReader(std::shared_ptr<State> state, const Json* node, std::string path);

    const Json* Find(std::string_view key) const;
    std::string PathOf(std::string_view key) const;
    void Fail(std::string_view key, std::string_view problem, const Json& found) const;

    std::shared_ptr<State> state_;
    const Json* node_;
    std::string path_;  // "data." for a nested object, so errors name the full key
};

}  // namespace platform
