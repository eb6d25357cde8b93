// A key and certificate for 127.0.0.1, made fresh in memory so no key is kept anywhere, signed by itself.
// A TLS server shows it; a test that wants the server trusted writes the certificate as PEM and trusts that.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace boost::asio::ssl {
class context;
}

namespace nettest {

class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    // The server's side: the certificate and its key.
    void Use(boost::asio::ssl::context& context) const;
    std::string Pem() const;
    // Writes the certificate (never the key) as PEM to a file of its own, removed with this object.
    const std::filesystem::path& PemFile();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nettest
