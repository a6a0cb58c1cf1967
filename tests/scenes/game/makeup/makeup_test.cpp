/*
 * Plays the makeup stage on a simulated screen, with taps and strokes at fixed points, and checks
 * pictures, particles and sounds afterwards. Each test builds a fresh rig that has already been
 * played up to this stage with one of three girls. An item goes on by picking its category and
 * then the item itself. Because the eyes blink on their own, tests that depend on the lids first
 * run frames until these are open or shut. The perfume tests follow a finger from press to release
 * instead.
 */
#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using support::near;
using support::ScenesRig;

/// In this stage the girl is at full size and 50 higher, so her head's point is on screen at (168, 410).
struct AtTheMirror : ScenesRig {
    explicit AtTheMirror(int girl) { play_to(Step::makeup, girl); }

    // The category must come first. Once its items are out, a further one can be tapped directly,
    // as the eyelash test does.
    void put_on(std::string_view category, std::string_view item) {
        pick_entry(category);
        pick_item(item);
    }
    // The lid is a picture squashed in height, so a yScale below 0.01 counts as open eyes. After
    // 600 frames it gives up without failing, which leaves it to the caller's next check to
    // notice.
    void wait_for_eyes(bool open) {
        for (int left = 600; left > 0 && (lid().yScale < 0.01F) != open; --left) frame();
        // The loop stops on the first frame past the threshold, when a closing lid has barely
        // begun to fall. These 50 ms let it come down to the full scale of 1 that the eyeshadow
        // test asserts.
        wait(50ms);
    }
    const engine::Shape& lid() const {
        for (const engine::Sighting& seen : all(".png")) {
            if (seen.name.starts_with("images/blink/")) return *seen.shape;
        }
        throw std::runtime_error("no lid");
    }
    // Only for an emitter that exists: find gives null for one that is gone, as the last test
    // expects of the perfume's.
    Point burst(std::string_view emitter) const { return engine.particles.find(emitter)->source; }
    bool hisses() const {
        return std::ranges::any_of(
            speaker.voices, [](const auto& voice) { return voice.second.file.starts_with("sfx/perfume"); });
    }
};

// Right means the right of the screen: 213 lies beyond the head's 168.
TEST(EachGirl, StartsWithHerOwnFeaturesAndNoMakeup) {
    struct Start {
        int girl;
        const char* eye;
        Point right_eye;
        const char* eyebrow;
        Point right_eyebrow;
        engine::Colour colour;
        Point lips;
    };
    for (const Start& start : {
             Start{1,
                   "/eye_1.png",
                   {213, 310},
                   "/eyebrow2.png",
                   {218, 282},
                   engine::rgb(100, 15, 15),
                   {168, 376}},
             Start{2,
                   "/eye_6.png",
                   {214, 294},
                   "/eyebrow8.png",
                   {220, 264},
                   engine::rgb(36, 20, 1),
                   {167, 365}},
             Start{3,
                   "/eye_4.png",
                   {209, 297},
                   "/eyebrow3.png",
                   {214, 269},
                   engine::rgb(205, 150, 0),
                   {168, 365}},
         }) {
        const AtTheMirror rig(start.girl);
        EXPECT_TRUE(near(rig.find(start.eye).bounds.centre(), start.right_eye));
        EXPECT_TRUE(near(rig.find(start.eyebrow).bounds.centre(), start.right_eyebrow));
        EXPECT_EQ(rig.find(start.eyebrow).shape->fill, start.colour);
        EXPECT_TRUE(near(rig.find("-lips1.png").bounds.centre(), start.lips));
        EXPECT_FALSE(rig.shows("blush5.png"));
    }
}

TEST(Makeup, LiesInLayersWithTheEyesUnderTheHead) {
    AtTheMirror rig(2);
    rig.put_on("navigator_lips.png", "menu-lips13.png");
    EXPECT_TRUE(rig.last_played("success"));
    rig.pick_entry("navigator_blush.png");
    // This item is tapped by its place on the bar. The stack below expects it to be blush2.
    rig.tap(Point{85, 9});
    rig.put_on("navigator_eyeshadow.png", "menu-eyeshadow4.png");
    rig.put_on("navigator_eye.png", "menu-eye8.png");
    // The two bursts lie 46 to either side of the head's 168, at 122 and 214.
    EXPECT_TRUE(near(rig.burst("ShineEmmiter_1"), {122, 294}));
    EXPECT_TRUE(near(rig.burst("ShineEmmiter_2"), {214, 294}));

    // Eyelashes show only while the eyes are open, so the stack would lack them during a blink.
    rig.wait_for_eyes(true);
    EXPECT_TRUE(rig.stacked({"/eye_8.png", "head_2.png", "h2-eyeshadow4.png", "h2-eyelashes1.png",
                             "h2-lips13.png", "/blush2.png", "h2-blink_4.png"}));
    for (const char* pair : {"h2-eyeshadow4.png", "/blush2.png", "h2-blink_4.png"}) {
        const auto both = rig.all(pair);
        ASSERT_EQ(both.size(), 2) << pair;
        // One picture serves both sides, and the opposite sign of xScale mirrors it.
        EXPECT_EQ(both[0].shape->xScale, -both[1].shape->xScale) << pair;
    }
}

