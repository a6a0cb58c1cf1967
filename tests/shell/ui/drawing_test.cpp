/*
 * Tests the helpers that put things on the stage: letterbox bars, the touch ripple, pictures and
 * sprites made from a definition, and the thumb mask. Expected bounds are in stage units, not in
 * device pixels. Additions remembers how many children the stage has when it is made, so it must
 * be made before the helper runs; its bounds are then read afresh at each call.
 */
#include <gmock/gmock.h>

#include "engine/display/rectangle.hpp"
#include "engine/display/sprite.hpp"
#include "shell/ui/image_def.hpp"
#include "shell/ui/letterbox.hpp"
#include "shell/ui/thumb_mask.hpp"
#include "shell/ui/touch_ripple.hpp"
#include "support/shell/shell_rig.hpp"

namespace {

using engine::Rect;

/// The bounds of whatever is on the stage besides what was there before.
struct Additions {
    const engine::Group& stage;
    std::size_t before = stage.children().size();

    std::vector<Rect> bounds() const {
        std::vector<Rect> all;
        for (std::size_t i = before; i < stage.children().size(); ++i)
            all.push_back(stage.children()[i]->bounds());
        return all;
    }
};

TEST(Letterbox, CoversWhatLiesOutsideTheDesignArea) {
    struct Case {
        int width;
        int height;
        std::vector<Rect> bars;
    };
    // At 400 by 480 the stage spans -40 to 360 across and the bars leave -20 to 340 free; at 360
    // by 600 nothing is left to cover, so no bar is added.
    for (const auto& [width, height, bars] : std::vector<Case>{
             {400, 480, {{-40, 0, -20, 480}, {340, 0, 360, 480}}},
             {320, 800, {{0, -160, 320, -112}, {0, 592, 320, 640}}},
             {360, 600, {}},
         }) {
        support::ShellRig rig({.device = {.pixel_width = width, .pixel_height = height}});
        const Additions added{rig.engine.stage()};
        shell::lib_overlay::draw_letterbox(rig.context);
        EXPECT_EQ(added.bounds(), bars);
    }
}

TEST(Ripple, SpreadsADotAndTwoRingsThatRemoveThemselves) {
    support::EngineRig rig;
    const Additions added{rig.engine.stage()};
    shell::touch_module::start(rig.engine);
    ASSERT_EQ(added.bounds().size(), 1);
    EXPECT_NEAR(added.bounds()[0].width(), 9, 1e-3);
    EXPECT_EQ(added.bounds()[0].centre(), (engine::Point{160, 240}));

    rig.wait(200ms);
    ASSERT_EQ(added.bounds().size(), 3);
    // 60 units at the mean of the scales 0.3 and 0.65, which is 28.5.
    EXPECT_NEAR(added.bounds()[2].width(), 60 * (0.3 + 0.65) / 2, 1e-2);
    rig.wait(150ms);
    EXPECT_EQ(added.bounds().size(), 1);
    rig.wait(200ms);
    EXPECT_THAT(added.bounds(), testing::IsEmpty());
}

TEST(AddImage, MakesAPictureAsItsDefinitionSays) {
    support::EngineRig rig;
    const auto [image, sheet] = shell::add_image({.image = "images/parental_gate/bg.png",
                                                  .size = engine::Size{10, 20},
                                                  .anchor_x = 0,
                                                  .x = 5,
                                                  .scale = 2,
                                                  .scale_y = 3,
                                                  .tint = {255, 0}},
                                                 rig.engine.stage());
    // With anchor_x 0 the left edge sits at x, and 10 * 2 makes the picture end at 25; scale_y
    // replaces scale vertically, so 20 * 3 = 60 is centred on 0.
    EXPECT_EQ(image.bounds(), (Rect{5, -30, 25, 30}));
    EXPECT_EQ(image.fill, (engine::Colour{1, 0, 1, 1}));
    EXPECT_FALSE(sheet);
}

TEST(AddImage, MakesASpriteFromFrameData) {
    support::EngineRig rig;
    shell::ImageDef def{.image = "images/parental_gate/age_gate.png",
                        .sprite_data = "images/parental_gate/age_gate.json"};
    // Reads `def` by reference, so a call uses the definition as last changed.
    const auto sprite = [&]() -> auto& {
        return dynamic_cast<engine::Sprite&>(shell::add_image(def, rig.engine.stage()).image);
    };
    EXPECT_EQ(shell::add_image(def, rig.engine.stage()).sheet->frames.at(84), Rect::at({51, 786}, {45, 45}));
    const engine::Sprite& endless = sprite();

    def.sprite_data = "frames.json";
    def.sequence = "once";
    rig.files.resources["frames.json"] = R"({"sheet": {"frames": [{}, {}, {}, {}]},
        "sequenceData": [{"name": "idle"}, {"name": "once", "start": 2, "count": 2, "time": 100, "loopCount": 1}]})";
    const engine::Sprite& once = sprite();
    def.no_autoplay = true;
    const engine::Sprite& still = sprite();

    // frame() counts within the sequence: "once" has two frames, runs through them in 100 ms and
    // stays on the second, while no_autoplay leaves the sprite on the first.
    rig.wait(3200ms);
    EXPECT_EQ(endless.frame(), 2);
    EXPECT_EQ(once.frame(), 2);
    EXPECT_EQ(still.frame(), 1);

    def.sprite_data = "missing.json";
    EXPECT_THROW(sprite(), std::invalid_argument);
}

TEST(ThumbMask, CoversTheSameAreaInEitherVariant) {
    for (const auto& [pixel_width, factor] : {std::pair{320, 1.0F}, {640, 0.5F}}) {
        support::EngineRig rig({.pixel_width = pixel_width});
        rig.files.resources = {{"mask.png", support::png_header(10, 10)},
                               {"mask-hd.png", support::png_header(20, 20)}};
        auto& thumb = rig.engine.stage().add<engine::Rectangle>(engine::Size{99, 99});
        EXPECT_EQ(shell::set_thumb_mask(thumb, "mask", {.offset_x = 30, .scale = 2, .scale_y = 4}), factor);

        const engine::DrawList& list = rig.engine.display.draw();
        ASSERT_EQ(list.commands.back().kind, engine::DrawCommand::Kind::end_mask);
        // At 640 pixels the 20-pixel mask times 0.5 gives the same 10 units as at 320. Scaled by 2
        // and 4 and moved by 30, it spans 20 to 40 across and -20 to 20 down.
        EXPECT_EQ(list.vertices.at(list.commands.back().first).position, (engine::Point{20, -20}));
    }
}

}  // namespace
