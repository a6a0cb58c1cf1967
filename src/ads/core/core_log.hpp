/*
 * Gives the core's classes a debug log under one tag.
 */
#pragma once

#include "shell/debug/debug_log.hpp"

namespace ads {

inline shell::DebugLog core_log(shell::Context context) { return {context, "LIB_ADS_V2"}; }

}  // namespace ads
