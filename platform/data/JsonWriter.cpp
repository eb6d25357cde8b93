// Compact writing and the redacting log writers. The fallback for unparseable text is a small scanner rather
// than std::regex, whose recursive matcher can exhaust the stack on a long value.
#include "platform/data/JsonWriter.h"

#include <algorithm>
#include <optional>

#include "platform/data/JsonParse.h"

namespace platform::JsonWriter {
namespace {

// Walks with a list of its own rather than the call stack.
void RemoveKeys(Json& value, const std::vector<std::string>& keys) {
    std::vector<Json*> pending{&value};
    while (!pending.empty()) {
        Json* node = pending.back();
        pending.pop_back();
        if (node->is_object())
            for (const auto& key : keys) node->erase(key);
        if (node->is_structured())
            for (Json& child : *node) pending.push_back(&child);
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
    // Copying and writing recurse per level; what comes from outside is bounded when it is parsed.
    if (JsonValueDepth(value) > kMaxJsonDepth) return std::string(kTooDeep);
    Json copy = value;
    RemoveKeys(copy, leftOutKeys);
    return Compact(copy);
}

std::string RedactedText(std::string_view text, const std::vector<std::string>& leftOutKeys) {
    if (JsonTextDepth(text) > kMaxJsonDepth) return std::string(kTooDeep);
    std::optional<Json> parsed = ParseJson(text);
    if (parsed) return Redacted(*parsed, leftOutKeys);
    std::string masked(text);
    for (const auto& key : leftOutKeys) MaskValuesOf(masked, key);
    return masked;
}

std::string LogExcerpt(std::string_view text, const std::vector<std::string>& leftOutKeys, size_t maxBytes) {
    std::string redacted = RedactedText(text, leftOutKeys);
    if (redacted.size() <= maxBytes) return redacted;
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(redacted[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character
    redacted.resize(cut);
    return redacted + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace platform::JsonWriter
