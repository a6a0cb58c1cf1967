/*
 * Follows pictures from decoding through upload to the drawn pixels. A picture may be decoded on
 * the thread of a DecodeAhead, then be uploaded during frames that draw nothing, or else be
 * decoded and uploaded when it is first drawn. The tests compare snapshots taken on either path
 * and count decodings, to show that the path changes neither the pixels nor the amount of work.
 * They wait for the decoding to end before they count frames, since the thread keeps no step with
 * them.
 */
#include <atomic>
#include <thread>

#include "canvas.hpp"
#include "engine/display/image.hpp"
#include "host/graphics/picture_artwork.hpp"
#include "host/graphics/renderer.hpp"
#include "host/window/window.hpp"
#include "support/host/process.hpp"

namespace {

using namespace support;
using engine::Size;
using host::Bitmap;
using host::PictureArtwork;

/// Every row unlike the others, so that a strip out of place shows.
Bitmap speckled(int width, int height) {
    Bitmap bitmap(width, height);
    for (int i = 0; Uint32 & pixel : bitmap.pixels()) {
        // The sum may run past 24 bits or wrap round, which unsigned arithmetic allows; the OR
        // then sets the top byte to 255, so that each pixel is opaque. The term with i / width
        // sets the rows apart.
        pixel = 0xFF000000 | (static_cast<Uint32>(i) * 7919U + static_cast<Uint32>(i / width) * 104729U);
        ++i;
    }
    return bitmap;
}

/// A renderer of its own, and a picture drawn at its own size.
struct Screen {
    std::unique_ptr<host::Window> window = host::Window::offscreen();
    host::Renderer renderer{window->handle()};

    Bitmap draw(const engine::Texture* picture, Size size) {
        engine::DrawList list;
        if (picture != nullptr) {
            constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
            // Two triangles make up the rectangle. A corner in the range 0 to 1 serves as texture
            // coordinate as it is, and as position once multiplied by the size.
            for (const engine::Point corner : {engine::Point{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}})
                list.vertices.push_back({{corner.x * size.width, corner.y * size.height}, corner, white});
            list.commands.push_back({.texture = picture, .count = list.vertices.size()});
        }
        return renderer.snapshot({&list}, engine::Rect::at({0, 0}, size), 1);
    }

    /// A frame that draws nothing, in which what is expected goes on.
    void idle() { draw(nullptr, {1, 1}); }
};

TEST(TextureCache, APictureUploadedAheadInStripsDrawsExactlyAsOneUploadedAtOnce) {
    constexpr int width = 300;
    constexpr int height = 2000;  // More than two strips.
    constexpr Size size{width, height};
    const host::Decoder decoder = [] { return speckled(width, height); };

    Screen screen;
    const PictureArtwork at_once(size, decoder);
    const Bitmap expected = screen.draw(&at_once, size);
    // Were the first two rows to begin alike, the comparison below would prove less about
    // misplaced rows.
    ASSERT_NE(expected.pixels()[0], expected.pixels()[width]);

    // The draw may come after few idle frames or many; its pixels have to equal those of the
    // picture uploaded at once in each case.
    for (const int idle_frames : {1, 2, 6}) {
        host::DecodeAhead ahead(std::size_t{64} << 20U);
        const auto picture = std::make_shared<PictureArtwork>(size, decoder);
        picture->prepare(ahead);
        screen.renderer.expect(picture);
        // Idle frames can upload nothing until the pixels exist, so counting them before this
        // point would make the result depend on the speed of the thread.
        ASSERT_TRUE(eventually([&] { return picture->ahead() == host::Artwork::Ahead::made; }));

        for (int frame = 0; frame < idle_frames; ++frame) screen.idle();
        EXPECT_TRUE(picture->is_uploaded()) << "after " << idle_frames;
        EXPECT_EQ(picture->ahead(), host::Artwork::Ahead::none) << "its pixels were taken";

        const Bitmap drawn = screen.draw(picture.get(), size);
        EXPECT_TRUE(std::ranges::equal(drawn.pixels(), expected.pixels())) << "after " << idle_frames;
    }
}

TEST(TextureCache, APictureIsUploadedAheadOnlyIfItPushesNothingOutAndElseWhenFirstDrawn) {
    constexpr int side = 2048;  // 16 MiB: three fill the budget.
    // Atomic, because the decoder runs on the thread of the DecodeAhead while the test reads the
    // count on its own.
    std::atomic<int> decoded = 0;
    const host::Decoder decoder = [&decoded] {
        ++decoded;
        return speckled(side, side);
    };
    host::DecodeAhead ahead(std::size_t{256} << 20U);
    Screen screen;

    std::vector<std::shared_ptr<PictureArtwork>> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(std::make_shared<PictureArtwork>(Size{side, side}, decoder));
        pictures.back()->prepare(ahead);
        screen.renderer.expect(pictures.back());
    }
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(
            pictures, [](const auto& picture) { return picture->ahead() == host::Artwork::Ahead::made; });
    }));
    // Far more frames than two pictures need, so that the third is seen to stay out for want of
    // room and not for want of time.
    for (int frame = 0; frame < 60; ++frame) screen.idle();

    EXPECT_TRUE(pictures[0]->is_uploaded());
    EXPECT_TRUE(pictures[1]->is_uploaded());
    EXPECT_FALSE(pictures[2]->is_uploaded());
    EXPECT_EQ(pictures[2]->ahead(), host::Artwork::Ahead::made) << "its pixels wait";

    // Being drawn gets the third picture uploaded although the budget is taken. The count stays at
    // 3, which shows that the pixels decoded ahead were used and not made again.
    const Bitmap drawn = screen.draw(pictures[2].get(), {side, side});
    EXPECT_EQ(pixel_of(drawn, 5, 7), pixel_of(speckled(side, side), 5, 7));
    EXPECT_EQ(decoded, 3) << "from the pixels that waited";
}

