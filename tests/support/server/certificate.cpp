/*
 * Makes a P-256 key and a certificate signed with it, then writes the certificate alone to a
 * temporary file that is removed with the object. The signature covers the other fields, so it is
 * made after they are set, and the file is written last. A failed check throws from the
 * constructor.
 */
#include "support/server/certificate.hpp"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace support {
namespace {

constexpr long day = 24L * 60 * 60;

void require(bool done) {
    if (!done) throw std::runtime_error("cannot make a certificate for the loopback server");
}

}  // namespace

Certificate::Certificate() : key_(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate_(X509_new(), X509_free) {
    require(key_ && certificate_);
    sign();
    write_file();
}

Certificate::~Certificate() { std::remove(file_.c_str()); }

void Certificate::sign() const {
    X509_set_version(get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(get()), 1);
    // Starting a day early keeps the certificate valid for a clock that runs somewhat behind.
    X509_gmtime_adj(X509_getm_notBefore(get()), -day);
    X509_gmtime_adj(X509_getm_notAfter(get()), 30 * day);
    X509_set_pubkey(get(), key());

    X509_NAME* const name = X509_get_subject_name(get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"),
                               -1, -1, 0);
    X509_set_issuer_name(get(), name);

    X509_EXTENSION* const address =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    require(address != nullptr);
    X509_add_ext(get(), address, -1);
    // X509_add_ext puts a copy into the certificate, so this one is still ours to free.
    X509_EXTENSION_free(address);

    require(X509_sign(get(), key(), EVP_sha256()) > 0);
}

void Certificate::write_file() {
    file_ = std::filesystem::temp_directory_path() / "velmora-certificate-XXXXXX";
    // mkstemp replaces the X's inside file_ itself, which then holds the real name.
    const int descriptor = mkstemp(file_.data());
    require(descriptor >= 0);
    std::FILE* const file = fdopen(descriptor, "w");
    require(file != nullptr);
    const bool written = PEM_write_X509(file, get()) == 1;
    // Closing comes first in the condition, so it happens even after a failed write, and an error
    // in flushing counts too.
    require(std::fclose(file) == 0 && written);
}

}  // namespace support
