// A small reading of the authority part; anything odd counts as remote, so the warning errs on the safe side.
#include "platform/net/UrlHost.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string UrlHost(std::string_view url) {
    size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with("[")) {
        size_t close = authority.find(']');
        // For [::1]:80 the bracket closes at index 4, so the 3 characters from index 1 are "::1".
        return close == std::string_view::npos ? std::string{} : Lower(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool IsLoopbackHost(std::string_view host) {
    // Compares case-sensitively and without brackets, the form UrlHost returns.
    if (host == "localhost" || host == "::1") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    // Digits and dots alone are not enough: 127.1 has one dot and counts as remote.
    return dots == 3;
}

bool IsPlainHttpToRemoteHost(std::string_view url) {
    if (Lower(url.substr(0, 7)) != "http://") return false;
    return !IsLoopbackHost(UrlHost(url));
}

}  // namespace platform
