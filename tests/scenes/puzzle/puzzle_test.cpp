/*
 * Plays the sliding puzzle by taps on a fixed board and reads the outcome back from the display. A
 * start takes a snapshot of a plain rectangle, cuts it into tiles and shuffles them, and a test
 * then waits out the shuffle before it plays. The arrangement is read as a short text, which lets
 * a search find the taps that solve whatever shuffle came up. Other tests close the puzzle early
 * or start it unprepared and compare what is left on the stage.
 */
#include "scenes/puzzle/puzzle.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "engine/display/rectangle.hpp"
#include "support/shell/shell_rig.hpp"

namespace scenes {
namespace {

using engine::Point;
using engine::Rect;

struct PuzzleTest : testing::Test, support::ShellRig {
    /// A picture of 200 x 300 makes a board of 220 x 330, which shows at 0.8.
    static constexpr Rect board = Rect::around({160, 240}, {176, 264});

    engine::Node& model = engine.stage().add_at<engine::Rectangle>({160, 240}, engine::Size{200, 300});
    Puzzle puzzle{context, sounds};

    // The snapshot has to come first, since startGame does nothing but log without one. It is
    // taken anew for each start, as closing leaves no temporary file behind.
    void start(PuzzleOptions options = {}) {
        puzzle.takeSnapshot(model);
        puzzle.startGame(std::move(options));
    }

    /// Those that show, in the order of their home slots.
    std::vector<Rect> tiles() const {
        std::vector<Rect> found;
        for (const auto& sighting : survey(engine.display)) {
            // The tile that belongs in the gap is hidden and so not found. Buttons are left out
            // because they are .png pictures.
            if (sighting.name.ends_with(".jpg")) found.push_back(sighting.bounds);
        }
        return found;
    }

    // The slide and win sounds share this channel. Its file name is empty while it is silent.
    const support::FakeSpeaker::Voice& voice() { return speaker.voices[16]; }

    // These three know the 2 x 3 grid only.

    static Point centre_of(int slot) {
        // Slots count from 0, row by row. Slot 3 is in row 1 and column 1, so its centre is (116 +
        // 88, 152 + 88) = (204, 240).
        const int row = slot / 2;
        return {116 + 88 * static_cast<float>(slot % 2), 152 + 88 * static_cast<float>(row)};
    }

    /// Each slot's tile as a digit, the gap as a blank.
    std::string order() const {
        std::string text(6, ' ');
        // Digits follow the home slots only because the hidden tile is the last one. An unshuffled
        // board reads "12345 ".
        for (char digit = '1'; const Rect& tile : tiles()) {
            for (int slot = 0; slot < 6; ++slot) {
                if (tile.contains(centre_of(slot))) text[static_cast<std::size_t>(slot)] = digit;
            }
            ++digit;
        }
        return text;
    }

    // The exact comparison works because the centres are whole numbers. Slots 1 and 2 follow each
    // other but lie diagonally, about 124 apart, and so do not count.
    static bool adjacent(int a, int b) { return distance(centre_of(a), centre_of(b)) == 88; }

