#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fwd.hpp"
#include "promo/icon/promotion_entry.hpp"
#include "shell/debug/debug_log.hpp"

namespace promo {

/// The endpoint's answer with only the entries that this device can show, ordered by position; null when it
/// has no `assets_data`. It needs nothing but the look, so a long answer is read away from the main loop.
engine::Json usable_answer(engine::Json answer, const PromotionLook& look);

/// What of a usable answer is stored: its first entries without the running app and, unless that leaves
/// none, the installed apps. Nothing when no entry is left. Only the first entries are looked at, so a long
/// list costs no more than a short one. Takes the answer apart.
std::optional<engine::Json> accept_answer(engine::Json& answer, const std::string& running_app,
                                          const std::vector<std::string>& installed,
                                          const shell::DebugLog& debug);

/// Whether a refresh changes nothing. Keys that only the answer's entries have do not count, nor do
/// those that only the stored `control_data` has.
bool is_same_data(const engine::Json& stored, const engine::Json& answer);

}  // namespace promo
