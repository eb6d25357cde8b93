// Parsing JSON that comes from outside (answers, frames, stored files, requests). A text nested deeper than
// kMaxJsonDepth is refused before the parser sees it: copying, writing and destroying a tree recurse per
// level, so an unbounded depth would let a small hostile text exhaust the stack.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace platform {

// Far above any answer or frame of this system, far below what the stack holds.
inline constexpr size_t kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in text, counted without parsing (brackets inside strings do
// not count). A malformed text still gets a figure; the parser then refuses it.
size_t JsonTextDepth(std::string_view text);

// The deepest nesting of a value already built, walked without recursion.
size_t JsonValueDepth(const Json& value);

// The parsed value, or nullopt with the reason in *error when the text is not JSON or is nested too deep.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace platform
