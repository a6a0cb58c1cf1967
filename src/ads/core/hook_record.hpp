#pragma once

#include "ads/hook.hpp"
#include "engine/data/json_fwd.hpp"

namespace ads {

/// A hook of the settings document, under the provider key that serves it.
struct ListedHook {
    Hook hook;
    InitParams ids;  ///< Its own, to which `par` adds nothing.
};

/// A field of the wrong type counts as missing, and `par` supplies what is missing.
ListedHook read_hook(const engine::Json& record);

/// The fields that are set, for a developer to read.
engine::Json describe(const Hook& hook);

}  // namespace ads
