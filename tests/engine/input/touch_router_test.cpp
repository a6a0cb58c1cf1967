/*
 * Checks which nodes hear a touch, in what order, and how that changes when nodes are hidden,
 * removed or take the focus during it. Listeners add their letter to one shared string, so the
 * expected texts read as the order of calls. Boxes are 40 by 20 around the same middle point, and
 * a later one lies above an earlier one.
 */
#include <gtest/gtest.h>

#include "engine/display/container.hpp"
#include "engine/display/rectangle.hpp"
#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

constexpr Point middle{100, 100};

struct Touches : testing::Test, support::EngineRig {
    std::string heard;

    template <class T>
    T& listening(T& node, char name, bool consumes = false) {
        node.on_touch([this, name, consumes](const Touch&) {
            heard += name;
            return consumes;
        });
        return node;
    }
    Rectangle& box(Group& parent, char name, bool consumes = false) {
        return listening(parent.add_at<Rectangle>(middle, Size{40, 20}), name, consumes);
    }
    /// All who heard a whole tap.
    std::string tap(Point point) {
        heard.clear();
        down(point);
        up(point);
        return heard;
    }
    // Copies the names before lifting the finger, so that only the start of the touch is reported,
    // yet no touch is left open for the next call.
    std::string heard_at(Point point) {
        heard.clear();
        down(point);
        std::string names = heard;
        up(point);
        return names;
    }
};

// The group is told once, right after its topmost child a, and not again after b. Then c consumes
// the touch and z hears nothing.
TEST_F(Touches, GoTopmostFirstEachFollowedByItsAncestorsUntilConsumed) {
    box(engine.stage(), 'z');
    box(engine.stage(), 'c', /*consumes=*/true);
    Group& group = listening(engine.stage().add<Group>(), 'G');
    box(group, 'b');
    box(group, 'a');
    EXPECT_EQ(heard_at(middle), "aGbc");
    EXPECT_EQ(heard_at({10, 10}), "");
}

// The icon has no listener, so the touch passes to the button beneath it before it climbs to their
// common ancestor.
TEST_F(Touches, ReachAButtonUnderItsIconBeforeTheGroupOfBoth) {
    box(engine.stage(), 'z');
    Group& row = listening(engine.stage().add<Group>(), 'G').add<Group>();
    Rectangle& button = box(row, 'b');
    row.add_at<Rectangle>(middle, Size{10, 10});
    EXPECT_EQ(heard_at(middle), "bGz");

    button.on_touch({});
    EXPECT_EQ(heard_at(middle), "Gz");
}

// Scaled to 80 by 20 and turned, the bar covers x 90 to 110 and y 60 to 140. The container cuts
// that to y 70 to 130, which leaves 128 inside and 135 outside.
TEST_F(Touches, HitTheTurnedScaledRectangleInsideEveryContainer) {
    auto& window = engine.stage().add_at<Container>(middle, Size{200, 60});
    Rectangle& bar = box(window, 'a');
    bar.set_position({0, 0});
    bar.rotation = 90;
    bar.xScale = 2;

    EXPECT_EQ(heard_at({100, 128}), "a");
    EXPECT_EQ(heard_at({115, 100}), "") << "inside only before it was turned";
    EXPECT_EQ(heard_at({100, 135}), "") << "clipped";
}

// A transparent fill can still be hit, unlike zero alpha or a zero scale. The marked box hears
// touches although it is invisible.
TEST_F(Touches, MissWhatIsHiddenOrFadedUnlessItIsHitTestable) {
    box(engine.stage(), 'h').visible = false;
    box(engine.stage(), 'f').alpha = 0;
    box(engine.stage(), 's').yScale = 0;
    box(engine.stage(), 't').fill = transparent;
    Rectangle& marked = box(engine.stage(), 'm');
    marked.visible = false;
    marked.hit_testable = true;
    EXPECT_EQ(heard_at(middle), "mt");
}

