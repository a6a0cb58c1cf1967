#pragma once

#include "engine/core/geometry.hpp"
#include "engine/core/random.hpp"
#include "engine/time/clock.hpp"

namespace host {

class Host;
class Pilot;

/// A small child's hands: quick, tireless, and drawn to whatever is on screen.
class Monkey {
public:
    Monkey(Pilot& pilot, Host& host, engine::Random& random) : pilot_(pilot), host_(host), random_(random) {}

    /// Does one thing.
    void act();

private:
    void tap();
    void drum();
    void stroke();
    void scribble();
    void interrupt_a_touch();
    void back();
    void pause();
    void leave();

    engine::Point target();
    engine::Point within(engine::Rect area);
    engine::Milliseconds up_to(engine::Milliseconds longest);

    Pilot& pilot_;
    Host& host_;
    engine::Random& random_;
};

}  // namespace host
