// Certificates trusted besides the system's: a PEM file named by a setting (a test server's certificate, a
// private authority), added to the trust store of every TLS connection opened after it is set, HTTP and
// WebSocket alike. Peers and host names are still verified; the file only adds trust anchors.
#pragma once

#include <string>

namespace platform::TlsTrust {

// An empty path trusts the system's certificates only.
void UseFile(std::string pemFile);
std::string File();

}  // namespace platform::TlsTrust
