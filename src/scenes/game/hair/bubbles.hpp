#pragma once

#include <map>

#include "engine/engine.hpp"
#include "scenes/game/groups.hpp"
#include "scenes/game/hair/strand.hpp"

namespace scenes {

/// The soap foam on the hair: groups of bubbles, each put on one lock.
/// A group that is on its way out is left to finish.
class Bubbles {
public:
    Bubbles(engine::Engine& engine, const Groups& groups) : engine_(engine), groups_(groups) {}

    void add(Strand& strand, engine::Point at);
    bool any_within(float reach, engine::Point point) const;

    void wipe_off(Strand& strand);
    void fade_beyond(const Strand& strand, float distance_from_root);
    void rinse_off(Strand& strand);
    void rinse_within(float reach, engine::Point water);
    void blow_off(Strand& strand, engine::Point dryer);

    void fade_all();
    void remove_all() { bubbles_.clear(); }

private:
    struct BubbleGroup {
        int index;
        engine::Owned<engine::Group> node;
        engine::Tween transition;
    };

    template <class Action>
    void for_each_resting(const Strand& strand, Action action);

    void rinse(BubbleGroup& group);
    void dissolve(BubbleGroup& group, engine::Milliseconds time, engine::Point drift = {});

    engine::Engine& engine_;
    const Groups& groups_;
    std::map<int, BubbleGroup> bubbles_;
    int last_index_ = 0;  // Never reused, so that a lock's stale number cannot name another group.
};

}  // namespace scenes
