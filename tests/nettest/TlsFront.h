// A TLS front on 127.0.0.1 for a plain server on the same machine (the test server, the game server): it
// shows a certificate made at start (SelfSignedCertificate) and, after each handshake, relays the bytes
// both ways to the plain port, so https:// and wss:// reach the plain server's own routes. A client that
// trusts the front's certificate file gets through; any other client fails the handshake.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace nettest {

class TlsFront {
public:
    explicit TlsFront(unsigned short plainPort);
    ~TlsFront();
    TlsFront(const TlsFront&) = delete;
    TlsFront& operator=(const TlsFront&) = delete;

    unsigned short Port() const;
    std::string HttpsUrl(std::string_view target) const;
    std::string WssUrl(std::string_view target) const;
    // The front's certificate as PEM, for the client to trust.
    const std::filesystem::path& CertificateFile();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace nettest