    /// The slots to tap, found by a breadth-first search.
    std::vector<int> solution() const {
        std::map<std::string, std::vector<int>> ways{{order(), {}}};
        for (std::deque open{order()}; !open.empty(); open.pop_front()) {
            const std::size_t gap = open.front().find(' ');
            for (int slot = 0; slot < 6; ++slot) {
                if (!adjacent(slot, static_cast<int>(gap))) continue;
                std::string next = open.front();
                std::swap(next[gap], next[static_cast<std::size_t>(slot)]);
                // An arrangement already reached keeps its earlier way, which is at least as
                // short. This also ends the search, after 360 arrangements at most.
                if (!ways.emplace(next, ways.at(open.front())).second) continue;
                ways.at(next).push_back(slot);
                open.push_back(next);
            }
        }
        // A board shuffled by slides can be slid back, so the entry exists. For any other board,
        // at would throw.
        return ways.at("12345 ");
    }
};

TEST_F(PuzzleTest, EachLevelCutsItsGridAndShufflesItForItsTime) {
    struct Level {
        std::string number;
        float columns;
        float rows;
        int slides;
    };
    start();
    // The first level shuffles for about 1.5 s, so the first tap below interrupts it, and the
    // sliding sound must stop at once.
    wait(1s);
    for (const Level& level : {Level{"3", 4, 5, 50}, {"2", 3, 4, 30}, {"1", 2, 3, 15}}) {
        tap("minigame_button_" + level.number + "1.png");
        EXPECT_TRUE(shows("minigame_button_" + level.number + "4.png"));
        EXPECT_EQ(voice().file, "");

        // Level 1 takes 400 + 15 x 75 = 1525 ms. The sound still loops at that moment and is gone
        // 100 ms later.
        wait(400ms + 75ms * level.slides);
        EXPECT_EQ(voice().file, "sfx/slide_short.caf");
        EXPECT_EQ(voice().loops, -1);
        wait(100ms);
        EXPECT_EQ(voice().file, "");

        ASSERT_EQ(tiles().size(), level.columns * level.rows - 1);
        for (const Rect& tile : tiles()) {
            EXPECT_NEAR(tile.width() * level.columns, board.width(), 0.01);
            EXPECT_NEAR(tile.height() * level.rows, board.height(), 0.01);
            EXPECT_TRUE(board.contains(tile.centre()));
        }
    }
    EXPECT_THAT(log.missing_files, testing::IsEmpty());
}

TEST_F(PuzzleTest, OnlyATileBesideTheGapSlidesAndOnlyOneAtATime) {
    start();
    wait(200ms);
    // Slot 4 is beside the gap, so only the shuffle that is about to begin can be the reason why
    // it stays.
    tap(centre_of(4));
    wait(200ms);
    EXPECT_EQ(order(), "12345 ");

    wait(2s);
    const std::string shuffled = order();
    const int gap = static_cast<int>(shuffled.find(' '));
    for (int slot = 0; slot < 6; ++slot) {
        // The gap itself is tapped too, as its distance to itself is 0.
        if (!adjacent(slot, gap)) tap(centre_of(slot));
    }
    wait(300ms);
    EXPECT_EQ(order(), shuffled);

    // Flips the column within the row. With the gap at 5 the tile is at 4, and the later taps go
    // to 0 and 2, the same column in the other rows. Slot 2 would slide into 4 if a second slide
    // were let in.
    const int beside = gap ^ 1;
    down(centre_of(beside));
    up({5, 5});
    tap(centre_of((beside + 2) % 6));
    tap(centre_of((beside + 4) % 6));
    wait(500ms);
    EXPECT_EQ(order().find(' '), beside);
}

TEST_F(PuzzleTest, SolvingItMakesThePictureWholeEvenWithTheSoundOff) {
    session.sound = false;
    start();
    wait(2s);
    const std::vector<int> taps = solution();
    // A shuffle that ended where it began would leave nothing to solve.
    ASSERT_FALSE(taps.empty());
    for (const int slot : taps) {
        tap(centre_of(slot));
        EXPECT_EQ(voice().volume, 1);
        wait(200ms);
    }

    wait(500ms);
    EXPECT_EQ(voice().file, "sfx/win.caf");
    EXPECT_EQ(voice().volume, 0.6F);
    // Slot 4 is beside the last slot, but a solved board must not move any more. The final order
    // shows that it did not.
    tap(centre_of(4));
    wait(900ms);
    EXPECT_TRUE(shows("tile_edge_1.png"));
    wait(600ms);
    EXPECT_FALSE(shows("tile_edge_1.png"));
    // The hidden sixth tile has appeared, so no blank is left.
    EXPECT_EQ(order(), "123456");
}

TEST_F(PuzzleTest, ItKeepsTouchesFromTheScreenBelowFromTheFirstFrame) {
    model.on_touch([](const engine::Touch&) { return ADD_FAILURE(), true; });
    start();
    // The point lies on the model, which begins at (60, 90), but outside the board, which begins
    // at (72, 108). No time passes before the tap.
    tap({65, 95});
}

TEST_F(PuzzleTest, ClosingDuringAShuffleLeavesNothingButTheGrid) {
    const std::size_t nodes = count_nodes(engine.stage());
    int ends = 0;
    start({.grid = Grid{4, 5}, .level = 3, .on_end = [&] { ++ends; }});
    wait(1s);
    tap("menu_close_11.png");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(voice().file, "");
    EXPECT_EQ(count_nodes(engine.stage()), nodes);
    EXPECT_EQ(engine.tweens.count(), 0);
    EXPECT_THAT(files.temporary, testing::IsEmpty());

    start();
    wait(1s);
    // The second start names no grid, yet has 4 x 5 - 1 = 19 tiles: the grid is kept, while the
    // level is back at 1 and the old on_end is not called again.
    EXPECT_EQ(tiles().size(), 19);
    EXPECT_TRUE(shows("minigame_button_14.png"));
    tap("menu_close_11.png");
    EXPECT_EQ(ends, 1);
}

TEST_F(PuzzleTest, WithoutASnapshotItOnlyWritesADebugLine) {
    settings.debug = true;
    const std::size_t nodes = count_nodes(engine.stage());
    puzzle.startGame();
    EXPECT_EQ(count_nodes(engine.stage()), nodes);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("without a snapshot")));
}

}  // namespace
}  // namespace scenes
