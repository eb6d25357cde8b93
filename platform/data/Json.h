// The JSON value type of the client: nlohmann::ordered_json, whose objects keep their keys in insertion
// order, so frames and forms are written in the order the wire formats fix.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::ordered_json;
}  // namespace platform
