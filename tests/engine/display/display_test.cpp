/*
 * Checks the tree of display objects: how the screen is fitted, which picture file is taken, how
 * bounds add up, who owns a node, and what is finally drawn. Tests build nodes under the stage and
 * read either their properties or the vertices of a draw. Pictures are mere PNG headers, since
 * their size is what counts here.
 */
#include <gmock/gmock.h>

#include "engine/display/bitmap_text.hpp"
#include "engine/display/container.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/sprite.hpp"
#include "support/engine/engine_rig.hpp"

namespace engine {
namespace {

using support::png_header;
using testing::ElementsAre;

struct DisplayTree : testing::Test, support::EngineRig {
    Group& stage = engine.stage();
};

// The content is 320 by 480. At 720 by 1440 the scale is 720 / 320 = 2.25, so 640 units fit in
// height and the spare 160 are split, giving -80 to 560. A scale of 1.75 takes the double picture,
// 1.7 does not; the image's size stays the same either way.
TEST(Letterbox, CentresTheContentAndTakesDoublePicturesFromTheThresholdOn) {
    struct Case {
        int width, height;
        Rect visible;
        float picture_pixels;
    };
    for (const Case& c : {Case{720, 1440, {0, -80, 320, 560}, 40}, Case{560, 840, {0, 0, 320, 480}, 40},
                          Case{544, 816, {0, 0, 320, 480}, 20}, Case{400, 480, {-40, 0, 360, 480}, 20}}) {
        support::EngineRig rig({.pixel_width = c.width, .pixel_height = c.height});
        rig.files.resources = {{"a.png", png_header(20, 10)}, {"a-hd.png", png_header(40, 20)}};
        const auto& image = rig.engine.stage().add<Image>("a.png");

        EXPECT_EQ(rig.engine.screen().visible, c.visible);
        EXPECT_EQ(image.picture().texture->size().width, c.picture_pixels);
        EXPECT_EQ(image.size, (Size{20, 10}));
    }
}

TEST_F(DisplayTree, TakesWhicheverVariantExistsAndReportsADamagedPicture) {
    files.documents = {
        {"double-hd.png", png_header(40, 20)}, {"plain.png", png_header(20, 10)}, {"bad.png", "<html>"}};
    EXPECT_EQ(stage.add<Image>(document("double.png")).size, (Size{20, 10}));
    EXPECT_EQ(stage.add<Image>(document("plain.png")).size, (Size{20, 10}));

    // The count is taken first, so that the damaged picture can be shown to add no vertices
    // although it was given a size.
    const std::size_t drawn = engine.display.draw().vertices.size();
    stage.add<Image>(document("bad.png"), Size{50, 50});
    EXPECT_EQ(engine.display.draw().vertices.size(), drawn);
    EXPECT_THAT(log.missing_files, ElementsAre("bad.png"));
}

// The box spans 10 to 30 across and -10 to 0 down inside the group. Doubled and moved by 100 that
// is 120 to 160 and 80 to 100. The empty group far to the left adds nothing, and the width is in
// the group's own units.
TEST_F(DisplayTree, BoundsFollowAnchorsScalesAndContainers) {
    auto& group = stage.add_at<Group>({100, 100});
    group.set_scale(2);
    auto& box = group.add_at<Rectangle>({10, 0}, Size{20, 10});
    box.anchor = anchors::bottom_left;
    group.add_at<Group>({-500, 0});
    EXPECT_EQ(group.bounds(), (Rect{120, 80, 160, 100}));
    EXPECT_EQ(group.width(), 20);

    // A container counts with its own size, here -5 to 5 and so 90 to 110 on the stage, however
    // large its content.
    group.add<Container>(Size{10, 10}).add<Rectangle>(Size{999, 999});
    EXPECT_EQ(group.bounds(), (Rect{90, 80, 160, 110}));
}

TEST_F(DisplayTree, ReferencesEmptyWhenAnAncestorGoesAndOwnersRemoveWhatTheyDrop) {
    auto& group = stage.add<Group>();
    Owned first = own(group.add<Group>());
    const Ref<Group> inner = first->add<Group>();

    // Assigning a new node removes the old one along with its child, so the reference to that
    // child empties and one group is left.
    first = own(group.add<Group>());
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->to_front(), std::logic_error);
    EXPECT_EQ(group.children().size(), 1U);

    group.remove();
    EXPECT_FALSE(first);
    EXPECT_TRUE(group.add<Group>().is_removed());
}

TEST_F(DisplayTree, RestacksAndRefusesToPutAGroupInsideItself) {
    auto& group = stage.add<Group>();
    auto& a = group.add<Group>();
    auto& b = group.add<Group>();
    auto& c = stage.add<Group>();
    group.insert(c, 1);
    a.to_front();
    // Refused, since b is inside that group; its parent must still be the stage afterwards.
    b.insert(group);

    std::vector<const Node*> order;
    for (const auto& child : group.children()) order.push_back(child.get());
    EXPECT_THAT(order, ElementsAre(&c, &b, &a));
    EXPECT_EQ(group.parent(), &stage);
}

TEST_F(DisplayTree, ASpriteLoopsOnTheClockAndHoldsWhilePaused) {
    files.resources["sheet.png"] = png_header(40, 10);
    Sheet sheet{engine.display.load_picture("sheet.png")};
    for (const float x : {0.F, 10.F, 20.F, 30.F}) sheet.frames.push_back(Rect::at({x, 0}, {10, 10}));
    auto& sprite = stage.add<Sprite>(sheet, std::vector<Sequence>{{"spin", 1, 3, 300ms}});

    sprite.play();
    wait(450ms);
    sprite.pause();
    wait(100ms);
    // Three frames in 300 ms are 100 ms each. At 450 ms the second round is 150 ms old and shows
    // its second frame, which begins at x 20 of 40, hence 0.5. Unpaused, the last 100 ms would
    // have moved it on.
    EXPECT_EQ(sprite.frame(), 2U);
    EXPECT_EQ(engine.display.draw().vertices.front().uv, (Point{0.5F, 0}));
}

TEST_F(DisplayTree, BitmapTextIsAsWideAsItsGlyphsAdvance) {
    files.resources["fonts/tiny.png"] = png_header(20, 10);
    files.resources["fonts/tiny.json"] = R"({"size": 10, "line_height": 12, "glyphs": {
        "65": {"x": 0, "y": 0, "width": 8, "height": 10, "advance": 9},
        "233": {"x": 10, "y": 0, "width": 5, "height": 10, "advance": 6}}})";
    // Size 20 doubles the font's 10: the advances 9 + 6 give 30 and the line height 12 gives 24.
    // The question mark has no glyph and adds no width.
    EXPECT_EQ(stage.add<BitmapText>("Aé?", "tiny", 20.F).size, (Size{30, 24}));
}

}  // namespace
}  // namespace engine
