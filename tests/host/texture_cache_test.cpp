#include <atomic>
#include <thread>

#include "canvas.hpp"
#include "engine/display/image.hpp"
#include "host/graphics/decode_ahead.hpp"
#include "support/host/process.hpp"

namespace {

using namespace support;
using engine::Size;
using host::Bitmap;

TEST(TextureCache, HalvesAreMeansOfFourAndKeepTheLastPixelOfAnOddEdge) {
    Bitmap bitmap(3, 2);
    const std::array<Uint32, 6> pixels{0xFF000000, 0xFF0000FF, 0x80402010,  //
                                       0xFFFFFFFF, 0xFF0000FF, 0x80402010};
    std::ranges::copy(pixels, bitmap.pixels().begin());

    const Bitmap half = bitmap.halved();
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    EXPECT_EQ(half.pixels()[0], 0xFF4040BFU);  // Rounded to the nearest.
    EXPECT_EQ(half.pixels()[1], 0x80402010U);
}

TEST(TextureCache, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    const auto checks = [](int x, int y) { return (x + y) % 2 == 0 ? 0xFFFF0000 : 0xFF0000FF; };
    for (const int side : {64, 1024}) {  // Halved in memory, and by OpenGL.
        Canvas canvas;
        const engine::File file = canvas.store("checks.png", picture(side, side, checks));
        canvas.stage.add_at<engine::Image>({50, 50}, file, Size{8, 8});
        EXPECT_THAT(canvas.pixel(50, 50), IsAbout(128, 0, 128)) << side;
    }
}

TEST(DecodeAhead, WhileTheThreadDecodesAPictureThatIsWantedTheWaitingOneDecodesTheNext) {
    host::DecodeAhead ahead(std::size_t{1} << 20U);
    std::atomic<bool> first_started = false;
    std::atomic<bool> second_done = false;
    std::thread::id second_thread;

    const auto first = ahead.start(
        [&] {
            first_started = true;
            eventually([&] { return second_done.load(); });
            return Bitmap(1, 1);
        },
        4);
    ASSERT_TRUE(eventually([&] { return first_started.load(); }));
    const auto second = ahead.start(
        [&] {
            second_thread = std::this_thread::get_id();
            second_done = true;
            return Bitmap(1, 1);
        },
        4);

    EXPECT_TRUE(first.lock()->take());
    EXPECT_TRUE(second_done);
    EXPECT_EQ(second_thread, std::this_thread::get_id());
    EXPECT_TRUE(second.lock()->take());
}

}  // namespace
