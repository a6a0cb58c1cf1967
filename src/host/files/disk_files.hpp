#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/ports/files.hpp"
#include "host/files/disk.hpp"

namespace host {

/// The app's directories as folders on the disk. Resources are read-only.
class DiskFiles final : public engine::Files {
public:
    DiskFiles(Disk& disk, Path resources, Path documents);

    using engine::Files::read;

    bool exists(const engine::File& file) override;
    std::optional<std::string> read(const engine::File& file, std::size_t longest) override;
    bool write(const engine::File& file, std::string_view content) override;
    void remove(const engine::File& file) override;
    bool make_folder(const engine::File& folder) override;

    /// None for a name that would lead outside its directory.
    std::optional<Path> locate(const engine::File& file);

private:
    const Path& root(engine::Directory directory);
    std::optional<Path> locate_writable(const engine::File& file);
    void remove_abandoned_drafts();

    Disk& disk_;
    Path resources_;
    Path documents_;
    std::once_flag temporary_made_;
    std::optional<TemporaryFolder> temporary_;
    std::atomic<unsigned> drafts_ = 0;  // So that writes on two threads have a draft each.
};

}  // namespace host
