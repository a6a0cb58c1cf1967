/*
 * Works each hair tool on a salon rig by finger, mostly on one marked lock, and checks what the
 * tool does to it, to its foam, to the particles and to the sounds. A tool has to be picked before
 * the finger goes down, and the spray needs a colour as well. Many checks use pairs of points just
 * inside and just outside a limit, so the numbers belong together. The later tests are about
 * endings: however a stroke or the stage ends, nothing of the tool may run on.
 */
#include <gmock/gmock.h>

#include "support/scenes/salon_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using support::is_on_top;
using testing::ElementsAre;
using testing::IsEmpty;

struct HairTools : testing::Test, support::SalonRig {
    // Both points lie on the lock while it hangs straight down. They are 80 apart, so a tool can
    // reach the one and leave the other.
    static constexpr Point upper{62, 280};
    static constexpr Point lower{62, 360};
};

TEST_F(HairTools, SoapLathersTheTopmostLockAtItsOwnPace) {
    pick("soap");
    down(upper);
    move({62, 290});  // Within 30 ms.
    move({62, 284});  // Within 5 units.
    move({62, 300});
    up({62, 300});
    tap({20, 300});
    // The newest foam comes first. The two moves that came too soon or too close have left none,
    // and neither has the tap beside the locks.
    EXPECT_THAT(foam(), ElementsAre(Point{62, 300}, upper));
    EXPECT_EQ(plays("bubble"), 1);

    wait(100ms);
    // The first node in the effect group holds the bubbles that rise from the foam.
    const auto& bubbles = dynamic_cast<engine::Group&>(*groups.effect_group.children()[0]).children();
    EXPECT_GE(bubbles.size(), 5);
    for (const auto& bubble : bubbles) EXPECT_GE(bubble->xScale, 0.5);

    // Where the layers overlap, the front lock takes the foam and the back group stays empty.
    tap({165, 330});  // Over locks of both layers.
    EXPECT_EQ(foam().size(), 3);
    EXPECT_THAT(groups.bubbles_back_group.children(), IsEmpty());
    tap({165, 455});  // Only the back locks are as long as this.
    EXPECT_EQ(groups.bubbles_back_group.children().size(), 1);
}

TEST_F(HairTools, ShowerRinsesWhatLiesFiftyUnitsBelowTheFinger) {
    lather({upper, lower});
    pick("shower");
    // The water lands at y = 255. That is 25 from the upper foam, which goes, and 105 from the
    // lower, which stays.
    down({62, 205});
    EXPECT_TRUE(sounding("shower"));
    wait(600ms);
    EXPECT_THAT(foam(), ElementsAre(lower));
}

TEST_F(HairTools, ShowerSwingsALockDownTheShortWayAndRinsesIt) {
    // Either way is a turn of 40 degrees. From 320 the lock ends at 360 and not at 0, which would
    // mean swinging the long way round.
    for (const auto& [from, to] : {std::pair{40.0F, 0.0F}, {320, 360}}) {
        // The lock has to hang straight for the foam to land on it. It is turned afterwards and
        // takes the foam with it.
        lock.rotation = 0;
        lather({lower});
        lock.rotation = from;
        lock.to_back();
        // The finger is held 50 above the centre because the shower works that far below it.
        const Point above_centre = lock.centre_on_screen() - Point{0, 50};

        pick("shower");
        // The lock is 24 wide, so its third is 8: a tap 9 to the side misses and one 7 to the side
        // hits.
        tap(above_centre + Point{9, 0});  // A third of its width is 8.
        wait(600ms);
        EXPECT_EQ(lock.rotation, from);

        tap(above_centre + Point{7, 0});
        wait(600ms);
        EXPECT_EQ(lock.rotation, to);
        EXPECT_TRUE(is_on_top(lock));
        EXPECT_THAT(foam(), IsEmpty());
    }
}

