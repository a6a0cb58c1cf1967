#pragma once

#include <atomic>

#include "host/files/disk.hpp"

namespace support {

/// The real disk, but for one step that fails. A write that fails leaves half of its content, as on a full
/// disk. Steps may come from any thread.
class FailingDisk final : public host::Disk {
public:
    std::atomic<int> failing_step = 0;  ///< From 1; 0 for none.
    std::atomic<bool> read_only = false;
    std::atomic<int> steps = 0;  ///< Asked for so far.

    std::optional<std::string> read(const host::Path& file) override {
        return ++steps == failing_step ? std::nullopt : Disk::read(file);
    }
    bool write(const host::Path& file, std::string_view content) override {
        if (may_change()) return Disk::write(file, content);
        if (!read_only) Disk::write(file, content.substr(0, content.size() / 2));
        return false;
    }
    bool rename(const host::Path& from, const host::Path& to) override {
        return may_change() && Disk::rename(from, to);
    }
    bool remove(const host::Path& file) override { return may_change() && Disk::remove(file); }
    bool make_folder(const host::Path& folder) override { return may_change() && Disk::make_folder(folder); }

private:
    bool may_change() { return ++steps != failing_step && !read_only; }
};

}  // namespace support
