/*
 * Maps a directory and a name to a path on the disk, and refuses names that would lead elsewhere.
 * Reads, writes and removals pass through locate first, and the changing ones through
 * locate_writable, which rules out resources. A write goes to a draft that is then renamed over
 * the target, so a failure leaves the old file whole. Drafts left by an earlier run are cleared on
 * construction.
 */
#include "host/files/disk_files.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::Directory;
using engine::File;

constexpr std::string_view draft_prefix = ".velmora-draft-";

// An absolute name would replace the root when joined to it, and a NUL would cut the path short in
// C calls. Any ".." step is refused, even in "a/../b", while "a..b" passes.
bool stays_inside(const std::string& name) {
    const Path path(name);
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const Path& step) { return step == ".."; });
}

}  // namespace

DiskFiles::DiskFiles(Disk& disk, Path resources, Path documents)
    : disk_(disk), resources_(std::move(resources)), documents_(std::move(documents)) {
    remove_abandoned_drafts();
}

bool DiskFiles::exists(const File& file) {
    const auto path = locate(file);
    std::error_code ignored;
    return path && fs::exists(*path, ignored);
}

std::optional<std::string> DiskFiles::read(const File& file, std::size_t longest) {
    const auto path = locate(file);
    if (!path) return std::nullopt;
    std::error_code error;
    // Measuring first avoids loading a file that is too long. An error here is left for the read
    // below to answer.
    if (const auto size = fs::file_size(*path, error); !error && size > longest) return std::nullopt;

    auto content = disk_.read(*path);  // It may have grown in between.
    return content && content->size() <= longest ? std::move(content) : std::nullopt;
}

bool DiskFiles::write(const File& file, std::string_view content) {
    const auto path = locate_writable(file);
    if (!path || !disk_.make_folder(root(file.directory))) return false;

    // The draft lies under the same root as its target, since a rename cannot cross file systems.
    // Just the root is created here: for "a/b" the folder "a" must exist already, or the rename
    // fails and the draft is removed.
    const Path draft = root(file.directory) / fmt::format("{}{}-{}", draft_prefix, getpid(),
                                                          drafts_.fetch_add(1, std::memory_order_relaxed));
    if (disk_.write(draft, content) && disk_.rename(draft, *path)) return true;
    disk_.remove(draft);
    return false;
}

void DiskFiles::remove(const File& file) {
    if (const auto path = locate_writable(file)) disk_.remove(*path);
}

bool DiskFiles::make_folder(const File& folder) {
    const auto path = locate_writable(folder);
    return path && disk_.make_folder(*path);
}

std::optional<Path> DiskFiles::locate(const File& file) {
    if (!stays_inside(file.name) || root(file.directory).empty()) return std::nullopt;
    return root(file.directory) / file.name;
}

const Path& DiskFiles::root(Directory directory) {
    if (directory == Directory::resources) return resources_;
    if (directory == Directory::documents) return documents_;
    // The folder is made on first use, once even if two threads ask together. If that fails its
    // path stays empty, locate answers none, and it is not tried again.
    std::call_once(temporary_made_, [this] { temporary_.emplace(); });
    return temporary_->path();
}

std::optional<Path> DiskFiles::locate_writable(const File& file) {
    return file.directory == Directory::resources ? std::nullopt : locate(file);
}

// A run that is killed in the middle of a write leaves one behind.
void DiskFiles::remove_abandoned_drafts() {
    std::error_code error;
    // If the folder is missing or cannot be read, the iterator equals the end and nothing happens.
    for (fs::directory_iterator entry(documents_, error), end; entry != end; entry.increment(error)) {
        if (entry->path().filename().native().starts_with(draft_prefix)) disk_.remove(entry->path());
    }
}

}  // namespace host
