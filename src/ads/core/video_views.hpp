#pragma once

#include <optional>
#include <string_view>

#include "ads/core/core_log.hpp"
#include "ads/core/data_file.hpp"
#include "ads/hook.hpp"

namespace ads {

/// When rewarded videos were shown at each hook name, to hold them to their daily and hourly caps.
class VideoViews {
public:
    VideoViews(shell::Context context, DataFile& data) : context_(context), data_(data) {}

    void record(std::string_view hook_name);

    /// Why the hook's caps allow no video at that name now, if they don't. Forgets views older than a day.
    std::optional<std::string_view> refusal(const Hook& hook, std::string_view hook_name);

private:
    shell::Context context_;
    DataFile& data_;
};

}  // namespace ads