TEST_F(HairTools, DryerBlowsEveryLockAwayFromTheFingerAndTheFoamOff) {
    lather({upper});
    pick("hair-dry");
    const Point finger{20, 380};
    down(finger);
    for (const Strand* strand : hair.strands()) {
        // A lock at rotation 0 points down, which is direction 90. Walking from the finger in the
        // lock's direction for the distance to its root must arrive at the root, so the lock
        // points straight away from the finger.
        const Point along = engine::direction(strand->rotation + 90) * distance(finger, strand->position());
        ASSERT_LT(distance(finger + along, strand->position()), 0.1);
    }
    // From (20, 380) to the crown is 148 to the right and 100 up, an angle of 326 degrees. The
    // emitter counts a quarter turn more, which gives 416, written here as 360 + 56.
    EXPECT_NEAR(effects.emitter(Effect::dryer)->direction, 360 + 56, 0.1);  // At the crown, (168, 280).

    wait(200ms);
    // The foam flies up and to the right, away from the finger, and has disappeared 200 ms later.
    EXPECT_GT(foam().at(0).x, upper.x + 15);
    EXPECT_LT(foam().at(0).y, upper.y - 35);
    wait(200ms);
    EXPECT_THAT(foam(), IsEmpty());
    EXPECT_EQ(plays("dryer_start"), 1);
    EXPECT_TRUE(sounding("dryer_on"));

    // Sent to the back first, so that being on top can be credited to the move below.
    lock.to_back();
    move({20, 250});
    EXPECT_TRUE(is_on_top(lock));
}

TEST_F(HairTools, UnderARestingDryerLocksTwitchAndComeBack) {
    // The rotations of all locks, taken in the same order each time so that two snapshots can be
    // compared lock by lock.
    const auto turns = [this] {
        std::vector<float> all;
        for (const Strand* strand : hair.strands()) all.push_back(strand->rotation);
        return all;
    };
    pick("hair-dry");
    down({20, 380});
    const auto blown = turns();

    wait(500ms);
    EXPECT_NE(turns(), blown);
    // Each lock may stray up to five degrees from where it was blown, with 0.01 for rounding.
    EXPECT_THAT(turns(), testing::Pointwise(testing::FloatNear(5.01F), blown));
    up({20, 380});
    wait(100ms);
    // Once the finger is lifted, the locks settle at the blown angle and do not go on from
    // wherever the twitch had taken them.
    EXPECT_THAT(turns(), testing::Pointwise(testing::FloatNear(0.01F), blown));
}

TEST_F(HairTools, DryerAndShowerWorkOnlyBetweenTheBars) {
    pick("hair-dry");
    // At 496 the finger is on the lower bar and nothing happens; at 495 the dryer blows, although
    // the touch began on the bar.
    down({20, 496});
    wait(100ms);
    EXPECT_EQ(lock.rotation, 0);
    move({20, 495});
    wait(100ms);
    EXPECT_NEAR(lock.rotation, 180, 5);
    // The dryer's plain picking sound must stay silent here.
    EXPECT_EQ(plays("dryer"), 0);
    move({20, -3});
    EXPECT_FALSE(emits(Effect::dryer));
    up({20, -3});

    pick("shower");
    down({20, -2});
    wait(100ms);
    EXPECT_TRUE(emits(Effect::water));
    // The upper limit lies between -2 and -3. Past it the water stops at once, while the sound
    // goes on as long as the finger is down.
    move({20, -3});
    EXPECT_FALSE(emits(Effect::water));
    EXPECT_TRUE(sounding("shower"));
}

TEST_F(HairTools, CombSwingsALockAboutItsRootAndTucksItBehindWhenItPointsUp) {
    // A point 50 from the root, turned by the given angle from straight down, which is where the
    // finger has to be for the lock to have that rotation.
    const auto at = [](float degrees) { return root + engine::direction(90 + degrees) * 50; };
    lather({lower});
    pick("comb");
    down(at(0));
    move(at(60));
    EXPECT_NEAR(lock.rotation, 60, 0.01);
    EXPECT_TRUE(is_on_top(lock));
    move(at(150));
    EXPECT_NEAR(lock.rotation, 150, 0.01);
    // The first child is drawn furthest back. A lock that points up goes there, and returns to the
    // top when it is combed down again.
    EXPECT_EQ(lock.parent()->children().front().get(), &lock);
    move(at(20));
    EXPECT_TRUE(is_on_top(lock));

    up(at(20));
    // A second stroke well above the lock neither turns it nor is heard as combing.
    drag({20, 150}, {20, 100}, 300ms);
    EXPECT_NEAR(lock.rotation, 20, 0.01);
    EXPECT_THAT(foam(), IsEmpty());
    EXPECT_EQ(plays("comb"), 1);
}

