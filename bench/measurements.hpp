#pragma once

#include "bench/floor.hpp"
#include "bench/gauges.hpp"

// Each of these wants a process of its own. Times are medians on the wall clock unless they say otherwise.
namespace bench {

/// The dryer on a full head of three hair types, in turns with the floor so that both meet the same load.
struct HairFrame {
    Milliseconds whole;
    Milliseconds logic;
    Milliseconds floor;
    Quads quads;
};
HairFrame measure_hair_frame();

/// The logic of that frame on the hair stage alone, in turns likewise.
struct HairScaling {
    Milliseconds one_head;
    Milliseconds ten_heads;
};
HairScaling measure_hair_scaling();

Milliseconds measure_floor_opening();
double measure_floor_mebibytes(const Quads& quads);

/// Up to the first frame that shows the menu.
Milliseconds measure_launch();

/// In all the idle frames of the menu and of every stage together.
std::size_t measure_idle_allocations();

struct WholePlay {
    Milliseconds longest_frame;
    std::array<char, 48> after_tapping;
    double peak_mebibytes;
};
WholePlay measure_whole_play();

/// What there is in the menu after a play that was not drawn.
struct Census {
    double heap_kibibytes;
    std::size_t nodes;
    std::size_t timers;
    std::size_t tweens;
    std::size_t listeners;
};
struct ManyPlays {
    Census after_2;
    Census after_200;
};
ManyPlays measure_many_plays();

/// Where the dryer is held in a frame: it circles on the forehead, so that every lock stays on screen.
inline engine::Point nozzle(int frame) {
    const float turn = static_cast<float>(frame) / 5;
    return engine::Point{160, 230} + engine::Point{std::cos(turn), std::sin(turn)} * 10;
}

}  // namespace bench
