/*
 * Puts a bubble on the touched lock, unless one was added in the last 30 ms or another lies too
 * close to the finger.
 */
#include "scenes/game/hair/tools/soap.hpp"

namespace scenes {
namespace {

using enum shell::Sound;

constexpr float bubble_spacing = 5;
constexpr auto bubble_interval = 30ms;

}  // namespace

Soap::Soap(const Salon& salon)
    : HairTool(salon), pop_(gate({bubble_1, bubble_2, bubble_3}, {150ms, 300ms})) {}

void Soap::pick() { listen_to_strands(std::bind_front(&Soap::on_soap_touch, this)); }

void Soap::on_soap_touch(Strand& strand, const engine::Touch& touch) {
    // The timeout alone would let foam pile up under a resting finger, so the spacing is tested as
    // well.
    if (bubble_timeout_ || salon_.bubbles.any_within(bubble_spacing, touch.at)) return;

    salon_.bubbles.add(strand, touch.at);
    pop_.play();
    bubble_timeout_ =
        engine().timers.countdown(bubble_interval);  // Also keeps this touch from the locks beneath.
}

}  // namespace scenes
