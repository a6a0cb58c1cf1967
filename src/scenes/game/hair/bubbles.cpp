/*
 * Keeps the clusters of foam on the hair and lets them fade in different ways. The map owns the
 * clusters, while a strand lists only their indices. Each way of removing foam ends in dissolve(),
 * which starts a transition and erases the cluster when that is complete. Until then it is in the
 * map but no longer at rest, so the strand operations pass over it.
 */
#include "scenes/game/hair/bubbles.hpp"

#include <algorithm>

namespace scenes {
namespace {

using engine::Point;

constexpr engine::Size bubble_size{13, 13};
constexpr int scatter = 10;
constexpr auto swell_time = 100ms;
constexpr auto wipe_time = 250ms;
constexpr auto rinse_time = 500ms;
constexpr Point rinse_drift{0, 15};
constexpr auto blow_time = 350ms;
constexpr float blow_distance = 100;
constexpr auto farewell_time = 200ms;

// Fills a cluster with 5 to 15 half-transparent bubbles, each up to 10 from its centre on either
// axis. They swell from nothing to between 0.5 and 1 of their size, so a bubble ends up 6.5 to 13
// wide.
void lather(engine::Engine& engine, engine::Group& group) {
    const auto between = [&](int low, int high) {
        return static_cast<float>(engine.random.between(low, high));
    };
    const engine::Picture picture = engine.display.load_picture("images/hair/bubble.png");

    for (int left = engine.random.between(5, 15); left > 0; --left) {
        const Point offset{between(-scatter, scatter), between(-scatter, scatter)};
        auto& bubble = group.add_at<engine::Image>(offset, picture, bubble_size);
        bubble.alpha = 0.5F;
        bubble.set_scale(0);
        engine.tweens.to(bubble, {.time = swell_time, .scale = between(5, 10) / 10}).detach();
    }
}

}  // namespace

template <class Action>
void Bubbles::for_each_resting(const Strand& strand, Action action) {
    // A strand may still list clusters that have been erased, because dissolve() does not touch
    // its table. Those are skipped, as are the ones already fading, which would otherwise start
    // over.
    for (const int index : strand.bubbleTable) {
        const auto found = bubbles_.find(index);
        if (found != bubbles_.end() && !found->second.transition) action(found->second);
    }
}

void Bubbles::add(Strand& strand, Point at) {
    auto& node =
        (strand.behind ? groups_.bubbles_back_group : groups_.effect_group).add_at<engine::Group>(at);
    if (!strand.behind) node.to_back();  // Under the particles.
    lather(engine_, node);

    // Indices are not reused, so an old one left in a strand's table cannot reach a newer cluster.
    const int index = ++last_index_;
    bubbles_.emplace(index, BubbleGroup{index, own(node)});
    strand.bubbleTable.push_back(index);
}

// Clusters that are fading count too, until they are erased.
bool Bubbles::any_within(float reach, Point point) const {
    return std::ranges::any_of(
        bubbles_, [&](const auto& entry) { return distance(entry.second.node->position(), point) < reach; });
}

void Bubbles::wipe_off(Strand& strand) {
    for_each_resting(strand, [this](BubbleGroup& group) { dissolve(group, wipe_time); });
    strand.bubbleTable.clear();
}

// Unlike wipe_off(), this leaves the table alone, since the clusters near the root stay on the
// strand.
void Bubbles::fade_beyond(const Strand& strand, float distance_from_root) {
    const Point root = strand.root_on_screen();
    for_each_resting(strand, [&](BubbleGroup& group) {
        if (distance(root, group.node->position()) > distance_from_root) dissolve(group, wipe_time);
    });
}

void Bubbles::rinse_off(Strand& strand) {
    for_each_resting(strand, [this](BubbleGroup& group) { rinse(group); });
    strand.bubbleTable.clear();
}

// Goes by place alone, so it rinses clusters of any strand.
void Bubbles::rinse_within(float reach, Point water) {
    for (auto& [index, group] : bubbles_) {
        if (!group.transition && distance(group.node->position(), water) < reach) rinse(group);
    }
}

void Bubbles::blow_off(Strand& strand, Point dryer) {
    for_each_resting(strand, [&](BubbleGroup& group) {
        // Drives the foam straight away from the dryer: with the dryer at (100, 100), a cluster at
        // (150, 100) drifts to (250, 100).
        dissolve(group, blow_time, engine::direction(angle(dryer, group.node->position())) * blow_distance);
    });
    strand.bubbleTable.clear();
}

// Takes in clusters that are already fading as well, giving them a new transition.
void Bubbles::fade_all() {
    for (auto& [index, group] : bubbles_) dissolve(group, farewell_time);
}

void Bubbles::rinse(BubbleGroup& group) { dissolve(group, rinse_time, rinse_drift); }

void Bubbles::dissolve(BubbleGroup& group, engine::Milliseconds time, Point drift) {
    const Point end = group.node->position() + drift;
    // Holds the index rather than the cluster, and looks it up when the time is over. Erasing the
    // entry gives up the node with its bubbles.
    const auto forget = [this, index = group.index] { bubbles_.erase(index); };
    group.transition = engine_.tweens.to(
        *group.node, {.time = time, .x = end.x, .y = end.y, .alpha = 0, .on_complete = forget});
}

}  // namespace scenes
