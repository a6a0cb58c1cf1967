#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class Directory { resources, documents, temporary };

/// A relative path in one of the app's directories. A bare name stands for a resource.
struct File {
    File() = default;
    File(std::string path, Directory in = Directory::resources) : name(std::move(path)), directory(in) {}
    File(const char* path) : name(path) {}

    std::string name;
    Directory directory = Directory::resources;

    friend bool operator==(const File&, const File&) = default;
};

inline File document(std::string name) { return {std::move(name), Directory::documents}; }

/// A name that would lead outside its directory fails in every operation. Any thread may call them: a
/// download is stored where it is read.
class Files {
public:
    virtual ~Files() = default;

    static constexpr std::size_t any_length = std::numeric_limits<std::size_t>::max();

    virtual bool exists(const File& file) = 0;

    /// Nothing, too, for a file longer than `longest` bytes, which is then not read at all.
    virtual std::optional<std::string> read(const File& file, std::size_t longest) = 0;
    std::optional<std::string> read(const File& file) { return read(file, any_length); }

    /// All or nothing: after a failure the old file is intact. The file's folder must exist.
    [[nodiscard]] virtual bool write(const File& file, std::string_view content) = 0;

    virtual void remove(const File& file) = 0;

    /// True when the folder exists afterwards.
    [[nodiscard]] virtual bool make_folder(const File& folder) = 0;
};

}  // namespace engine
