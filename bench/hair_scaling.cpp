/*
 * Times the dryer's logic on one head of locks and on ten, without drawing. Both salons live side
 * by side and take turns, 30 moves at a time, which gives 900 times for each median.
 */
#include "bench/measurements.hpp"
#include "support/scenes/salon_rig.hpp"

namespace bench {
namespace {

/// The dryer at work on several heads' worth of locks.
class DryingSalon : support::SalonRig {
public:
    explicit DryingSalon(int heads) {
        const auto roots = scenes::lay_out_hair(scenes::HairType::loose_curly);
        // Starts at 1, so one head adds no locks and ten add nine further sets at the same roots.
        for (int head = 1; head < heads; ++head) {
            for (const scenes::Root& place : roots) hair.add_strand(scenes::HairType::loose_curly, place);
        }
        pick("hair-dry");
        down(nozzle(0));
        if (!emits(scenes::Effect::dryer)) throw std::runtime_error("the dryer does not blow");
    }

    void dry(std::vector<Milliseconds>& times) {
        for (int turn = 0; turn < 30; ++turn) times.push_back(time_of([&] { move(nozzle(++frame_)); }));
    }

private:
    // Runs on from one `dry` to the next, so the nozzle's circle has no jumps.
    int frame_ = 0;
};

}  // namespace

HairScaling measure_hair_scaling() {
    DryingSalon small(1);
    DryingSalon large(10);
    std::vector<Milliseconds> one_head;
    std::vector<Milliseconds> ten_heads;
    for (int round = 0; round < 30; ++round) {
        small.dry(one_head);
        large.dry(ten_heads);
    }
    return {median(one_head), median(ten_heads)};
}

}  // namespace bench
