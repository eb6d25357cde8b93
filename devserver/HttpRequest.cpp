// Header lookup of HttpRequest.
#include "devserver/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace devserver {

// Walks the headers in order and returns a copy of the first value whose name matches; nullopt
// means absent, which differs from an empty value.
std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    auto sameName = [name](const auto& header) {
        return std::ranges::equal(header.first, name, [](char a, char b) {
            // tolower is undefined for a negative char, hence the casts.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    auto it = std::ranges::find_if(headers, sameName);
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

}  // namespace devserver
