/*
 * Each test builds a wardrobe rig for one girl, puts pieces on by tapping the same menu pictures a
 * player would, and then looks at which pictures are on the stage, where they stand and in which
 * order they are drawn. The rig remembers the open category from one piece to the next, so a test
 * can put on several pieces in a row. The last test leaves the menus aside and checks the item
 * data and the groups it refers to.
 */
#include <gmock/gmock.h>

#include "support/scenes/scenes_rig.hpp"

namespace scenes {
namespace {

using support::near;
using support::ScenesRig;

// The constructor plays the game up to the clothing stage with the given girl, so a test starts
// with her in her base clothes and no category open.
struct InTheWardrobe : ScenesRig {
    explicit InTheWardrobe(int girl, const support::Launch& launch = {}) : ScenesRig(launch) {
        play_to(Step::clothing, girl);
    }

    void put_on(const std::string& category, int number) {
        // The exchange stores the new category and returns the former one, so the navigator entry
        // is tapped when the category changes and left alone otherwise: dress 10 followed by dress
        // 2 taps navigator_dress.png once.
        if (std::exchange(open_, category) != category) pick_entry("navigator_" + category + ".png");
        pick_item("menu-" + category + "_" + std::to_string(number) + ".png");
    }
    // The leading slash keeps the menu picture "menu-dress_1.png" from counting as the worn
    // "/dress_1.png".
    std::size_t wears(const std::string& piece) const { return all("/" + piece + ".png").size(); }

private:
    std::string open_;
};

TEST(ADress, ReplacesTheShirtButNotTheSkirtAndGoesUnderTheNecklace) {
    InTheWardrobe rig(1);
    rig.put_on("necklace", 1);
    rig.put_on("dress", 10);
    rig.put_on("dress", 2);
    // The sizes are unsigned, so a sum of zero means that both the shirt and the first dress are
    // gone.
    EXPECT_EQ(rig.wears("basic_shirt") + rig.wears("dress_10"), 0);
    // The order runs from back to front. The necklace was put on before either dress and still
    // lies over the last one.
    EXPECT_TRUE(
        rig.stacked({"body_1.png", "basic_skirt.png", "/dress_2.png", "/necklace_1.png", "head_1.png"}));
    EXPECT_TRUE(near(rig.find("/dress_2.png").shape->position(), {160, 487}));
    EXPECT_TRUE(
        near(rig.engine.particles.find("ShineEmmiter_1")->source, rig.find("/dress_2.png").bounds.centre()));
}

TEST(APair, IsMirroredOnTheRight) {
    InTheWardrobe rig(3);
    rig.put_on("earring", 4);
    rig.put_on("wings", 6);

    const auto earrings = rig.all("/earring_4.png");
    const auto wings = rig.all("/wings_6.png");
    // Both lists are indexed below, so a wrong total has to stop the test here.
    ASSERT_EQ(earrings.size() + wings.size(), 4);
    const engine::Point offset = Catalogue(rig.files).piece("earring", 4).offset;
    // With an offset of zero, adding it on the left and subtracting it on the right would look the
    // same, and the mirroring would go unproved.
    ASSERT_NE(offset.x, 0);
    // The anchors 124 and 204 lie evenly about x = 164. An offset of 5 would give 129 and 199,
    // each 35 from that middle.
    EXPECT_TRUE(near(earrings[0].shape->position(), {124 + offset.x, 347 + offset.y}));
    EXPECT_TRUE(near(earrings[1].shape->position(), {204 - offset.x, 347 + offset.y}));
    EXPECT_EQ(wings[1].shape->x - wings[0].shape->x, 130);
    for (const auto& pair : {earrings, wings}) {
        EXPECT_EQ(pair[0].shape->xScale, 1);
        EXPECT_EQ(pair[1].shape->xScale, -1);
    }
}

TEST(HeadwearAndGlasses, AreFittedToEachGirlAndFollowHerDownATallScreen) {
    struct Fit {
        int girl;
        float glasses;
        float headwear;
        engine::Point base;
    };
    // The first element names its type, from which the type of the whole list is deduced; the
    // braces after it are converted to it.
    for (const Fit& fit :
         {Fit{1, 0.915F, 0.93F, {164, 248}}, {2, 1, 1, {164, 232}}, {3, 0.9F, 0.92F, {163.5F, 241}}}) {
        InTheWardrobe rig(fit.girl);
        rig.put_on("glasses", 3);
        rig.put_on("headwear", 2);
        EXPECT_EQ(rig.find("/glasses_3.png").shape->yScale, fit.glasses);
        EXPECT_EQ(rig.find("/headwear_2.png").shape->yScale, fit.headwear);
        // The centre is the girl's own base point plus the offset of the piece in the catalogue,
        // plus the 35.02 by which a tall screen lowers her.
        EXPECT_TRUE(
            near(rig.find("/headwear_2.png").bounds.centre(),
                 fit.base + Catalogue(rig.files).piece("headwear", 2).offset + engine::Point{0, 35.02F}));
    }
}

TEST(TheFeather, ComesAndGoesWithTheLastHeadwear) {
    InTheWardrobe rig(1);
    rig.put_on("headwear", 12);
    // Putting the same headwear on twice must not leave a second feather behind.
    rig.put_on("headwear", 12);
    EXPECT_EQ(rig.wears("headwear_12b"), 1);
    // The feather is a picture of its own, drawn behind the body while the headwear lies in front
    // of it.
    EXPECT_TRUE(rig.stacked({"scene_bg.png", "headwear_12b.png", "body_1.png", "/headwear_12.png"}));
    rig.put_on("headwear", 11);
    EXPECT_EQ(rig.wears("headwear_12b"), 0);
}

TEST(Undoing, TakesOffTheNewestPieceFirstAndAPairAtOnce) {
    InTheWardrobe rig(1, {.build = {.debug = true}});
    rig.put_on("dress", 1);
    rig.put_on("headwear", 12);
    rig.put_on("earring", 1);
    // Wearing dress 1 again makes it the newest piece instead of adding a second one: the first
    // undo takes it off and brings the shirt back, and no later undo finds a dress.
    rig.put_on("dress", 1);

    const auto undo = [&] {
        rig.game().undo_last_piece();
        // The counts stand in the order dress, shirt, earrings, feather. An earring counts two, as
        // it is worn as a pair.
        return std::vector{rig.wears("dress_1"), rig.wears("basic_shirt"), rig.wears("earring_1"),
                           rig.wears("headwear_12b")};
    };
    EXPECT_THAT(undo(), testing::ElementsAre(0, 1, 2, 1));
    EXPECT_THAT(undo(), testing::ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(undo(), testing::ElementsAre(0, 1, 0, 0));
    // With nothing left to take off, a further undo leaves all four counts as they were.
    EXPECT_THAT(undo(), testing::ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(rig.log.lines.back(), testing::StartsWith("GAME\tundo_last_piece"));
}

TEST(TheCatalogue, IsLaidOutAsTheGameRelies) {
    support::EngineRig rig;
    const Catalogue items(rig.files);
    EXPECT_EQ(items.first_piece_position("perfume"), 34);
    EXPECT_EQ(items.first_piece_position("eyelashes"), 41);
    EXPECT_EQ(items.count_pieces("eyelashes"), 21);
    EXPECT_EQ(items.count_pieces("eyebrow"), 8);
    EXPECT_EQ(items.count_pieces("glasses"), 8);
    EXPECT_EQ(items.count_pieces("headwear"), 12);
    // An unknown category has no pieces and a position that tests false, so asking for it does not
    // throw.
    EXPECT_EQ(items.count_pieces("soap"), 0);
    EXPECT_FALSE(items.first_piece_position("soap"));

    const Groups groups(rig.engine.stage());
    for (const NavigatorEntry& category : items.entries(Step::clothing)) {
        // Pieces are numbered from 1, so the count itself is the last valid number.
        for (int number = 1; number <= items.count_pieces(category.name); ++number) {
            const Piece& piece = items.piece(category.name, number);
            EXPECT_EQ(piece.name, category.name);
            EXPECT_EQ(piece.index, number);
            EXPECT_TRUE(rig.files.exists(piece.out_image)) << piece.out_image;
            EXPECT_NO_THROW(groups.named(piece.group));
        }
    }

    // The catalogue above has been read already, so the cut-off JSON affects just the one
    // constructed next.
    rig.files.resources["items.json"] = "{";
    EXPECT_THROW(Catalogue{rig.files}, std::runtime_error);
}

}  // namespace
}  // namespace scenes
