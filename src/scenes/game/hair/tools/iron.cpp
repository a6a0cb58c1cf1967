/*
 * Gives a touched lock the type chosen through set_to and brings it to the front. Locks that
 * already have that type are passed over, so their order stays and no sound plays.
 */
#include "scenes/game/hair/tools/iron.hpp"

namespace scenes {

Iron::Iron(const Salon& salon) : HairTool(salon), sizzle_(gate({shell::Sound::hair_burn}, {2000ms})) {}

void Iron::pick() { listen_to_strands(std::bind_front(&Iron::on_curl_touch, this)); }

void Iron::on_curl_touch(Strand& strand, const engine::Touch& touch) {
    if (strand.type() == type_ || salon_.hair.shielded_by_face(strand, touch.at)) return;

    strand.set_type(type_);
    strand.to_front();
    sizzle_.play();
}

}  // namespace scenes
