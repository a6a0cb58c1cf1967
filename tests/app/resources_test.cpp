/*
 * Checks the shipped pictures and sounds against the game's own tables. The catalogue and the face
 * layouts say which files are needed and how large they are drawn; each picture is decoded in both
 * resolutions, and each sound is read to its end. A missing or damaged picture is reported by name
 * and the checks go on, so one run lists as many faults as it can.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "host/graphics/picture_file.hpp"
#include "host/sound/sound_file.hpp"
#include "scenes/game/catalogue.hpp"
#include "scenes/game/makeup/face_pieces.hpp"
#include "scenes/game/makeup/face_tables.hpp"
#include "support/host/host_rig.hpp"

namespace {

using engine::Size;
using scenes::Step;

const host::Path resources = VELMORA_RESOURCES;

constexpr Size thumbnail{32, 32};

/// It decodes whole and shows something, at the size it is drawn in and as "-hd" at twice that.
void expect_picture(const std::string& name, Size size) {
    // "a.png" drawn at 32 x 32 must be 32 pixels wide, and "a-hd.png" 64.
    for (const auto& [ending, scale] : {std::pair{".png", 1.0F}, {"-hd.png", 2.0F}}) {
        const std::string file = name.substr(0, name.rfind(".png")) + ending;
        const host::Bitmap picture =
            host::picture_file::decode(host::Disk().read(resources / file).value_or(""));
        // A file that is absent is decoded as empty data, so absence and damage end in the same
        // message. The loop goes on, so the other resolution is still checked.
        if (!picture) {
            ADD_FAILURE() << file << " is missing or damaged";
            continue;
        }
        // Sizes are floating point and a picture has whole pixels, so one pixel of difference is
        // allowed.
        EXPECT_NEAR(picture.width(), size.width * scale, 1) << file;
        EXPECT_NEAR(picture.height(), size.height * scale, 1) << file;
        // A picture counts as blank when each of its pixel values is zero.
        EXPECT_TRUE(std::ranges::any_of(picture.pixels(), std::identity())) << file << " is blank";
    }
}

// Numbers start at 1 and have no leading zeros: "images/makeup/eye_" with 8 asks for eye_1.png to
// eye_8.png.
void expect_series(const std::string& prefix, int count, Size size) {
    for (int number = 1; number <= count; ++number)
        expect_picture(fmt::format("{}{}.png", prefix, number), size);
}

struct Resources : testing::Test {
    // The rig must be declared before the catalogue, which is built from the rig's files; members
    // are initialised in the order of declaration.
    support::HostRig rig;
    scenes::Catalogue catalogue{rig.engine.files};

    void expect_pieces(std::string_view category, int count) const {
        // A wrong count ends the check here, before pieces are asked for by numbers that the
        // category may not have.
        ASSERT_EQ(catalogue.count_pieces(category), count) << category;
        for (int number = 1; number <= count; ++number) {
            const scenes::Piece& piece = catalogue.piece(category, number);
            EXPECT_EQ(piece.name, category) << "a category's records stand together";
            expect_picture(piece.out_image, piece.image_size);
        }
    }
};

TEST_F(Resources, EveryToolCategoryAndBackgroundHasItsPictures) {
    for (const Step step : {Step::hair, Step::makeup, Step::clothing}) {
        EXPECT_FALSE(catalogue.entries(step).empty());
        for (const auto& entry : catalogue.entries(step)) expect_picture(entry.image_file_name, {52, 52});
    }
    EXPECT_EQ(catalogue.entries(Step::background).size(), 8);
    for (const auto& place : catalogue.entries(Step::background)) {
        expect_picture(place.image_file_name, {54, 54});
        // The chosen state has a picture of its own, which must be as large as the plain one so
        // that the button keeps its size.
        expect_picture(place.image_file_name_on, {54, 54});
        expect_picture(place.out_image, {360, 704});
    }
}

TEST_F(Resources, EveryPieceOfClothingHasItsPictureAndThumbnail) {
    for (const auto& category : catalogue.entries(Step::clothing)) {
        // The count comes from the catalogue itself, so the floor of six is what catches a
        // category that has lost its records.
        const int count = catalogue.count_pieces(category.name);
        EXPECT_GE(count, 6) << category.name;
        expect_pieces(category.name, count);
        expect_series("images/dress/menu-" + category.name + "_", count, thumbnail);
    }
    // The "b" keeps this second picture of headwear 12 out of the numbered series, so it is asked
    // for by name.
    expect_picture("images/dress/headwear_12b.png", {52, 113});
}

TEST_F(Resources, AllMakeupIsThereForEveryGirl) {
    // The number follows the kind directly, as in menu-eye1.png; only the perfume's names have an
    // underscore before it, which its entry therefore includes.
    for (const auto& [kind, count] : {std::pair{"eye", 8},
                                      {"eyeshadow", 9},
                                      {"eyelashes", 7},
                                      {"lips", 13},
                                      {"eyebrow", 8},
                                      {"perfume_", 7}}) {
        expect_series(fmt::format("images/makeup/menu-{}", kind), count, thumbnail);
    }
    expect_picture("navigator_vertical_button.png", {36, 36});
    expect_series("images/makeup/eye_", 8, {27, 27});
    expect_series("images/makeup/blush", 8, {69, 48});
    expect_pieces("eyebrow", 8);
    // The seven lashes are drawn for each of the three girls and all stand in one category, hence
    // 21 records.
    expect_pieces("eyelashes", 3 * 7);

    // Eyeshadow, lips and lids are cut to fit one face, so their sizes come from that girl's
    // layout and not from a shared constant.
    for (const scenes::Girl girl : scenes::girls) {
        const scenes::FaceLayout& face = scenes::face_layouts[girl];
        const int number = girl_number(girl);
        expect_series(fmt::format("images/makeup/h{}-eyeshadow", number), 9, face.eyeshadow.size);
        expect_series(fmt::format("images/makeup/h{}-lips", number), 13, face.lips_size);
        expect_series(fmt::format("images/blink/h{}-blink_", number), 9, face.lid_size);
        expect_picture(lid_picture(girl, "B"), face.lid_size);
    }
}

/// It decodes for as long as its header says, and is neither silent nor clipped.
void expect_sound(const std::string& name) {
    SCOPED_TRACE(name);
    auto sound = host::SoundFile::open(resources / "sfx" / name);
    // The sound is dereferenced below, so a file that does not open has to end the check.
    ASSERT_TRUE(sound);

    std::vector<float> buffer(4096);
    double samples = 0;
    float peak = 0;
    // An empty part marks the end of the sound. The same buffer is filled again each time, so a
    // part must be used up before the next read.
    for (auto part = sound->read(buffer); !part.empty(); part = sound->read(buffer)) {
        samples += static_cast<double>(part.size());
        for (const float sample : part) peak = std::max(peak, std::abs(sample));
    }
    // The samples of all channels are counted together. For example, 88200 samples in 2 channels
    // at a rate of 44100 make 1000 ms; the header may differ from that by one.
    EXPECT_NEAR(1000 * samples / sound->channels() / sound->rate(), sound->duration().count(), 1);
    // The peak is the largest distance from zero on either side. Below 0.05 the sound passes for
    // silent, and at 1 it has reached full scale.
    EXPECT_GT(peak, 0.05F);
    EXPECT_LT(peak, 1);
}

TEST(Sounds, EachDecodesInEveryFormat) {
    for (const char* name :
         {"bg_music", "bottle_open", "bubble1",    "bubble2",  "bubble3",     "button",      "camera",
          "comb1",    "comb2",       "comb3",      "cut1",     "cut2",        "cut3",        "dryer_start",
          "grow",     "hair_burn",   "hair_spray", "perfume",  "slide_short", "spray_shake", "success1",
          "success2", "success3",    "success4",   "success5", "win"}) {
        expect_sound(fmt::format("{}.ogg", name));
        expect_sound(fmt::format("{}.caf", name));
    }
    // The loops come as WAV alone, so they are named with their ending and not asked for in the
    // other two formats.
    for (const char* loop : {"dryer_on.wav", "shower.wav", "trimmer.wav"}) expect_sound(loop);
}

}  // namespace