TEST_F(HairTools, CombHoldsNoLockNearItsRootOrPastItsTip) {
    pick("comb");
    // This press is too near the root to take hold, so the move does not turn the lock, yet the
    // comb is heard.
    down({62, 255});
    move({20, 255});
    up({20, 255});
    EXPECT_EQ(lock.rotation, 0);
    EXPECT_EQ(plays("comb"), 1);

    // One slip runs past the tip and the other up towards the root. Both let go of the lock, so
    // the move to the side that follows no longer turns it.
    for (const Point slip : {Point{62, 400}, Point{62, 260}}) {
        down(lower);
        move(slip);
        move({10, 300});
        up({10, 300});
        EXPECT_NEAR(lock.rotation, 0, 0.01) << slip;
    }
}

TEST_F(HairTools, ScissorsCutAtTheFingerButLeaveAStub) {
    lather({upper, lower});
    // The colour makes the cut-off piece easy to find among the drawn vertices below.
    lock.dye(13);
    pick("hair-cut");
    tap({62, 388});  // On the picture, yet past the reach of the blades.
    EXPECT_EQ(lock.yScale, 1);
    EXPECT_EQ(plays("cut"), 0);

    tap({62, 310.36F});
    EXPECT_NEAR(lock.yScale, 0.5, 0.001);
    const auto blue = [](const auto& vertex) {
        return vertex.colour == std::array<std::uint8_t, 4>{0, 170, 255, 255};
    };
    // With the lock itself hidden, blue vertices can only come from the piece falling off.
    lock.visible = false;
    EXPECT_TRUE(std::ranges::any_of(engine.display.draw().vertices, blue));
    wait(300ms);
    // The cut at 310 lies between the two points: the foam at 360 goes with the cut-off end and
    // the foam at 280 stays.
    EXPECT_THAT(foam(), ElementsAre(upper));

    // A cut this close to the root would leave less than a fifth of the length, so the stub is
    // held at 0.2.
    tap({62, 245});
    EXPECT_FLOAT_EQ(lock.yScale, 0.2F);
    // A lock already about as short as the stub is left alone and not trimmed from 0.215 to 0.2.
    lock.yScale = 0.215F;
    tap({62, 245});
    EXPECT_FLOAT_EQ(lock.yScale, 0.215F);
}

TEST_F(HairTools, OneStrokeOfTheScissorsCutsManyLocksWithOneSoundAndAPassingTrail) {
    pick("hair-cut");
    const std::size_t nodes = count_nodes(groups.effect_group);
    drag({80, 370}, {250, 370}, 300ms);
    // The stroke passes over nearly the whole head, so more than 250 locks get shorter, yet the
    // sound is heard once.
    EXPECT_GT(std::ranges::count_if(hair.strands(), [](auto* strand) { return strand->yScale < 1; }), 250);
    EXPECT_EQ(plays("cut"), 1);
    // The trail adds over twenty nodes to the effect group, and all of them have to be gone half a
    // second later.
    EXPECT_GT(count_nodes(groups.effect_group), nodes + 20);
    wait(500ms);
    EXPECT_EQ(count_nodes(groups.effect_group), nodes);
}

