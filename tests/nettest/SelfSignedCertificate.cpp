// The certificate carries 127.0.0.1 as its common name and as an IP address in its alternative names: the
// WebSocket client checks only the latter for an address.
#include "tests/nettest/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/ssl/context.hpp>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace nettest {

// Builds a P-256 key and a self-signed certificate with OpenSSL and gives them out as TLS context
// settings, a PEM string or a PEM file. Impl owns both handles and the temporary directory. Its
// constructor completes the certificate before anyone can use it; the file is written on the first
// PemFile call and reused after that.
struct SelfSignedCertificate::Impl {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    std::filesystem::path dir;
    std::filesystem::path file;

    Impl() {
        // The field counts from zero: 2 means X.509 version 3, which extensions need.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Offsets are in seconds from now, so the certificate holds from a minute ago until an
        // hour ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
        // Adds a copy at the end of the list, so names is still ours to free.
        X509_add_ext(cert, names, -1);
        X509_EXTENSION_free(names);
        // Must come last, because the signature covers the fields set above.
        X509_sign(cert, key, EVP_sha256());
    }

    ~Impl() {
        X509_free(cert);
        EVP_PKEY_free(key);
        std::error_code ec;
        // dir stays empty unless PemFile ran. The error_code overload keeps a failed removal from
        // throwing out of a destructor.
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

SelfSignedCertificate::SelfSignedCertificate() : impl_(std::make_unique<Impl>()) {}

SelfSignedCertificate::~SelfSignedCertificate() = default;

void SelfSignedCertificate::Use(boost::asio::ssl::context& context) const {
    SSL_CTX_use_certificate(context.native_handle(), impl_->cert);
    SSL_CTX_use_PrivateKey(context.native_handle(), impl_->key);
}

std::string SelfSignedCertificate::Pem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, impl_->cert);
    char* data = nullptr;
    long size = BIO_get_mem_data(out, &data);
    // data points into the memory of the BIO, so the copy has to be made before BIO_free.
    std::string pem(data, static_cast<size_t>(size));
    BIO_free(out);
    return pem;
}

const std::filesystem::path& SelfSignedCertificate::PemFile() {
    if (impl_->file.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "nettest-cert-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern, which is why it needs a writable
        // string.
        impl_->dir = mkdtemp(pattern.data());
        impl_->file = impl_->dir / "certificate.pem";
        std::ofstream(impl_->file) << Pem();
    }
    return impl_->file;
}

}  // namespace nettest
