#pragma once

#include "support/app/app_rig.hpp"

/// Short ways from the menu to what a server or a disk provides, for tests in which that may never come.
/// Each takes what it finds, and answers whether it found what it went for.
namespace support::outings {

/// A small phone, whose screen is quickly drawn, on which the maker's endpoints are all in use.
Launch small_phone(const LoopbackServer& server);

/// What is done with the screen that an outing went for.
using Look = void (*)(AppRig&);

/// Lays it out only: a renderer takes longer to start than a whole outing.
void glance(AppRig& game);
void draw(AppRig& game);

bool read_the_notice(AppRig& game, Look look = glance);
bool see_an_ad(AppRig& game, Look look = glance);
bool browse_the_gallery(AppRig& game, Look look = glance);
bool browse_more_games(AppRig& game, Look look = glance);

/// Backs out of whatever is open and begins to style a girl's hair. Throws if that cannot be done.
void get_to_the_hair(AppRig& game);

}  // namespace support::outings
