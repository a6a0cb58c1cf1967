/*
 * Carries out single file steps through the C library, POSIX and std::filesystem, reporting
 * failure as false or nullopt, and ties a temporary folder's life to an object.
 */
#include "host/files/disk.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "host/unique.hpp"

namespace host {
namespace {

namespace fs = std::filesystem;

using Stream = Unique<std::FILE, std::fclose>;

}  // namespace

std::optional<std::string> Disk::read(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);  // Fails for all but a regular file.
    if (error) return std::nullopt;

    const Stream stream(std::fopen(file.c_str(), "rbe"));
    std::string content(size, '\0');
    // A file that shrank since it was measured gives a short read and so nothing, rather than a
    // tail of zeros. An empty file gives an empty string.
    if (!stream || std::fread(content.data(), 1, size, stream.get()) != size) return std::nullopt;
    return content;
}

bool Disk::write(const Path& file, std::string_view content) {
    const Stream stream(std::fopen(file.c_str(), "wbe"));
    // Written as one item, empty content would count as 0 and look like a failure, hence its own
    // test. The flush must come before fsync, which cannot see what is still in the stream's
    // buffer.
    return stream && (content.empty() || std::fwrite(content.data(), content.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

bool Disk::rename(const Path& from, const Path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool Disk::remove(const Path& file) { return unlink(file.c_str()) == 0; }

bool Disk::make_folder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // This check alone decides, so a folder that was there already is a success.
    return fs::is_directory(folder, error);
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string name = fs::temp_directory_path(error) / "velmora-XXXXXX";
    // The X's are overwritten in place, so name then holds the real path.
    if (!error && mkdtemp(name.data()) != nullptr) path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

}  // namespace host
