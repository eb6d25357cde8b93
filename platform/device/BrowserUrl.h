// Which addresses may be handed to the browser: http and https only (scheme in any case), with something
// after "://" and no whitespace or control characters. Plain logic, no I/O.
#pragma once

#include <string_view>

namespace platform {

bool IsBrowserUrl(std::string_view url);

}  // namespace platform
