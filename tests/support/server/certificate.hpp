#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace support {

/// A fresh self-signed certificate for 127.0.0.1. Its key never leaves memory.
class Certificate {
public:
    Certificate();
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;
    ~Certificate();

    X509* get() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }

    /// A temporary PEM file, for the client to trust.
    const std::string& file() const { return file_; }

private:
    void sign() const;
    void write_file();

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> certificate_;
    std::string file_;
};

}  // namespace support
