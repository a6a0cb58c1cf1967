/*
 * Declares a cipher between plain text and encrypted Base64, with the key given at each call.
 */
#pragma once

#include "engine/ports/cipher.hpp"

namespace host {

/// Through OpenSSL.
class AesCipher final : public engine::Cipher {
public:
    std::string encrypt(std::string_view plain, const Key& key) override;
    std::optional<std::string> decrypt(std::string_view base64, const Key& key) override;
};

}  // namespace host
