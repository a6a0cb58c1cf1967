/*
 * Keeps the rate dialog's choice and time as two numbers in a record file. Nothing is cached: each
 * call reads the file again, and `setRateDialog` changes its two keys in what it read, so other
 * entries survive.
 */
#include "shell/storage/rate_store.hpp"

#include <algorithm>

#include "shell/storage/record_file.hpp"
#include "shell/storage/table_files.hpp"

namespace shell {
namespace {

using load_save::Record;

constexpr const char* file_name = "options.data";
constexpr const char* choice_key = "rate_dialog_choice";
constexpr const char* time_key = "rate_dialog_first_show_date";

constexpr double latest_time = 1e13;  // The file keeps 14 digits.

// A missing file and an unreadable one both count as an empty record. Checking first avoids the
// log line that `Load` prints for a missing file.
Record stored(engine::Engine& engine) {
    if (!utils::fileExists(engine.files, file_name)) return {};
    return load_save::Load(engine, file_name).value_or(Record{});
}

}  // namespace

void RateStore::create() {
    const Record record = stored(engine_);
    if (load_save::number(record, choice_key) && load_save::number(record, time_key)) return;
    // Good values are kept and `getRateDialog` fills the gaps, so an empty record is written as
    // `ask_when_due` with the current time.
    const auto [choice, time] = getRateDialog();
    setRateDialog(choice, time);
}

void RateStore::setRateDialog(Choice choice, engine::EpochSeconds time) {
    Record record = stored(engine_);
    record[choice_key] = static_cast<double>(choice);
    record[time_key] = static_cast<double>(time);
    load_save::Save(engine_, record, file_name);
}

RateStore::State RateStore::getRateDialog() const {
    const Record record = stored(engine_);
    // Only the choice to rate stops the asking: any other value, which no run wrote, would stop it for good.
    const bool may_ask = load_save::number(record, choice_key) != static_cast<double>(Choice::rated);
    const std::optional<double> time = load_save::number(record, time_key);
    // A stored -5 becomes 0; a missing time becomes now.
    return {may_ask ? Choice::ask_when_due : Choice::rated,
            time ? static_cast<engine::EpochSeconds>(std::clamp(*time, 0.0, latest_time))
                 : engine_.system.epoch_seconds()};
}

}  // namespace shell
