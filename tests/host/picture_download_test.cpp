/*
 * Fetches one whole and one cut-off picture from a local server and checks, through a disk that
 * notes its writers, that just the whole one is written, and not by the main thread.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "canvas.hpp"
#include "support/server/loopback_server.hpp"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::Not;

/// Notes the thread of each write.
struct WatchedDisk final : host::Disk {
    std::mutex mutex;
    std::vector<std::thread::id> writers;

    bool write(const host::Path& file, std::string_view content) override {
        {
            // Writes come from another thread than the test's, so the list needs the lock; the
            // inner block releases it before the slow write.
            const std::scoped_lock lock(mutex);
            writers.push_back(std::this_thread::get_id());
        }
        return Disk::write(file, content);
    }
};

// A sync to the disk can take a frame's time and more.
TEST(PictureDownloads, AreCheckedAndStoredAwayFromTheMainLoop) {
    LoopbackServer server;
    const std::string picture = support::picture(4, 4, plain(0xFF0000FF));
    server.serve("/a.png", {.body = picture, .content_type = "image/png"});
    // Lacks its last byte, so it is no whole picture and is answered with "-".
    server.serve("/b.png", {.body = picture.substr(0, picture.size() - 1), .content_type = "image/png"});
    const auto disk = std::make_shared<WatchedDisk>();
    TestDevice device;
    device.options.http.ca_file = server.ca_file();
    device.options.disk = disk;
    HostRig rig(device);

    std::string stored;
    const auto note = [&](const char* name) {
        return [&stored, name](const engine::Response&, bool is_stored) { stored += is_stored ? name : "-"; };
    };
    const auto a =
        rig.engine.network.download_picture(server.url("/a.png"), engine::document("a.png"), note("a"));
    const auto b =
        rig.engine.network.download_picture(server.url("/b.png"), engine::document("b.png"), note("b"));
    rig.frame();

    EXPECT_EQ(stored, "a-");
    EXPECT_THAT(device.documents(), ElementsAre(testing::Pair("a.png", picture)));
    const std::scoped_lock lock(disk->mutex);
    // One entry means one write: the cut-off picture did not reach the disk.
    EXPECT_THAT(disk->writers, ElementsAre(Not(std::this_thread::get_id())));
}

}  // namespace
