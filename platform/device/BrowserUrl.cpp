// The check on addresses opened in the browser.
#include "platform/device/BrowserUrl.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Whitespace and control characters could split or disguise the address on its way to the browser.
bool IsUnsafeChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

}  // namespace

bool IsBrowserUrl(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    return url.size() > rest && std::none_of(url.begin(), url.end(), IsUnsafeChar);
}

}  // namespace platform
