/*
 * Plays with an app at random through a pilot. An act may answer an open alert; otherwise it draws
 * one habit from a weighted table, and the habit becomes touches, a key, a wait or a suspension.
 * All choices come from the one random source passed in, so adding or moving a draw changes what
 * follows for the same seed.
 */
#include "host/script/monkey.hpp"

#include <array>
#include <map>

#include "host/host.hpp"
#include "host/script/pilot.hpp"

namespace host {

using engine::Point;

void Monkey::act() {
    if (const int buttons = host_.overlay().button_count(); buttons > 0 && random_.between(0, 1) == 0) {
        pilot_.alert(random_.between(1, buttons));
        return;
    }

    struct Habit {
        int percent;
        void (Monkey::*action)();
    };
    // The shares must add up to 100. With less, a high roll would find no habit and the end
    // iterator would be followed.
    constexpr std::array<Habit, 8> habits{{
        {52, &Monkey::tap},
        {6, &Monkey::drum},
        {14, &Monkey::stroke},
        {8, &Monkey::scribble},
        {2, &Monkey::interrupt_a_touch},
        {3, &Monkey::back},
        {14, &Monkey::pause},
        {1, &Monkey::leave},
    }};
    int roll = random_.between(1, 100);
    // Each share is taken off the roll until nothing is left. A roll of 60 becomes 8 after the
    // first entry, 2 after the second and -12 after the third, so it is a stroke.
    const auto* const habit =
        std::ranges::find_if(habits, [&](const Habit& one) { return (roll -= one.percent) <= 0; });
    (this->*habit->action)();
}

void Monkey::tap() { pilot_.tap(target()); }

void Monkey::drum() {
    const Point at = target();
    for (int left = random_.between(2, 5); left > 0; --left) pilot_.tap(at);
}

void Monkey::stroke() {
    const Point from = target();
    const Point to = target();
    pilot_.drag(from, to, up_to(400ms));
}

void Monkey::scribble() {
    Point at = target();
    pilot_.down(at);
    for (int left = random_.between(3, 24); left > 0; --left) {
        // The box is laid around the last point, not the first, so the path can wander away from
        // its target.
        at = within(engine::Rect::around(at, {80, 80}));
        pilot_.move(at);
    }
    pilot_.up(at);
}

void Monkey::interrupt_a_touch() {
    // The touch is still down during the key or the suspension, and is moved and ended only
    // afterwards.
    pilot_.down(target());
    if (random_.between(0, 1) == 0) {
        back();
    } else {
        leave();
    }
    const Point at = target();
    pilot_.move(at);
    pilot_.up(at);
}

void Monkey::back() { pilot_.back(); }

void Monkey::pause() { pilot_.wait(up_to(random_.between(1, 10) == 1 ? 4000ms : 500ms)); }

void Monkey::leave() { pilot_.suspend(up_to(random_.between(0, 1) == 0 ? 10s : 48h)); }

// Each name counts once, or a head of hair would outnumber every button.
Point Monkey::target() {
    std::map<std::string, std::vector<engine::Rect>> places;
    if (random_.between(1, 5) > 1) {
        for (const engine::Sighting& seen : pilot_.survey()) places[seen.name].push_back(seen.uncovered);
    }
    // One time in five the survey is skipped, which leaves the map empty just as a bare screen
    // does: the aim is then anywhere in the visible area.
    return within(places.empty() ? host_.engine().screen().visible
                                 : random_.pick(random_.pick(places).second));
}

Point Monkey::within(engine::Rect area) {
    return {random_.real(area.left, area.right), random_.real(area.top, area.bottom)};
}

engine::Milliseconds Monkey::up_to(engine::Milliseconds longest) { return longest * random_.real(0, 1); }

}  // namespace host
