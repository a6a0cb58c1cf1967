/*
 * Converts a store target to its text and back through one table, whose order must match the
 * enumerators of `Target` because each enumerator's value serves as the index.
 */
#include "shell/settings/target.hpp"

#include <algorithm>
#include <array>

namespace shell {
namespace {

constexpr auto names =
    std::to_array<std::string_view>({"play", "itunes", "amazon", "windows", "marvesta", "huawei", "nook"});

}  // namespace

std::string_view to_text(Target target) { return names.at(static_cast<std::size_t>(target)); }

std::optional<Target> target_named(std::string_view name) {
    const auto* const found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Target>(found - names.begin());
}

}  // namespace shell