TEST_F(HairTools, TrimmedLocksGrowBackPointingAwayFromTheHead) {
    lather({lower});
    pick("trimmer");
    down(upper);
    // A trimmed lock is hidden and not removed. It keeps a length of 0.3, from which it can grow
    // again.
    EXPECT_FALSE(lock.visible);
    EXPECT_FLOAT_EQ(lock.yScale, 0.3F);
    drag(upper, {20, 280}, 300ms);
    EXPECT_THAT(foam(), IsEmpty());

    pick("hair-grow");
    down({62, 250});
    EXPECT_TRUE(lock.visible);
    EXPECT_NEAR(lock.rotation, 121.3, 0.1);  // From (168, 330) through its root.
    EXPECT_TRUE(emits(Effect::grow));
    for (int i = 0; i < 14; ++i) {
        // Checked before each move, so the lock reaches its full length with the fourteenth move
        // and not sooner. The exact comparison below shows that it stops there.
        EXPECT_LT(lock.yScale, 1);
        move(root);
    }
    EXPECT_EQ(lock.yScale, 1);
    EXPECT_EQ(plays("grow"), 1);
}

TEST_F(HairTools, AHairTypeToolChangesNothingButTheType) {
    lather({upper});
    lock.dye(12);
    lock.yScale = 0.6F;
    lock.visible = false;
    pick("loose_curly");
    // The lock is of this type already, so the tool has nothing to change and stays silent.
    tap(upper);
    EXPECT_EQ(plays("hair_burn"), 0);

    for (const auto& [tool, width] : {std::pair{"curly", 29}, {"straight", 18}, {"loose_curly", 24}}) {
        // Put at the back before each change, so that the check below sees the tool bring it to
        // the front.
        lock.to_back();
        pick(tool);
        tap(upper);
        EXPECT_EQ(lock.picture().file.name, "images/hair/" + std::string(tool) + "_hair.png");
        EXPECT_EQ(lock.width(), width);
        EXPECT_TRUE(is_on_top(lock));
    }
    EXPECT_EQ(plays("hair_burn"), 1);
    // Dye, length, hiding and foam were set before the first change and have to survive all three.
    EXPECT_EQ(lock.fill, engine::rgb(135, 40, 170));
    EXPECT_EQ(lock.yScale, 0.6F);
    EXPECT_FALSE(lock.visible);
    EXPECT_EQ(lock.bubbleTable.size(), 1);
}

TEST_F(HairTools, SprayWorksFromTheColourPickUntilItsBarIsClosed) {
    pick("spray");
    // No colour has been picked yet, so the stroke neither dyes the lock nor makes a sound.
    drag(upper, lower, 200ms);
    EXPECT_EQ(lock.colorIndex(), 6);
    EXPECT_EQ(plays("hair_spray"), 0);

    pick_colour(2);
    // The later pick counts. Each pick shakes the can once, hence two shakes and a single spraying
    // sound.
    pick_colour(3);
    drag(upper, lower, 200ms);
    EXPECT_EQ(lock.fill, engine::rgb(205, 150, 0));
    EXPECT_GT(effects.emitter(Effect::spray)->particle_count(), 5);
    EXPECT_EQ(plays("spray_shake"), 2);
    EXPECT_EQ(plays("hair_spray"), 1);

    lock.dye(1);
    // Picking the tool a second time closes the colour bar and puts the spray down, so the tap
    // below changes nothing.
    pick("spray");
    EXPECT_FALSE(bars.has_side_menu());
    tap(upper);
    EXPECT_EQ(lock.colorIndex(), 1);
    EXPECT_EQ(plays("hair_spray"), 1);
}

TEST_F(HairTools, SprayPuffsOnEveryFourthTouchOfTheFingerAndNotOnItsLifting) {
    pick("spray");
    pick_colour(1);
    const engine::Emitter& mist = *effects.emitter(Effect::spray);
    // A tap before the stroke must not count towards it. The press below is the first touch, and
    // the move to 330 the fourth, which brings the mist.
    tap({20, 300});
    down({20, 300});
    move({20, 310});
    move({20, 320});
    EXPECT_FALSE(mist.is_active());
    move({20, 330});
    EXPECT_TRUE(mist.is_active());
}