TEST(Eyebrows, KeepTheirColourAndFitWhenTheirShapeChanges) {
    AtTheMirror rig(1);
    rig.pick_entry("navigator_eyebrow_color.png");
    rig.tap(Point{85, 9});
    rig.put_on("navigator_eyebrow.png", "menu-eyebrow3.png");
    // The first burst is on the right here, whereas the eyes in the layer test begin with the
    // left.
    EXPECT_TRUE(near(rig.burst("ShineEmmiter_1"), {218, 282})) << "the right one";

    const auto eyebrows = rig.all("/eyebrow3.png");
    ASSERT_EQ(eyebrows.size(), 2);
    for (const engine::Sighting& eyebrow : eyebrows) {
        EXPECT_EQ(eyebrow.shape->fill, engine::rgb(255, 230, 160));
        // The new shape is scaled to 47.6 wide, on both sides.
        EXPECT_NEAR(eyebrow.bounds.width(), 56 * 0.85, 0.01);
    }
}

TEST(AnEyelash, IsTheGirlsOwnAndWaitsForShutEyesToOpen) {
    AtTheMirror rig(3);
    rig.put_on("navigator_eyelashes.png", "menu-eyelashes3.png");
    rig.wait_for_eyes(true);
    while (rig.shows("h3-eyelashes3.png")) rig.frame();

    rig.tap("menu-eyelashes2.png");
    // The loop above ended because a blink had hidden the old lashes, so the new ones must not
    // appear over shut eyes either.
    EXPECT_FALSE(rig.shows("h3-eyelashes2.png"));
    rig.wait_for_eyes(true);
    EXPECT_TRUE(near(rig.find("h3-eyelashes2.png").bounds.centre(), {168, 292})) << "offsets do not add up";
}

TEST(AnEyeshadow, OpensShutEyesAndBlinkingGoesOn) {
    AtTheMirror rig(1);
    rig.pick_entry("navigator_eyeshadow.png");
    rig.wait_for_eyes(false);
    // With open eyes the check after the tap would pass without proving anything.
    ASSERT_EQ(rig.lid().yScale, 1);

    rig.tap("menu-eyeshadow1.png");
    EXPECT_LT(rig.lid().yScale, 0.01F);
    EXPECT_TRUE(rig.shows("h1-eyelashes1.png"));
    rig.wait_for_eyes(false);
    // Had blinking stopped, the wait would have run out with a flat lid, and this height would be
    // wrong.
    EXPECT_EQ(rig.find("h1-blink_1.png").bounds.height(), 48);
}

TEST(ThePerfume, PuffsOnTheSeventhStepOfTheFinger) {
    AtTheMirror rig(1);
    rig.put_on("navigator_object_20.png", "menu-perfume_2.png");
    EXPECT_TRUE(rig.last_played("bottle_open"));
    const engine::Emitter& mist = *rig.engine.particles.find("PerfumeEmmiter");

    // The press is the first step and the five moves make six, even though they stay on one point.
    // The move to (120, 210) is the seventh.
    rig.down({100, 200});
    for (int step = 0; step < 5; ++step) rig.move({110, 200});
    EXPECT_EQ(mist.particle_count(), 0);
    rig.move({120, 210});
    EXPECT_GT(mist.particle_count(), 0);
    EXPECT_EQ(mist.source, (Point{120, 210}));
    EXPECT_TRUE(rig.hisses());
}

TEST(ThePerfume, FallsSilentHoweverTheStrokeEnds) {
    // On the girl, on a button, and handed to the side bar's scroll view.
    for (const auto& [to, lifts] :
         {std::pair{Point{160, 300}, true}, {ScenesRig::forward, true}, {Point{235, 9}, false}}) {
        AtTheMirror rig(1);
        rig.put_on("navigator_object_20.png", "menu-perfume_1.png");
        rig.down({100, 200});
        rig.move(to);
        // Press and one move are enough for the hiss, though the mist needs seven steps.
        ASSERT_TRUE(rig.hisses());
        // In the third case no release is sent, so the sound has to end by the hand-over alone.
        if (lifts) rig.up(to);
        rig.wait(350ms);
        EXPECT_FALSE(rig.hisses()) << to;
    }
}

TEST(ThePerfume, IsPutAwayByAnyCategoryAndByTheNextStage) {
    // The perfume's own category, another category, and the button to the next stage.
    for (const char* button : {"navigator_object_20.png", "navigator_lips.png", "button_clothing_11.png"}) {
        AtTheMirror rig(1);
        rig.put_on("navigator_object_20.png", "menu-perfume_1.png");
        rig.tap(button);
        rig.down({100, 200});
        EXPECT_FALSE(rig.hisses()) << button;
        EXPECT_EQ(rig.engine.particles.find("PerfumeEmmiter"), nullptr) << button;
    }
}

}  // namespace
}  // namespace scenes
