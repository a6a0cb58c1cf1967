#include "ads/house/tokens.hpp"

#include <algorithm>

namespace ads::house {
namespace {

constexpr const char* nil_uuid = "00000000-0000-0000-0000-000000000000";

}  // namespace

Tokens::Tokens(engine::Cipher& cipher, const std::optional<std::string>& advertising_id)
    : cipher_(cipher), id_(advertising_id.value_or(nil_uuid)) {
    std::copy_n(id_.begin(), std::min(id_.size(), key_.size()), key_.begin());
}

}  // namespace ads::house
