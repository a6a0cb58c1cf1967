/*
 * Builds the hair of each girl straight into the scene's groups and compares the locks with known
 * roots, sizes, colours and layers. Starting styles come from one preset file per girl, which the
 * tests replace in the rig's resources to see what broken content does. The last tests build
 * twice, since a build must depend on the presets and on nothing left from the play before.
 */
#include "scenes/game/hair/hair.hpp"

#include <gtest/gtest.h>

#include <map>

#include "support/shell/shell_rig.hpp"

namespace scenes {
namespace {

using engine::Point;

struct HairTest : testing::Test, support::ShellRig {
    // Has to stand before the hair, which is built on it.
    Groups groups{engine.stage()};
    Hair hair{groups};

    // Looks a lock up by its number and not by its place in the list. The number must belong to a
    // lock that has been built, as the iterator is dereferenced directly.
    Strand& made(std::size_t constIndex) const {
        return **std::ranges::find(hair.strands(), constIndex, &Strand::constIndex);
    }
};

TEST_F(HairTest, EachGirlHasHerOwnLocksInTheOrderOfHerPresetFile) {
    struct Case {
        Girl girl;
        std::size_t count;
        std::string picture;
        float width;
        engine::Colour colour;
        std::size_t first_back;
        std::map<std::size_t, Point> roots;
    };
    // clang-format off
    const std::vector<Case> cases{
        {Girl::lumetta1, 274, "images/hair/loose_curly_hair.png", 24, engine::rgb(100, 15, 15), 137,
         {{1, {120.5, 256}}, {6, {135, 250}}, {80, {232, 268}}, {85, {108, 277}}, {136, {242, 278}},
          {168, {252, 326}}, {182, {232, 295}}, {184, {96, 330}}, {274, {243, 355}}}},
        {Girl::lumetta2, 276, "images/hair/curly_hair.png", 29, engine::rgb(36, 20, 1), 139,
         {{38, {108.5, 240}}, {80, {224, 240}}, {82, {234.5, 240}}, {150, {212, 226}}, {180, {250, 289}}}},
        {Girl::lumetta3, 274, "images/hair/straight_hair.png", 18, engine::rgb(205, 150, 0), 137,
         {{5, {130.6F, 240}}, {148, {214, 244}}, {152, {230, 258}}, {213, {95, 324}}}},
    };
    // clang-format on

    for (const Case& c : cases) {
        // The hair of the girl before is still there. The exact count below shows that building
        // replaces it.
        hair.build(c.girl);
        ASSERT_EQ(hair.strands().size(), c.count);
        for (const auto& [number, root] : c.roots) {
            EXPECT_LT(distance(made(number).position(), root), 0.01) << c.picture << ' ' << number;
        }
        for (std::size_t number = 1; number <= c.count; ++number) {
            const Strand& strand = made(number);
            EXPECT_EQ(strand.picture().file.name, c.picture);
            EXPECT_EQ(strand.size, (engine::Size{c.width, 223}));
            EXPECT_EQ(strand.fill, c.colour);
            // The flag covers 32 consecutive numbers. With a first of 137 these are 137 to 168.
            EXPECT_EQ(strand.back, number >= c.first_back && number < c.first_back + 32);
            // The last 92 locks hang in the group behind her: of 274 these are numbers 183 to 274,
            // and of 276 they are 185 to 276.
            EXPECT_EQ(strand.parent()->parent(),
                      number > c.count - 92 ? &groups.hair_back_group : &groups.hair_group);
        }
    }
    EXPECT_TRUE(log.missing_files.empty());
}

TEST_F(HairTest, InEachLayerTheLockNearestThePartingLiesOnTop) {
    for (const auto& [girl, parting] : {std::pair{Girl::lumetta1, Point{110, 40}},
                                        {Girl::lumetta2, {160, 40}},
                                        {Girl::lumetta3, {210, 40}}}) {
        hair.build(girl);
        // The distance is negated so that an ascending sort puts the farthest lock first.
        // Distances of 200 and 90 become -200 and -90, and the nearest lock, as the last child, is
        // drawn on top.
        const auto nearness = [at = parting](const auto& node) { return -distance(node->position(), at); };
        // Lock 1 stands for the front layer and lock 274 for the back one. Each layer is sorted by
        // itself.
        EXPECT_TRUE(std::ranges::is_sorted(made(1).parent()->children(), {}, nearness));
        EXPECT_TRUE(std::ranges::is_sorted(made(274).parent()->children(), {}, nearness));
    }
}

TEST_F(HairTest, LocksWithoutAPresetHangStraightDownAtFullLength) {
    // The first entry is complete and its unknown key is ignored. The second is no object at all.
    files.resources["hair_def_1.json"] = R"([{"rotation": 30, "yScale": 0.5, "other": 1}, 7])";
    hair.build(Girl::lumetta1);
    EXPECT_EQ(made(1).rotation, 30);
    EXPECT_EQ(made(1).yScale, 0.5);

    for (const char* content : {R"([{"rotation": 30}, 7])", R"({"a": 1})", "[{"}) {
        files.resources["hair_def_1.json"] = content;
        hair.build(Girl::lumetta1);
        // Lock 2 meets an entry that is a bare number and lock 274 one that is missing. In the
        // last two rounds the file holds no list, or cannot be parsed.
        for (const Strand* strand : {&made(2), &made(274)}) {
            EXPECT_EQ(strand->rotation, 0) << content;
            EXPECT_EQ(strand->yScale, 1) << content;
        }
    }
}

TEST_F(HairTest, RemovalLeavesNothingAndTheNextPlayStartsFresh) {
    const std::size_t bald = count_nodes(engine.stage());
    hair.build(Girl::lumetta3);
    // Changes the lock and keeps its preset value at once, so that the rebuilt lock can be
    // compared with the original.
    const float preset = std::exchange(made(9).rotation, 123);

    hair.remove();
    EXPECT_EQ(count_nodes(engine.stage()), bald);
    hair.build(Girl::lumetta3);
    EXPECT_EQ(made(9).rotation, preset);
}

TEST_F(HairTest, ASavedStyleIsTheNextStartingStyleAlsoAfterAChangeOfType) {
    hair.build(Girl::lumetta2);
    // The type is changed before the style is saved, to show that the saved presets still belong
    // to the right numbers.
    made(9).set_type(HairType::straight);
    made(9).rotation = 123;
    made(9).yScale = 0.25;
    const float last = made(276).rotation;

    // The end of a touch must not save. The file appears in the resources once a touch has begun,
    // so one tap saves once.
    hair.save_strand_presets({.phase = engine::Touch::Phase::ended});
    EXPECT_FALSE(files.resources.contains("hair_def_2.json"));
    hair.save_strand_presets({.phase = engine::Touch::Phase::began});

    hair.build(Girl::lumetta2);
    EXPECT_EQ(made(9).rotation, 123);
    EXPECT_EQ(made(9).yScale, 0.25);
    // The last lock was left alone, so a list shifted by one entry would show here.
    EXPECT_EQ(made(276).rotation, last);
}

}  // namespace
}  // namespace scenes
