/*
 * Swings a node's rotation by tweening it through a short table of moves, with the pivot shifted
 * out before the first move and back at the end. `shake` keeps its progress in a generator that
 * the tween chain asks for moves. `ShakeEffect` keeps it in fields and starts each tween when the
 * one before completes, so it can halt in mid-cycle and go on.
 */
#include "shell/ui/shake.hpp"

#include <array>
#include <span>

namespace shell::ui_effects {
namespace {

using engine::Milliseconds;
using engine::Node;
using engine::TweenOptions;

struct Move {
    float side;   ///< Of the angle; 0 turns back to where the node stood.
    float share;  ///< Of the cycle's time.

    TweenOptions tween(Milliseconds cycle, float angle, float rest) const {
        return {.time = cycle * share, .rotation = side == 0 ? rest : side * angle};
    }
};

// The shares of a row add up to 1. An angle of 10, a rest of 0 and a cycle of 500 ms give 10 after
// 125 ms, -10 after 250 ms more and 0 after the last 125 ms.
constexpr auto full_cycle = std::to_array<Move>({{1, 0.25F}, {-1, 0.5F}, {0, 0.25F}});
constexpr auto half_cycle = std::to_array<Move>({{1, 0.5F}, {0, 0.5F}});

Milliseconds draw_cycle_time(engine::Random& random, const Shake& wobble) {
    // An unset maximum compares less than any value, so it ends here too.
    if (wobble.time_max <= wobble.time_min) return wobble.time_min;
    return Milliseconds(random.between(static_cast<int>(wobble.time_min.count()),
                                       static_cast<int>(wobble.time_max->count())));
}

/// Moves the point that the node turns about, and not what is seen: out for 1, back for -1.
void shift_pivot(Node& node, const Shake& wobble, float way) {
    const engine::Point offset = engine::Point{wobble.xReference_offset, wobble.yReference_offset} * way;
    // The anchor is a fraction of the size: an offset of 20 on a width of 100 adds 0.2, while the
    // position moves by 20. A zero side would divide by zero.
    if (node.width() > 0) node.anchor.x += offset.x / node.width();
    if (node.height() > 0) node.anchor.y += offset.y / node.height();
    node.set_position(node.position() + offset);
}

}  // namespace

engine::Tween shake(Context context, Node& node, Shake wobble) {
    shift_pivot(node, wobble, 1);
    const auto cycle =
        wobble.half_shake ? std::span<const Move>(half_cycle) : std::span<const Move>(full_cycle);

    auto next = [&random = context.engine.random, &node, wobble = std::move(wobble), cycle,
                 rest = node.rotation, time = Milliseconds{},
                 made = std::size_t{0}]() mutable -> std::optional<TweenOptions> {
        if (wobble.loops && static_cast<int>(made / cycle.size()) >= *wobble.loops) {
            shift_pivot(node, wobble, -1);
            if (wobble.callback) wobble.callback();
            return std::nullopt;
        }

        const std::size_t step = made++ % cycle.size();
        if (step == 0) time = draw_cycle_time(random, wobble);
        TweenOptions move = cycle[step].tween(time, wobble.angle, rest);
        // Shrinks after the move is made, so an angle of 10 with a factor of 0.1 swings to 10,
        // then -9, then 8.1.
        if (cycle[step].side != 0) wobble.angle *= 1 - wobble.angle_decrease_factor;
        return move;
    };
    return context.engine.tweens.chain(node, std::move(next));
}

ShakeEffect::ShakeEffect(Context context, Node& node, Shake wobble)
    : context_(context), node_(node), shake_params_(std::move(wobble)), orig_angle_(node.rotation) {}

void ShakeEffect::start_shake() {
    if (!node_) return;
    if (!std::exchange(pivot_shifted_, true)) shift_pivot(*node_, shake_params_, 1);
    if (step_ == 0) time_ = draw_cycle_time(context_.engine.random, shake_params_);

    TweenOptions move = full_cycle.at(step_).tween(time_, shake_params_.angle, orig_angle_);
    move.on_complete = [this] { next_move(); };
    move_ = context_.engine.tweens.to(*node_, std::move(move));
}

void ShakeEffect::stop_shake(bool keep) {
    // Comes first, so that the old tween cannot turn the node after the reset. If kept, `step_`
    // and the shifted pivot stay as they are for the next `start_shake`.
    move_.cancel();
    if (keep || !node_) return;
    node_->rotation = orig_angle_;
    step_ = 0;
    if (std::exchange(pivot_shifted_, false)) shift_pivot(*node_, shake_params_, -1);
}

void ShakeEffect::next_move() {
    step_ = (step_ + 1) % full_cycle.size();
    if (step_ == 0) ++loop_cnt_;
    if (!shake_params_.loops || loop_cnt_ < *shake_params_.loops) {
        start_shake();
        return;
    }

    stop_shake();
    loop_cnt_ = 0;
    if (const Callback callback = shake_params_.callback) callback();  // A copy: it may destroy this effect.
}

}  // namespace shell::ui_effects
