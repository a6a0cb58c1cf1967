/*
 * Answers the engine's questions about time, memory and permissions. The permissions are read from
 * a file once, at construction; after that the list in memory counts, and each new grant rewrites
 * the whole file, one permission to a line.
 */
#include "host/system/desktop_system.hpp"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <sstream>
#include <tuple>

namespace host {
namespace {

constexpr const char* permissions_file = ".permissions";

}  // namespace

DesktopSystem::DesktopSystem(engine::SystemInfo info, engine::Files& files, std::optional<VirtualTime> time)
    : info_(std::move(info)), files_(files), time_(time) {
    std::istringstream lines(files_.read(engine::document(permissions_file)).value_or(""));
    for (std::string line; std::getline(lines, line);) permissions_.push_back(line);
}

// With a start of 1000, an uptime of 998 ms still reads as 1000 and one of 999.9 ms already as
// 1001.
engine::EpochSeconds DesktopSystem::epoch_seconds() const {
    if (!time_) return std::time(nullptr);
    // Sixty frames may add up to a hair less than a second.
    return time_->start + std::chrono::floor<std::chrono::seconds>(time_->clock->uptime() + 1ms).count();
}

int DesktopSystem::utc_offset() const {
    if (time_) return 0;
    tzset();
    // `timezone` counts seconds west of UTC, so an hour to the east is -3600 there and 3600 here.
    return static_cast<int>(-timezone);
}

std::size_t DesktopSystem::heap_bytes() const {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are in `hblkhd` and not in `uordblks`.
    return heap.uordblks + heap.hblkhd;
}

bool DesktopSystem::is_granted(const std::string& permission) const {
    return std::ranges::count(permissions_, permission) > 0;
}

void DesktopSystem::grant(const std::string& permission) {
    // Otherwise the list and the file would gain a second line for the same permission.
    if (is_granted(permission)) return;
    permissions_.push_back(permission);

    std::string lines;
    for (const std::string& granted : permissions_) lines += granted + '\n';
    std::ignore = files_.write(engine::document(permissions_file), lines);  // It still holds for this run.
}

}  // namespace host
