// The test server's TLS side: a certificate made at start and the sessions on the TLS stream.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "tests/nettest/NetTestSessions.h"

namespace nettest {

// A key and certificate for 127.0.0.1, made fresh so no key is kept anywhere; signed by itself.
void UseSelfSignedCertificate(ssl::context& context) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX_use_certificate(context.native_handle(), cert);
    SSL_CTX_use_PrivateKey(context.native_handle(), key);
    X509_free(cert);
    EVP_PKEY_free(key);
}

asio::awaitable<void> ServeTls(SessionRecord& record, ssl::context& tls, tcp::socket socket) {
    beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), tls);
    beast::error_code ec;
    co_await stream.async_handshake(ssl::stream_base::server, Token(ec));
    if (!ec) co_await ServeHttp(record, std::move(stream));
}

}  // namespace nettest