TEST(HairStageTest, TheFaceShieldsOnlyTheLocksBehindItAndNotOnItsEdge) {
    for (const std::string tool : {"hair-cut", "trimmer", "comb", "curly", "spray"}) {
        // At 354 the finger is on the face and at 355 on its edge. Locks in front of the face are
        // changed at both heights, those behind it just at the second.
        for (const float y : {354.0F, 355.0F}) {
            support::SalonRig rig;
            rig.pick(tool);
            if (tool == "spray") rig.pick_colour(1);
            rig.down({165, y});

            const auto changed = [&](bool behind) {
                return std::ranges::any_of(rig.hair.strands(), [&](const Strand* strand) {
                    // Each tool leaves a mark of its own: shorter hair for scissors and trimmer,
                    // the comb's hold, the picked colour, or the new type. A fresh rig for each
                    // case keeps the marks apart.
                    return strand->behind == behind &&
                           (strand->yScale < 1 || strand->change_hair || strand->colorIndex() == 1 ||
                            strand->type() == HairType::curly);
                });
            };
            EXPECT_TRUE(changed(false)) << tool;
            EXPECT_EQ(changed(true), y == 355) << tool;
        }
    }
}

TEST(HairStageTest, HoweverAStrokeEndsItsLoopParticlesAndTimersEnd) {
    using Rig = support::SalonRig;
    struct Tool {
        std::string name;
        std::string loop;
        Effect effect;
    };
    // Each entry ends a stroke in its own way, and is run against each of the four tools with a
    // sound loop.
    const std::map<std::string, void (*)(Rig&)> endings{
        {"lifted", [](Rig& rig) { rig.up({20, 300}); }},
        {"on a bar button", [](Rig& rig) { rig.up({100, Rig::bar_y}); }},
        {"taken by the bar", [](Rig& rig) { rig.move({200, Rig::bar_y}); }},
        {"over something else",
         [](Rig& rig) {
             // The large rectangle takes the touch, so the lift happens over something that passes
             // nothing on to the hair.
             rig.groups.popup_group.add<engine::Rectangle>(engine::Size{999, 999})
                 .on_touch(engine::swallow_touch);
             rig.up({20, 300});
         }},
        {"next stage", [](Rig& rig) { rig.stage.stop_hair_tools(); }},
        {"scene left",
         [](Rig& rig) {
             // The stage is cleared before the hair is removed, so the tools have let go of the
             // locks by the time these disappear.
             rig.stage.clear();
             rig.hair.remove();
         }},
    };

    for (const Tool& tool : {Tool{"shower", "shower", Effect::water},
                             {"hair-dry", "dryer_on", Effect::dryer},
                             {"trimmer", "trimmer", Effect::cut},
                             {"spray", "hair_spray", Effect::spray}}) {
        for (const auto& [way, end] : endings) {
            SCOPED_TRACE(tool.name + ", " + way);
            Rig rig;
            rig.pick(tool.name);
            if (tool.name == "spray") rig.pick_colour(1);
            rig.down({20, 300});
            rig.wait(100ms);
            // Without the loop running at this point, its silence after the ending would prove
            // nothing.
            ASSERT_TRUE(rig.sounding(tool.loop));

            end(rig);
            rig.wait(520ms);
            EXPECT_FALSE(rig.sounding(tool.loop));
            EXPECT_FALSE(rig.emits(tool.effect));
            // No timer may be left to fire after the stroke has ended.
            EXPECT_EQ(rig.engine.timers.count(), 0);
        }
    }
}

TEST_F(HairTools, LeavingTheStageFadesTheFoamAndFreezesTheHair) {
    lather({upper, lower});
    lock.yScale = 0.4F;
    pick("hair-grow");
    tap(upper);
    stage.stop_hair_tools();
    // The length at the moment of leaving. The tap that follows must not let the lock grow any
    // further.
    const float length = lock.yScale;

    tap(upper);
    // The foam fades instead of vanishing at once: both pieces are still there now and gone after
    // 200 ms.
    EXPECT_EQ(foam().size(), 2);
    wait(200ms);
    EXPECT_THAT(foam(), IsEmpty());
    EXPECT_EQ(lock.yScale, length);
    // The emitter is removed together with the stage's tools and not merely stopped.
    EXPECT_EQ(effects.emitter(Effect::grow), nullptr);
}

}  // namespace
}  // namespace scenes
