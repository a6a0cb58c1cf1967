#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// AES-256-CBC with a zero initialisation vector and PKCS#7 padding; the cipher text travels as base64.
class Cipher {
public:
    using Key = std::array<unsigned char, 32>;

    virtual ~Cipher() = default;

    virtual std::string encrypt(std::string_view plain, const Key& key) = 0;
    virtual std::optional<std::string> decrypt(std::string_view base64, const Key& key) = 0;
};

}  // namespace engine
