/*
 * Checks that the game plays on, and leaves no half-written file, when its disk or its resources
 * fail. BadDisk gives each launch a FailingDisk; the tests make one step fail at a time, make the
 * disk read-only, point the documents at a place that refuses writes, or kill the real program in
 * the middle of a save. BadResources instead spoils a part of the pictures, sounds and fonts. The
 * long runs are divided into shares, each a test of its own. All but the killed program are judged
 * after play_to_the_finale.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "engine/data/json.hpp"
#include "support/app/outings.hpp"
#include "support/host/failing_disk.hpp"
#include "support/host/process.hpp"
#include "support/server/maker_server.hpp"

namespace {

using namespace support;

// Judged by how a file ends or parses: a PNG must close with its IEND chunk and checksum,
// options.data with a tilde, and any other name must decode as JSON. A file cut short fails its
// check, and a new kind of document needs a branch here unless it is JSON.
bool is_whole(const std::string& name, const std::string& content) {
    if (name.ends_with(".png")) return content.ends_with("IEND\xAE\x42\x60\x82");
    if (name == "options.data") return content.ends_with('~');
    return engine::json::decode(content).has_value();
}

void expect_whole_files(const TestDevice& device) {
    for (const auto& [name, content] : device.documents()) EXPECT_TRUE(is_whole(name, content)) << name;
}

/// With `look` at every stage.
void play_to_the_finale(AppRig& game, outings::Look look = [](AppRig&) {}) {
    game.wait_for_scene("menu");
    look(game);
    outings::see_an_ad(game, look);
    outings::get_to_the_hair(game);
    // The same point on the screen leads on from each of the four stages; look sees each one
    // before the tap.
    for (int stage = 0; stage < 4; ++stage) {
        look(game);
        game.tap(engine::Point{285, 525});
        game.wait(2s);
    }
    game.tap("button_photo_11.png");
    game.wait(1s);
    look(game);
    game.exit();
}

struct BadDisk : testing::Test {
    MakerServer server;
    // Shared with the launch made last, so a test can set a failure before the play and read the
    // step count after it. Each new_phone puts a new disk here, so set failures after that call.
    std::shared_ptr<FailingDisk> disk;

    Launch new_phone() {
        Launch launch = outings::small_phone(server).set("rateDialog", "true");
        launch.device.options.disk = disk = std::make_shared<FailingDisk>();
        return launch;
    }

    // The game is built and destroyed inside the check, so an exception on starting or closing
    // counts too. The rig's own failing on logged errors is switched off, since one error is
    // allowed here and is counted instead.
    static void play(const Launch& launch) {
        EXPECT_NO_THROW({
            AppRig game(launch);
            game.fails_on_errors = false;
            play_to_the_finale(game);

            // No play can begin without the catalogue: that is reported, and the next tap tries again.
            const auto& log = game.host.log();
            const bool lacked_catalogue = log.last_error().find("item catalogue") != std::string::npos;
            EXPECT_EQ(log.error_count(), lacked_catalogue ? 1 : 0) << log.last_error();
        });
    }
};

constexpr int shares = 8;

struct BadDiskInTurn : BadDisk, testing::WithParamInterface<int> {};

TEST_P(BadDiskInTurn, WhicheverStepOfAPlayFailsItGoesOnAndEveryFileIsWhole) {
    play(new_phone());
    // A play without failures tells how many disk steps there are to go through.
    const int steps = disk->steps;
    // With more steps than shares, no share is left without a step to fail.
    ASSERT_GT(steps, shares);
    RecordProperty("steps", steps);

    // Share 3 of 8 takes steps 4, 12, 20 and so on; together the shares cover each step from 1 to
    // `steps` once.
    for (int step = 1 + GetParam(); step <= steps; step += shares) {
        SCOPED_TRACE(step);
        const Launch launch = new_phone();
        disk->failing_step = step;
        play(launch);
        // If the play had ended before the failing step, it would have proved nothing.
        EXPECT_GE(disk->steps, step);
        expect_whole_files(launch.device);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, BadDiskInTurn, testing::Range(0, shares));

/// The game's own files, as links to the real ones; but one in every `shares` of its pictures, sounds and
/// fonts, from the share's on, is missing, cut short or empty by turns, as a bad disk would leave it. The
/// pictures by which a play finds its way are spared.
class DamagedResources {
public:
    DamagedResources(int share, int shares) {
        namespace fs = std::filesystem;
        const fs::path real = VELMORA_RESOURCES;
        // Counts only the files that may be damaged: the conditions below stop before index++ for
        // JSON files and landmarks. The order of a directory listing is up to the file system, so
        // a share need not hold the same files on another machine.
        int index = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(real)) {
            const std::string name = fs::relative(entry.path(), real).string();
            const fs::path copy = folder_.path() / name;
            if (entry.is_directory()) {
                // A directory is visited before what is in it, so the copy exists when its files
                // arrive.
                fs::create_directory(copy);
            } else if (!is_read_by_the_player(entry.path()) || is_a_landmark(name) ||
                       index++ % shares != share) {
                fs::create_symlink(entry.path(), copy);
            } else {
                damaged.insert(name);
                const std::string content = host::Disk().read(entry.path()).value_or("");
                const std::size_t kept[] = {0, content.size() / 2, 0};
                // Kind 0 leaves the file out, 1 keeps half and 2 keeps nothing. The index has
                // already moved on by one: in share 2 of 8 the files counted 2, 10 and 18 give 3 /
                // 8 = 0, 11 / 8 = 1 and 19 / 8 = 2.
                if (const int kind = index / shares % 3; kind != 0) {
                    // Written as a new file, not through a link, so the real resource is
                    // untouched.
                    host::Disk().write(copy, std::string_view(content).substr(0, kept[kind]));
                }
            }
        }
    }

    const host::Path& path() const { return folder_.path(); }
    std::set<std::string> damaged;

private:
    static bool is_read_by_the_player(const host::Path& file) {
        return file.extension() != ".json";  // Those are read through the disk that fails in turn.
    }
    static bool is_a_landmark(std::string name) {
        constexpr std::array landmarks{"/button_start", "/girl_1", "/button_makeup_11", "/button_photo_11"};
        // With a slash in front of the bare name, a mark has to match all of it: girl_1.png and
        // girl_1-hd.png are spared, girl_11.png is not.
        name = "/" + host::Path(name).stem().string();
        if (name.ends_with("-hd")) name.resize(name.size() - 3);
        return std::ranges::any_of(landmarks, [&](std::string_view mark) { return name.ends_with(mark); });
    }

    host::TemporaryFolder folder_;
};

struct BadResources : BadDisk, testing::WithParamInterface<int> {};

TEST_P(BadResources, AGameWithoutSomeOfItsPicturesAndSoundsPlaysThroughAndNamesWhatItLacks) {
    const DamagedResources resources(GetParam(), shares);
    ASSERT_FALSE(resources.damaged.empty());
    Launch launch = new_phone();
    launch.device.options.resources = resources.path();

    EXPECT_NO_THROW({
        AppRig game(launch);
        play_to_the_finale(game, outings::draw);  // Pictures are decoded only to be drawn.
        EXPECT_EQ(game.host.log().error_count(), 0) << game.host.log().last_error();
        RecordProperty("damaged", static_cast<int>(resources.damaged.size()));
        RecordProperty("missed", static_cast<int>(game.names(Kind::missing).size()));
        for (const std::string& name : game.names(Kind::missing)) {
            // The check goes one way: a damaged file that the play did not ask for is not
            // reported, but whatever is reported must be damaged.
            EXPECT_TRUE(resources.damaged.contains(name)) << name;
        }
        EXPECT_THAT(game.names(Kind::missing), testing::Not(testing::IsEmpty()));
    });
    expect_whole_files(launch.device);
}

INSTANTIATE_TEST_SUITE_P(Share, BadResources, testing::Range(0, shares));

TEST_F(BadDisk, TheGamePlaysWhenItsDocumentsAreReadOnly) {
    const Launch launch = new_phone();
    play(launch);
    const auto stored = launch.device.documents();
    disk->read_only = true;
    // Plays again on the same device, so there are stored documents to read and to leave
    // unchanged.
    play(launch);
    EXPECT_TRUE(launch.device.documents() == stored);
}

TEST_F(BadDisk, TheGamePlaysWhenTheSystemRefusesEveryWrite) {
    Launch launch = new_phone();
    launch.device.options.documents = "/proc/self/fdinfo";  // Not even root may make a file there.
    // Makes sure the place does refuse a write, or the play would show nothing.
    ASSERT_FALSE(host::Disk().write(launch.device.options.documents / "probe", "x"));
    play(launch);
}

// The system kills a process at the very byte with which a file outgrows the limit.
TEST_F(BadDisk, AProgramKilledInMidSaveLeavesWholeFilesAndStartsAgain) {
    // Limits in bytes: at 0 the first byte written to a file is fatal, while larger limits let the
    // smaller files through and stop a longer one.
    for (const int limit : {0, 20, 60, 150, 400, 1000, 2000, 6000}) {
        SCOPED_TRACE(limit);
        Launch launch = new_phone();
        const host::Path home = launch.device.folder->path();
        // The program is given `home` as its data folder and keeps its documents in velmora below
        // it; the rig must look there to start from what the program left.
        launch.device.options.documents = home / "velmora";
        launch.device.write("session.dat", R"({"first_run":1700000000,"music":false})");
        ASSERT_TRUE(host::Disk().write(home / "script", "wait 20000"));

        // The second "sh" fills $0, so "$@" begins at prlimit. exec puts the program in the
        // shell's place.
        Process program({"env",
                         "XDG_DATA_HOME=" + home.string(),
                         "sh",
                         "-c",
                         R"(exec "$@" >/dev/null 2>&1)",
                         "sh",
                         "prlimit",
                         "--core=0",
                         fmt::format("--fsize={}", limit),
                         VELMORA_PROGRAM,
                         "--script",
                         home / "script",
                         "--target",
                         "play",
                         "--device",
                         "android",
                         "--ca-file",
                         server.ca_file(),
                         "--set",
                         "maker_host=" + server.host()});
        // The signal sent for passing the file size limit, reported the way a shell does. Any
        // other code would mean that the program was not stopped while saving.
        ASSERT_EQ(program.exit_code(), 128 + SIGXFSZ);

        AppRig next(launch);
        expect_whole_files(launch.device);
        EXPECT_THAT(launch.device.read("session.dat"), testing::HasSubstr(R"("first_run":1700000000)"));
        next.wait_for_scene("menu");
        EXPECT_TRUE(outings::see_an_ad(next));
    }
}

}  // namespace
