#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fwd.hpp"
#include "shell/debug/debug_log.hpp"

namespace promo {

/// The endpoint's answer as it is stored: its entries in order, without those that this device cannot
/// show, the running app and, unless that leaves none, the installed apps. Nothing when no entry is left.
std::optional<engine::Json> accept_answer(std::string_view body, const std::vector<std::string>& installed,
                                          shell::Context context, const shell::DebugLog& debug);

/// Whether a refresh changes nothing. Keys that only the answer's entries have do not count, nor do
/// those that only the stored `control_data` has.
bool is_same_data(const engine::Json& stored, const engine::Json& answer);

}  // namespace promo
