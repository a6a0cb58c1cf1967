/*
 * Encodes JSON values into named files and decodes them again, with both load functions built on
 * `utils::loadTable`. The size limit binds documents in both directions, while resources are read
 * and written at whatever length they have.
 */
#include "shell/storage/table_files.hpp"

#include <stdexcept>

#include "engine/data/json.hpp"

namespace shell {

using engine::Directory;
using engine::Files;
using engine::Json;

bool utils::fileExists(Files& files, const std::string& name, Directory directory) {
    if (name.empty()) throw std::invalid_argument("fileName is missing");
    return files.exists({name, directory});
}

bool utils::saveTable(Files& files, const Json& value, const std::string& name) {
    const std::string text = engine::json::encode(value);
    // The size is checked before the write, so an oversized value leaves the earlier file
    // untouched. A text of exactly 1048576 bytes still passes.
    return text.size() <= longest_document && files.write(engine::document(name), text);
}

std::optional<Json> utils::loadTable(Files& files, const std::string& name, Directory directory) {
    // The resources are the app's own, and some are long.
    const auto text = files.read({name, directory},
                                 directory == Directory::resources ? Files::any_length : longest_document);
    return text ? engine::json::decode(*text) : std::nullopt;
}

Json utils::load_record(Files& files, const std::string& name) {
    auto table = loadTable(files, name);
    // A decoded array or number gives way to an empty object too, so callers can look up fields
    // without checking the type.
    return table && table->is_object() ? std::move(*table) : Json::object();
}

bool loadsave_table::saveTable(Files& files, const Json& value, const std::string& name) {
    return files.write({name, Directory::resources}, engine::json::encode(value));
}

std::optional<Json> loadsave_table::loadTable(Files& files, const std::string& name) {
    return utils::loadTable(files, name, Directory::resources);
}

}  // namespace shell