TEST(TextureCache, ASmallPictureThatGrowsIntoViewIsDecodedOnce) {
    constexpr int side = 64;
    std::atomic<int> decoded = 0;
    const host::Decoder checks = [&decoded] {
        ++decoded;
        Bitmap bitmap(side, side);
        for (int i = 0; Uint32 & pixel : bitmap.pixels()) {
            // Neighbours alternate between two opaque colours. Their mean is 127.5 in two channels
            // and 0 in the third, hence the (128, 0, 128) expected below; a reduction that merely
            // picked pixels would show one of the pure colours.
            pixel = (i % side + i / side) % 2 == 0 ? 0xFFFF0000 : 0xFF0000FF;
            ++i;
        }
        return bitmap;
    };
    for (const bool uploaded_ahead : {true, false}) {
        // Both rounds share one decoder, so the count starts afresh for each.
        decoded = 0;
        host::DecodeAhead ahead(std::size_t{1} << 20U);
        Screen screen;
        const auto picture = std::make_shared<PictureArtwork>(Size{side, side}, checks);
        if (uploaded_ahead) {
            picture->prepare(ahead);
            screen.renderer.expect(picture);
            ASSERT_TRUE(eventually([&] { return picture->ahead() == host::Artwork::Ahead::made; }));
            screen.idle();
        }

        // Reductions of the 64 pixels by 8, 4 and 2. As the picture grows, each draw needs more
        // detail than the one before, and has to get it without a second decoding.
        for (const float drawn : {8.0F, 16.0F, 32.0F}) {
            const Bitmap small = screen.draw(picture.get(), {drawn, drawn});
            EXPECT_THAT(pixel_of(small, 4, 4), IsAbout(128, 0, 128)) << drawn;
        }
        EXPECT_EQ(decoded, 1) << uploaded_ahead;
    }
}

TEST(TextureCache, AFailedDecodingIsLeftForTheFirstDrawToReport) {
    int damage = 0;
    host::DecodeAhead ahead(std::size_t{1} << 20U);
    Screen screen;
    // An empty bitmap is how this decoder tells of its failure, and the third argument is called
    // when the picture turns out damaged.
    const auto picture =
        std::make_shared<PictureArtwork>(Size{8, 8}, [] { return Bitmap(); }, [&damage] { ++damage; });
    picture->prepare(ahead);
    screen.renderer.expect(picture);
    // The failed attempt goes back to "none" and never reaches "made", so the idle frame has
    // nothing to upload and the damage is still unreported. The draw then tries for itself and
    // reports it once.
    ASSERT_TRUE(eventually([&] { return picture->ahead() == host::Artwork::Ahead::none; }));

    screen.idle();
    EXPECT_EQ(damage, 0);
    screen.draw(picture.get(), {8, 8});
    EXPECT_EQ(damage, 1);
}

