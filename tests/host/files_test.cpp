/*
 * Checks the host's file store on a real folder, with disks that fail or die at a chosen step. A
 * write must either replace the whole file or leave the old one, without remnants beside it, also
 * when two threads write or the run is killed. Names must stay within their directory, resources
 * cannot be changed, and temporary files vanish with the store that made them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

#include "support/host/failing_disk.hpp"
#include "support/host/host_rig.hpp"

namespace {

using engine::Directory;
using engine::document;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The store works through the disk and folder declared before it, so they must outlive it; keep
// this order.
struct Files : testing::Test {
    TestDevice device;
    FailingDisk disk;
    host::DiskFiles files{disk, device.folder->path() / "resources", device.options.documents};
};

TEST_F(Files, WhicheverStepOfAWriteFailsTheOldFileStaysAndNothingElse) {
    ASSERT_TRUE(files.write(document("a"), "old"));
    // The count after one successful write tells the loop how many steps there are to break.
    const int steps_of_a_write = disk.steps;

    for (int step = 1; step <= steps_of_a_write; ++step) {
        // Counted from the steps taken so far, because each failed attempt has moved the count on
        // as well.
        disk.failing_step = disk.steps + step;
        EXPECT_FALSE(files.write(document("a"), "the new content")) << step;
        // Compares the complete listing, so a temporary file left behind would fail here too.
        EXPECT_THAT(device.documents(), ElementsAre(Pair("a", "old"))) << step;
    }
    // The failing step now lies in the past. Writing nothing must leave an empty file, not remove
    // it.
    EXPECT_TRUE(files.write(document("a"), ""));
    EXPECT_THAT(device.documents(), ElementsAre(Pair("a", "")));
}

TEST_F(Files, OneLongerThanTheReaderTakesIsNotReadAtAll) {
    device.write("a", "abcd");
    EXPECT_EQ(files.read(document("a"), 4), "abcd");
    const int steps = disk.steps;
    EXPECT_FALSE(files.read(document("a"), 3));
    // An unchanged count shows that the refusal came before any counted step of reading.
    EXPECT_EQ(disk.steps, steps);
}

TEST_F(Files, WritesOnTwoThreadsAtOnceLandWhole) {
    constexpr int writes_each = 40;
    // The threads use different names in one folder through the same store, so whatever it shares
    // between writes is put to the test. A failure does not end the loop, but it stays in the
    // result.
    const auto write_all = [this](char letter) {
        bool written = true;
        for (int i = 0; i < writes_each; ++i)
            written &= files.write(document(fmt::format("{}{}", letter, i)), std::string(4096, letter));
        return written;
    };
    std::future<bool> other = std::async(std::launch::async, write_all, 'b');
    EXPECT_TRUE(write_all('a'));
    EXPECT_TRUE(other.get());

    const auto documents = device.documents();
    EXPECT_EQ(documents.size(), 2U * writes_each);
    for (const auto& [name, content] : documents) EXPECT_EQ(content, std::string(4096, name.front())) << name;
}

// On Linux, this device answers writes with the error of a full disk, which may surface only when
// buffered bytes are flushed.
TEST_F(Files, AFullDiskIsNoticed) { EXPECT_FALSE(host::Disk().write("/dev/full", "x")); }

TEST_F(Files, WhatAKilledRunLeftHalfWrittenGoesAtTheNextStart) {
    struct Killed {};
    struct DyingDisk : host::Disk {
        // Throws after the new content is written and before it takes the old name, which leaves
        // the disk as a killed process would.
        bool rename(const host::Path&, const host::Path&) override { throw Killed{}; }
    } dying;
    device.write("a", "old");
    EXPECT_THROW(
        std::ignore = host::DiskFiles(dying, {}, device.options.documents).write(document("a"), "new"),
        Killed);

    // Constructing the store is what clears the remnant away.
    const host::DiskFiles next_run(disk, {}, device.options.documents);
    EXPECT_THAT(device.documents(), ElementsAre(Pair("a", "old")));
}

TEST_F(Files, NoNameLeadsOutsideItsDirectory) {
    device.write("sub/kept", "");
    // The target really exists, so the refusals below cannot come from a missing file.
    device.write("../outside", "untouched");
    const std::string absolute = device.folder->path() / "outside";

    // The name with a zero byte has five characters, but a system call taking a C string would see
    // just the two dots.
    for (const std::string& name : {std::string("../outside"), std::string("sub/../../outside"), absolute,
                                    std::string("..\0/x", 5), std::string(".."), std::string()}) {
        EXPECT_FALSE(files.exists(document(name))) << name;
        EXPECT_FALSE(files.read(document(name))) << name;
        EXPECT_FALSE(files.write(document(name), "overwritten")) << name;
        EXPECT_FALSE(files.make_folder(document(name))) << name;
        // Gives no result; the last check shows that it did nothing.
        files.remove(document(name));
    }
    EXPECT_EQ(device.read("../outside"), "untouched");
}

TEST_F(Files, FoldersMustBeMadeAndResourcesAreReadOnly) {
    // Fails for want of the folder, not for the dots: inside a name they are allowed, as the same
    // write shows below.
    EXPECT_FALSE(files.write(document("cache/a..b"), "x"));
    ASSERT_TRUE(files.make_folder(document("cache/")));
    EXPECT_TRUE(files.write(document("cache/a..b"), "x"));
    EXPECT_FALSE(files.read(document("cache")));
    files.remove(document("cache/a..b"));
    EXPECT_THAT(device.documents(), IsEmpty());

    device.write("../resources/a", "art");
    EXPECT_FALSE(files.write("a", "scribble"));
    files.remove("a");
    EXPECT_EQ(files.read("a"), "art");
}

TEST_F(Files, TemporaryOnesGoWithTheRun) {
    auto run = std::make_unique<host::DiskFiles>(disk, "", "");
    ASSERT_TRUE(run->write({"a", Directory::temporary}, "x"));
    // Asked for while the store lives, since the folder is expected to go with it.
    const host::Path path = run->locate({"a", Directory::temporary}).value();
    run.reset();
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

}  // namespace
