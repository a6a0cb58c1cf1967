/*
 * Checks how pictures are judged, decoded, held and dropped. Most tests store a file, load it as
 * an Image or straight from the graphics, and read a pixel, which makes the canvas draw and so
 * brings out damage in the pixels. The journal's missing entries tell how often a picture was
 * reported. The last test drives the decoding ahead directly, without a canvas.
 */
#include <zlib.h>

#include <atomic>

#include "canvas.hpp"
#include "engine/display/image.hpp"
#include "host/graphics/picture_artwork.hpp"
#include "support/host/process.hpp"

namespace {

using namespace engine;
using namespace support;
using host::picture_file::Format;
using testing::ElementsAre;

std::string noise(Format format) {
    // Such uneven pixels compress badly, which keeps the files long enough for the cuts and the
    // replacement at byte 200 below. The largest sum, at x = y = 63, is 184709322 and fits an int.
    const auto speckle = [](int x, int y) {
        return 0xFF000000 | static_cast<Uint32>(x * x * 7919 + y * y * y * 613);
    };
    return picture(64, 64, speckle, format);
}

TEST(Pictures, OneFromOutsideCountsOnlyWhenItIsWholeAndOfSaneSize) {
    const std::string png = noise(Format::png);
    const std::string jpeg = noise(Format::jpeg);
    // The garbled one keeps its length, as 50 bytes replace 50, but its checksum no longer fits.
    // The one too wide is whole and refused for its size alone.
    const std::map<std::string, std::string> bad{
        {"empty", ""},
        {"text", "<html>Not found</html>"},
        {"half a PNG", png.substr(0, png.size() / 2)},
        {"half a JPEG", jpeg.substr(0, jpeg.size() / 2)},
        {"a JPEG's start", jpeg.substr(0, 30)},
        {"garbled", std::string(png).replace(200, 50, 50, 'x')},
        {"too wide", picture(8193, 1, plain(0))},
    };

    Canvas canvas;
    Graphics& graphics = canvas.engine.display.graphics();
    for (const auto& [name, content] : bad) {
        EXPECT_FALSE(graphics.is_picture(content)) << name;
        EXPECT_FALSE(canvas.stage.add<Image>(canvas.store(name, content)).is_loaded()) << name;
    }
    EXPECT_EQ(canvas.names(Kind::missing).size(), bad.size());

    for (const std::string& content : {png, jpeg}) {
        EXPECT_TRUE(graphics.is_picture(content));
        EXPECT_EQ(canvas.stage.add<Image>(canvas.store("good", content)).size, (Size{64, 64}));
    }

    const int widest = graphics.max_texture_size();
    EXPECT_TRUE(graphics.is_picture(picture(widest, 1, plain(0))));
    EXPECT_FALSE(graphics.is_picture(picture(widest + 1, 1, plain(0))));
}

/// Whole in its structure, with a checksum that fits the pixels, which do not decode.
std::string with_garbled_pixels(std::string png) {
    // A PNG chunk is a four-byte length, a type, the data and a checksum. The length counts the
    // data alone and has its highest byte first: 0, 0, 1, 2 make 258. The input must be a PNG with
    // an IDAT chunk.
    const std::size_t type = png.find("IDAT");
    std::size_t length = 0;
    for (std::size_t at = type - 4; at < type; ++at)
        length = length << 8U | static_cast<unsigned char>(png[at]);
    // Valid data cannot begin like this: the low four bits of the first zlib byte must be 8, and
    // here they are 15.
    std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(type + 4), length, '\xFF');

    const auto* const typed = reinterpret_cast<const Bytef*>(png.data() + type);
    // The checksum covers the type and the data but not the length, hence 4 + length bytes from
    // the type on.
    auto checksum = crc32(0, typed, static_cast<uInt>(4 + length));
    // Runs backwards from the end of the checksum, because its lowest byte is stored last.
    for (std::size_t at = type + 4 + length + 4; at > type + 4 + length; checksum >>= 8U)
        png[--at] = static_cast<char>(checksum & 0xFFU);
    return png;
}

