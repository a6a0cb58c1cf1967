/*
 * Keeps a version and the time of its saving in one local record, which is read from the file
 * afresh for each question.
 */
#include "promo/more_games/version_file.hpp"

#include "engine/data/json.hpp"
#include "shell/storage/table_files.hpp"
#include "shell/util/time.hpp"

namespace promo {
namespace {

namespace json = engine::json;
using engine::Json;

constexpr int first_version = 0;

}  // namespace

std::string VersionFile::version() {
    if (const Json stored = load("version"); json::is_set(stored)) return json::as_text(stored);
    // Asking can write: the reset also stamps the time, so age() starts anew.
    reset();
    return std::to_string(first_version);
}

void VersionFile::save(const Json& version) {
    Json record{{"last_update", engine_.system.epoch_seconds()}};
    // A null version is left out, but the time is still stamped.
    if (!version.is_null()) record["version"] = version;
    shell::utils::saveTable(engine_.files, record, local_name);
}

void VersionFile::reset() { save(first_version); }

std::chrono::seconds VersionFile::age() const {
    return shell::time_since(json::whole_number(load("last_update")).value_or(0), engine_.system);
}

Json VersionFile::load(const char* key) const {
    return json::field(shell::utils::load_record(engine_.files, local_name), key);
}

}  // namespace promo
