/*
 * Journals its calls and makes random version 4 UUIDs by filling in a pattern.
 */
#include "host/plugins/native_utils_stand_in.hpp"

#include "engine/data/json.hpp"
#include "engine/engine.hpp"

namespace host {

void NativeUtilsStandIn::SetDebugMode(bool debug) { record("SetDebugMode", debug); }

std::optional<std::string> NativeUtilsStandIn::get_random_UUID() {
    record("get_random_UUID");

    constexpr std::string_view any_digit = "0123456789abcdef";
    constexpr std::string_view variant_digit = "89ab";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    // Hyphens and the 4 stay; x takes any hex digit, y one of 8, 9, a or b, whose top two bits are
    // 10.
    for (char& c : id) {
        if (c == 'x' || c == 'y') c = engine().random.pick(c == 'x' ? any_digit : variant_digit);
    }
    return id;
}

}  // namespace host
