// The depth scan runs before parsing, so a refused text costs one pass over its bytes.
#include "platform/data/JsonParse.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

// Puts a depth limit in front of nlohmann's parser and turns its exceptions into nullopt with a
// message. ParseJson scans the raw text first and parses only what passes. JsonValueDepth gives
// the same measure for a built tree: a bare number is 0, [[1]] is 2.
size_t JsonTextDepth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The escaped character is skipped too, so the quote in "a\"[" does not end the string
            // and the bracket stays uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above 0: a stray closing bracket would otherwise wrap the unsigned
            // count.
            --depth;
        }
    }
    return deepest;
}

size_t JsonValueDepth(const Json& value) {
    size_t deepest = 0;
    std::vector<std::pair<const Json*, size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (JsonTextDepth(text) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace platform
