#pragma once

#include <optional>
#include <string_view>

namespace shell {

/// The store that a build is for. The last two have no settings of their own, and so no ads.
enum class Target { play, itunes, amazon, windows, marvesta, huawei, nook };

std::string_view to_text(Target target);
std::optional<Target> target_named(std::string_view name);

constexpr bool is_android_store(Target target) {
    return target == Target::play || target == Target::amazon || target == Target::huawei;
}

}  // namespace shell
