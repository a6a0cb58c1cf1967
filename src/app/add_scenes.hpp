#pragma once

#include "shell/context.hpp"

namespace ads {
class Placements;
}
namespace shell {
class Analytics;
class Session;
}  // namespace shell

namespace app {

struct FrontOfHouse;

/// Registers "menu" and "game". Each is made when it is first gone to.
void add_scenes(shell::Context context, shell::Session& session, shell::Analytics& analytics,
                FrontOfHouse& front, ads::Placements& lib_ads);

}  // namespace app
