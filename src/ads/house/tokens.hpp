#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/cipher.hpp"

namespace ads::house {

/// Stand for the advertising id in requests. They are encrypted with the id itself, so a server can
/// match them without learning it.
class Tokens {
public:
    /// Without an id, the nil UUID is taken.
    Tokens(engine::Cipher& cipher, const std::optional<std::string>& advertising_id);

    const std::string& advertising_id() const { return id_; }

    std::string aaid() const { return cipher_.encrypt(id_, key_); }
    std::string asku(const std::string& package_id) const { return cipher_.encrypt(id_ + package_id, key_); }
    std::optional<std::string> decrypt(std::string_view token) const { return cipher_.decrypt(token, key_); }

private:
    engine::Cipher& cipher_;
    std::string id_;
    engine::Cipher::Key key_{};
};

}  // namespace ads::house
