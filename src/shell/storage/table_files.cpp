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
    return files.write(engine::document(name), engine::json::encode(value));
}

std::optional<Json> utils::loadTable(Files& files, const std::string& name, Directory directory) {
    const auto text = files.read({name, directory});
    return text ? engine::json::decode(*text) : std::nullopt;
}

std::optional<Json> utils::load_short_table(Files& files, const std::string& name, std::size_t longest) {
    const auto text = files.read(engine::document(name));
    return text && text->size() <= longest ? engine::json::decode(*text) : std::nullopt;
}

Json utils::load_record(Files& files, const std::string& name) {
    auto table = loadTable(files, name);
    return table && table->is_object() ? std::move(*table) : Json::object();
}

bool loadsave_table::saveTable(Files& files, const Json& value, const std::string& name) {
    return files.write({name, Directory::resources}, engine::json::encode(value));
}

std::optional<Json> loadsave_table::loadTable(Files& files, const std::string& name) {
    return utils::loadTable(files, name, Directory::resources);
}

}  // namespace shell
