/*
 * Checks emitters by letting the rig's clock run and then counting particles or reading the
 * vertices drawn. Numbers follow from rate times time, with lifetimes long enough that particles
 * do not die before they are counted. Where the moment of a frame can shift a count by a few, the
 * tests allow a margin.
 */
#include <gtest/gtest.h>

#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

struct ParticlesTest : testing::Test, support::EngineRig {
    ParticlesTest() {
        files.resources["dot.png"] = support::png_header(10, 10);
        engine.particles.start_auto_update();
    }

    // Overwrites the pictures and size of whatever type it is given, so a test states just what it
    // is about. The emitter belongs to the engine and is already running when returned.
    Emitter& emitter(ParticleType type, Emission emission, EmitterOptions options = {.source = {100, 100}}) {
        type.pictures = {"dot.png"};
        type.size = {10, 10};
        Emitter& made = engine.particles.add_emitter(engine.stage(), options);
        made.attach(std::move(type), emission);
        made.start();
        return made;
    }
};

// At 100 a second one particle is due every 10 ms, so 105 ms give 10, with 5 ms to spare. The loop
// goes on past its 200 ms and has made about 50 after a second; once stopped, the last ones die
// within their 5 seconds.
TEST_F(ParticlesTest, AnEmitterEmitsForItsTimeOrUntilALoopIsStopped) {
    const Emitter& burst = emitter({.life = 5s}, {.rate = 100, .time = 105ms});
    Emitter& loop = emitter({.life = 5s}, {.rate = 50, .time = 200ms}, {.loops = true});
    wait(1s);
    EXPECT_EQ(burst.particle_count(), 10U);
    EXPECT_FALSE(burst.is_active());
    EXPECT_NEAR(static_cast<double>(loop.particle_count()), 50, 5);

    loop.stop();
    wait(5s);
    EXPECT_EQ(loop.particle_count(), 0U);
}

TEST_F(ParticlesTest, AParticleFliesGrowsFadesAndChangesColour) {
    emitter({.life = 5s,
             .speed = {40},
             .fade_out = 1,
             .fade_out_delay = 500ms,
             .growth = 3,
             .max_scale = 2,
             .tint = {1, 0, 0},
             .tint_change = {-1, 0, 0, 0}},
            {.rate = 100, .time = 10ms}, {.source = {100, 100}, .direction = 90});
    frame();
    wait(1s);

    const Vertex top_left = engine.display.draw().vertices.at(0);
    // Direction 90 leads to the right: 40 units in one second put the centre at 140, 100. Growth
    // is capped at twice the size, 20 by 20, so the corner is 10 further left and up.
    EXPECT_LT(distance(top_left.position, {130, 90}), 0.1);
    // Fading starts after half a second, so half of the opacity is left, about 128 of 255. The red
    // has run down from 1 to 0.
    EXPECT_NEAR(top_left.colour[3], 128, 6);
    EXPECT_EQ(top_left.colour[0], 0);
}

// One particle each, as 10 ms at 100 a second yields one. Both fall out of sight long before their
// 9 seconds end, so only the removal can explain the difference.
TEST_F(ParticlesTest, WeightPullsThemOffTheScreenWhereSomeAreRemoved) {
    const Emitter& kept = emitter({.life = 9s, .weight = 1}, {.rate = 100, .time = 10ms});
    const Emitter& removed =
        emitter({.life = 9s, .weight = 1, .removed_off_screen = true}, {.rate = 100, .time = 10ms});
    wait(3s);
    EXPECT_EQ(kept.particle_count(), 1U);
    EXPECT_EQ(removed.particle_count(), 0U);
}

TEST_F(ParticlesTest, ACleanUpRemovesEveryEmitter) {
    const Ref<Emitter> made = emitter({}, {.rate = 100, .time = 1s}, {.name = "mist"});
    wait(100ms);
    EXPECT_EQ(engine.particles.find("mist"), made.get());
    engine.particles.clean_up();
    EXPECT_FALSE(made);
    EXPECT_TRUE(engine.display.draw().vertices.empty());
}

TEST_F(ParticlesTest, AnEmitterLosesItsParticlesOrOneTypeWithItsOwnAndEmitsOn) {
    const auto count = [](const Emitter& emitter) { return static_cast<double>(emitter.particle_count()); };
    Emitter& made = emitter({.name = "drop", .life = 5s}, {.rate = 100, .time = 1s});
    made.attach({.name = "ring", .pictures = {"dot.png"}, .size = {10, 10}, .life = 5s},
                {.rate = 100, .time = 1s});
    wait(200ms);
    EXPECT_NEAR(count(made), 40, 4);

    // Two types at 100 a second made 20 each in 200 ms; detaching one takes its 20 along.
    made.detach("ring");
    EXPECT_NEAR(count(made), 20, 2);
    made.clear_particles();
    EXPECT_EQ(made.particle_count(), 0U);
    // Clearing does not stop the emitter: 200 ms later the remaining type has made another 20.
    EXPECT_TRUE(made.is_active());
    wait(200ms);
    EXPECT_NEAR(count(made), 20, 2);
    EXPECT_EQ(engine.particles.find("fog"), nullptr);
}

}  // namespace
}  // namespace engine
