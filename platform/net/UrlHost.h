// Which host a URL names, for the warning about answers that travel unencrypted: plain http is fine to
// this machine (the local game server) and a risk anywhere else, since logins and session keys go over it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The host part of scheme://[user@]host[:port][/...], without brackets around an IPv6 address; "" when
// the text is not such a URL.
std::string UrlHost(std::string_view url);

// localhost, 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

// An http:// (not https://) URL to a host other than loopback.
bool IsPlainHttpToRemoteHost(std::string_view url);

}  // namespace platform
