// Writes JSON compactly (no spaces, keys in insertion order) and writes log copies that leave out named keys,
// such as the session key, at any depth. Nothing here throws: invalid UTF-8 in a string is replaced on
// writing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform::JsonWriter {

// [0,5,20] and {"purpose":"values","uniqid":7}: what the wire formats send.
std::string Compact(const Json& value);

// The compact text of value without any member whose key is listed, in objects at any depth (arrays
// included).
// A value nested deeper than kMaxJsonDepth is written as kTooDeep instead.
inline constexpr std::string_view kTooDeep = "(nested too deep to log)";
std::string Redacted(const Json& value, const std::vector<std::string>& leftOutKeys);

// For logging a received text: valid JSON is written as Redacted(); a text that does not parse (a truncated
// or malformed answer) is kept as it is except that the value after each listed key is replaced by "***", so
// a session key never reaches the log even when the answer is broken. A text nested too deep gives kTooDeep.
std::string RedactedText(std::string_view text, const std::vector<std::string>& leftOutKeys);

// For logging an answer: RedactedText() cut to at most maxBytes (on a character boundary), with the full
// size noted after a cut, so a huge error body costs one short line.
inline constexpr size_t kLogExcerptBytes = 300;
std::string LogExcerpt(std::string_view text, const std::vector<std::string>& leftOutKeys,
                       size_t maxBytes = kLogExcerptBytes);

}  // namespace platform::JsonWriter
