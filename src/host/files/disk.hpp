#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

using Path = std::filesystem::path;

/// The file system, one step at a time, so that a test can make any step fail. Nothing here throws.
class Disk {
public:
    virtual ~Disk() = default;

    virtual std::optional<std::string> read(const Path& file);

    /// True once all of it is on the disk. A failure may leave a part behind.
    virtual bool write(const Path& file, std::string_view content);

    virtual bool rename(const Path& from, const Path& to);
    virtual bool remove(const Path& file);

    /// With the folders above it.
    virtual bool make_folder(const Path& folder);
};

/// A new, private folder among the system's temporary files, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Empty when the folder could not be made.
    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace host
