/*
 * Reads and writes a girl's starting hairstyle as a JSON array with one object per lock, matched
 * by position.
 */
#include "scenes/game/hair/strand_presets.hpp"

#include "engine/data/json.hpp"
#include "shell/storage/table_files.hpp"

namespace scenes {
namespace {

std::string file_of(Girl girl) { return "hair_def_" + std::to_string(girl_number(girl)) + ".json"; }

void read_number(const engine::Json& entry, std::string_view key, float& value) {
    // `value` comes in holding its default, which stays when the key is missing or not a number.
    value = static_cast<float>(engine::json::number(engine::json::field(entry, key)).value_or(value));
}

}  // namespace

std::vector<StrandPreset> read_strand_presets(engine::Files& files, Girl girl) {
    const auto entries = shell::loadsave_table::loadTable(files, file_of(girl));
    // No table or no array means no presets, and the locks then hang at their defaults.
    if (!entries || !entries->is_array()) return {};

    std::vector<StrandPreset> presets;
    for (const engine::Json& entry : *entries) {
        // Every entry gets a preset, even one without readable numbers, so that those after it
        // keep their place.
        StrandPreset& preset = presets.emplace_back();
        read_number(entry, "rotation", preset.rotation);
        read_number(entry, "yScale", preset.yScale);
    }
    return presets;
}

bool write_strand_presets(engine::Files& files, Girl girl, const std::vector<StrandPreset>& presets) {
    auto entries = engine::Json::array();
    for (const auto& [rotation, yScale] : presets)
        entries.push_back({{"rotation", rotation}, {"yScale", yScale}});
    return shell::loadsave_table::saveTable(files, entries, file_of(girl));
}

}  // namespace scenes