TEST(TextureCache, HalvesAreMeansOfFourAndKeepTheLastPixelOfAnOddEdge) {
    Bitmap bitmap(3, 2);
    const std::array<Uint32, 6> pixels{0xFF000000, 0xFF0000FF, 0x80402010,  //
                                       0xFFFFFFFF, 0xFF0000FF, 0x80402010};
    std::ranges::copy(pixels, bitmap.pixels().begin());

    const Bitmap half = bitmap.halved();
    // An odd width rounds up: 3 becomes 2, where rounding down would lose the last column.
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    // Red and green are (0 + 0 + 255 + 0) / 4 = 63.75, which gives 0x40; blue is (0 + 255 + 255 +
    // 255) / 4 = 191.25, which gives 0xBF.
    EXPECT_EQ(half.pixels()[0], 0xFF4040BFU);  // Rounded to the nearest.
    // The third column has no neighbour to the right, so it is averaged with itself and keeps its
    // value, alpha included.
    EXPECT_EQ(half.pixels()[1], 0x80402010U);
}

TEST(TextureCache, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    const auto checks = [](int x, int y) { return (x + y) % 2 == 0 ? 0xFFFF0000 : 0xFF0000FF; };
    for (const int side : {64, 1024}) {  // Halved in memory, and by OpenGL.
        Canvas canvas;
        const engine::File file = canvas.store("checks.png", picture(side, side, checks));
        // Shown at 8 by 8, the pictures shrink by 8 and by 128 times, so that a pixel on screen
        // covers many squares of the board.
        canvas.stage.add_at<engine::Image>({50, 50}, file, Size{8, 8});
        EXPECT_THAT(canvas.pixel(50, 50), IsAbout(128, 0, 128)) << side;
    }
}

TEST(DecodeAhead, WhileTheThreadDecodesAPictureThatIsWantedTheWaitingOneDecodesOthersNoLarger) {
    host::DecodeAhead ahead(std::size_t{1} << 20U);
    std::atomic<bool> first_started = false;
    std::atomic<bool> second_done = false;
    std::atomic<bool> larger_done = false;
    std::thread::id second_thread;
    std::thread::id larger_thread;

    const auto first = ahead.start(
        [&] {
            first_started = true;
            // Keeps the thread of the DecodeAhead busy until the second job is done. That job can
            // then be run by nobody but the thread that waits in take().
            eventually([&] { return second_done.load(); });
            return Bitmap(1, 1);
        },
        4);
    // The first job must already be running on the other thread; otherwise take() could find it
    // still waiting, and the test would show nothing about helping out.
    ASSERT_TRUE(eventually([&] { return first_started.load(); }));
    const auto second = ahead.start(
        [&] {
            // The id is written before the atomic flag is set, so whoever has seen the flag may
            // read the id without a data race. The larger job keeps the same order.
            second_thread = std::this_thread::get_id();
            second_done = true;
            return Bitmap(1, 1);
        },
        4);
    const auto larger = ahead.start(
        [&] {
            larger_thread = std::this_thread::get_id();
            larger_done = true;
            return Bitmap(1, 1);
        },
        8);

    // While it waits for the first job, of size 4, this call runs the second, also of size 4. The
    // job of size 8 is larger than what is awaited and stays for the other thread.
    EXPECT_TRUE(first.lock()->take());
    EXPECT_TRUE(second_done);
    EXPECT_EQ(second_thread, std::this_thread::get_id());
    EXPECT_TRUE(second.lock()->take());

    ASSERT_TRUE(eventually([&] { return larger_done.load(); }));
    EXPECT_NE(larger_thread, std::this_thread::get_id());
}

}  // namespace