// Who hears a touch is fixed when it arrives: the new box n must wait for the next one, and the
// removed d is skipped.
TEST_F(Touches, AreSettledBeforeAListenerReplacesItsOwnNode) {
    box(engine.stage(), 'b');
    Rectangle& doomed = box(engine.stage(), 'd');
    box(engine.stage(), 'a').on_touch([&, name = std::string(50, 'a')](const Touch& touch) {
        touch.target->remove();
        doomed.remove();
        box(engine.stage(), 'n');
        // The target and the captured name are used after the removal, so both must outlive it
        // until the listener returns.
        touch.target->x = 0;
        heard += name.front();
        return false;
    });
    EXPECT_EQ(heard_at(middle), "ab");
    EXPECT_EQ(heard_at(middle), "nb");
}

TEST_F(Touches, StayWithTheFocusAndWithNobodyOnceThatIsRemoved) {
    const support::Recorder<TouchLost> lost(engine.events);
    box(engine.stage(), 'b');
    Rectangle& grabber = box(engine.stage(), 'a');
    grabber.on_touch([&](const Touch& touch) {
        touch.target->take_focus();
        heard += 'a';
        return true;
    });

    down(middle);
    EXPECT_EQ(lost.events.size(), 1U);
    // Far outside the box, yet the focus still brings it the move. After its removal neither the
    // next move nor the lift reaches b, which lies under the finger.
    move({300, 300});
    grabber.remove();
    move(middle);
    up(middle);
    EXPECT_EQ(heard, "aa");
    EXPECT_EQ(lost.events.size(), 2U);
    EXPECT_EQ(heard_at(middle), "b");
}

// The removed control spanned 20 to each side and 10 up and down. A tap 19 and 9 away is therefore
// still swallowed, while one 21 away reaches the box behind, which hears both its start and its
// end.
TEST_F(Touches, MissTheSpotOfAControlThatGaveWayForAMoment) {
    box(engine.stage(), 'z', /*consumes=*/true).set_scale(5);
    box(engine.stage(), 'a', /*consumes=*/true).on_touch([&](const Touch& touch) {
        heard += 'a';
        touch.target->hold_spot();
        touch.target->remove();
        return true;
    });

    EXPECT_EQ(tap(middle), "a") << "the rest of its touch reaches nothing either";
    wait(TapHold::time - 50ms);
    EXPECT_EQ(tap(middle + Point{19, 9}), "");
    EXPECT_EQ(tap(middle + Point{21, 0}), "zz");
    wait(50ms);
    EXPECT_EQ(tap(middle), "zz");
}

// The layer is 800 by 400, but the hold covers just the finger's reach around the touch. It runs
// from the lift, not from the press, and the taps it swallows do not prolong it: half the time
// later it still holds, and after the other half it is gone.
TEST_F(Touches, MissOnlyAFingertipOfALayerThatGaveWayFromTheEndOfItsTouch) {
    constexpr float reach = TapHold::finger_reach;
    box(engine.stage(), 'z', /*consumes=*/true).set_scale(20);
    Rectangle& dim = box(engine.stage(), 'a', /*consumes=*/true);
    dim.set_scale(20);
    dim.on_touch([&](const Touch& touch) {
        heard += 'a';
        if (touch.began()) touch.target->hold_spot();
        return true;
    });

    down(middle);
    wait(2 * TapHold::time);  // A long press, which must not use the hold up.
    up(middle);
    dim.remove();
    wait(TapHold::time / 2);
    EXPECT_EQ(tap(middle + Point{reach - 1, -reach + 1}), "");
    EXPECT_EQ(tap(middle + Point{0, reach + 1}), "zz") << "beyond the finger";
    EXPECT_EQ(tap(middle + Point{-reach - 1, 0}), "zz");
    EXPECT_EQ(tap(middle), "");
    wait(TapHold::time / 2);
    EXPECT_EQ(tap(middle), "zz");
}

// After the cancellation the touch is over, so the later lift is not heard.
TEST_F(Touches, AreCancelledByASuspend) {
    std::vector<Touch::Phase> phases;
    box(engine.stage(), 'a').on_touch([&](const Touch& touch) {
        phases.push_back(touch.phase);
        return true;
    });
    down(middle);
    suspend(1s);
    up(middle);
    EXPECT_EQ(phases, (std::vector{Touch::Phase::began, Touch::Phase::cancelled}));
}

}  // namespace
}  // namespace engine