// Decoding it only to check it would cost the frame as much again as drawing it.
TEST(Pictures, OneFromOutsideIsCheckedByItsStructureAndDecodedOnlyToBeDrawn) {
    const std::string garbled = with_garbled_pixels(picture(64, 64, plain(0xFF00FF00)));
    Canvas canvas;
    EXPECT_FALSE(canvas.engine.display.graphics().is_picture(garbled))
        << "a download is decoded to be checked";

    auto& image = canvas.stage.add_at<Image>({50, 50}, canvas.store("a.png", garbled));
    EXPECT_TRUE(image.is_loaded());
    EXPECT_THAT(canvas.names(Kind::missing), testing::IsEmpty());
    // Decoding fails at the first drawing, which leaves black; the second drawing must not report
    // it again.
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 0, 0));
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 0, 0));
    EXPECT_THAT(canvas.names(Kind::missing), ElementsAre("a.png"));
}

TEST(Pictures, OneFromOutsideAskedForAgainWhileHeldIsTheSameUntilItsFileChanges) {
    Canvas canvas;
    Graphics& graphics = canvas.engine.display.graphics();
    const File file = canvas.store("a.png", picture(8, 8, plain(0xFF00FF00)));
    const auto first = graphics.load_picture(file);
    EXPECT_EQ(graphics.load_picture(file), first);

    canvas.store("a.png", picture(8, 8, plain(0xFFFF0000)));
    const auto changed = graphics.load_picture(file);
    EXPECT_NE(changed, first);
    EXPECT_EQ(graphics.load_picture(file), changed);
    // Builds the image from the artwork still held, not from the file, which by now has other
    // content.
    canvas.stage.add_at<Image>({4, 4}, Picture{file, first, {8, 8}});
    EXPECT_THAT(canvas.pixel(4, 4), IsAbout(0, 255, 0)) << "what is held keeps its content";
}

TEST(Pictures, ADamagedResourceDrawsNothingAndIsReportedOnce) {
    TestDevice device;
    device.options.resources = device.options.documents;
    device.write("a.png", noise(Format::png).substr(0, 100));

    Canvas canvas(1, device);
    canvas.stage.add_at<Image>({50, 50}, "a.png");
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 0, 0));
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 0, 0));
    EXPECT_THAT(canvas.names(Kind::missing), ElementsAre("a.png"));
}

TEST(Pictures, ThoseOffScreenGiveUpTheirMemoryAndComeBackWhenNeeded) {
    constexpr std::size_t bytes_each = std::size_t{2048} * 2048 * 4;
    Canvas canvas;
    const File file = canvas.store("a.png", picture(2048, 2048, plain(0xFF00FF00)));

    std::vector<Image*> images;
    for (int i = 0; i < 4; ++i) {
        images.push_back(&canvas.stage.add<Image>(file));
        canvas.host.snapshot();
        images.back()->visible = false;
    }
    EXPECT_LE(canvas.engine.display.graphics().texture_bytes(), 2 * bytes_each);

    // The file is no picture now, so the green must come from what was kept of the old content.
    canvas.store("a.png", "replaced meanwhile");
    images.front()->visible = true;
    EXPECT_THAT(canvas.pixel(50, 50), IsAbout(0, 255, 0));

    for (Image* const image : images) image->remove();
    canvas.frame();
    EXPECT_EQ(canvas.engine.display.graphics().texture_bytes(), 0U);
}

TEST(Pictures, AreDecodedAheadOnceAndOnlyWithinTheBudget) {
    std::atomic<int> decoded = 0;
    const host::Decoder decoder = [&decoded] {
        ++decoded;
        return host::Bitmap(10, 10);
    };
    host::DecodeAhead ahead(500);
    host::PictureArtwork first({10, 10}, decoder);
    host::PictureArtwork second({10, 10}, decoder);

    first.prepare(ahead);
    first.prepare(ahead);
    // A 10 by 10 bitmap takes 400 bytes. With the first one's 400 already counted, 800 would
    // exceed the budget of 500, so nothing is started and the handle is empty.
    EXPECT_TRUE(ahead.start(decoder, 400).expired());
    ASSERT_TRUE(eventually([&] { return decoded == 1; }));
    // Takes the pixels decoded ahead, so the count stays at 1 and their 400 bytes are free for the
    // second.
    EXPECT_TRUE(first.rasterise(1));
    EXPECT_EQ(decoded, 1);

    second.prepare(ahead);
    EXPECT_TRUE(eventually([&] { return decoded == 2; })) << "the first has made room";
    EXPECT_TRUE(first.rasterise(1)) << "pixels that were handed over are made anew";
}

}  // namespace
