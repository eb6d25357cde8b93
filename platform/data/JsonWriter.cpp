// Compact writing and the redacting log writers. The fallback for unparseable text is a small scanner rather
// than std::regex, whose recursive matcher can exhaust the stack on a long value.
#include "platform/data/JsonWriter.h"

#include <algorithm>

namespace platform::JsonWriter {
namespace {

void RemoveKeys(Json& value, const std::vector<std::string>& keys) {
    if (value.is_object()) {
        for (const auto& key : keys) value.erase(key);
        for (auto& [name, member] : value.items()) RemoveKeys(member, keys);
    } else if (value.is_array()) {
        for (auto& element : value) RemoveKeys(element, keys);
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t SkipSpaces(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// The end of the value starting at `at`: a string up to its closing quote (or the end of a truncated text),
// anything else up to the next separator.
size_t ValueEnd(std::string_view text, size_t at) {
    if (at < text.size() && text[at] == '"') {
        for (size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    size_t i = at;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != ',' && text[i] != '}' && text[i] != ']') ++i;
    return i;
}

void MaskValuesOf(std::string& text, const std::string& key) {
    const std::string quotedKey = "\"" + key + "\"";
    for (size_t found = text.find(quotedKey); found != std::string::npos;
         found = text.find(quotedKey, found + quotedKey.size())) {
        size_t colon = SkipSpaces(text, found + quotedKey.size());
        if (colon >= text.size() || text[colon] != ':') continue;  // the name appears as a value, not a key
        size_t start = SkipSpaces(text, colon + 1);
        size_t end = std::max(ValueEnd(text, start), start);
        text.replace(start, end - start, "\"***\"");
    }
}

}  // namespace

std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Redacted(const Json& value, const std::vector<std::string>& leftOutKeys) {
    Json copy = value;
    RemoveKeys(copy, leftOutKeys);
    return Compact(copy);
}

std::string RedactedText(std::string_view text, const std::vector<std::string>& leftOutKeys) {
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!parsed.is_discarded()) return Redacted(parsed, leftOutKeys);
    std::string masked(text);
    for (const auto& key : leftOutKeys) MaskValuesOf(masked, key);
    return masked;
}

}  // namespace platform::JsonWriter
