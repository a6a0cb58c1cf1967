/*
 * Builds the placeholder ad units that a developer panel starts with, one hook per ad type plus a
 * second pair under the name "2". The init ids are then taken from those hooks, so that both
 * agree.
 */
#include "ads/networks/frame/test_settings.hpp"

#include <fmt/core.h>

namespace ads {

TestRecord lib_ads_settings_test(shell::Target target, std::string_view key) {
    const auto hook = [&](UnitType type, std::string_view unit) {
        // Target, key and unit make the stem: "play", "vungle" and "video" give
        // "play-vungle-video-", and the pid adds "pid".
        const std::string stem = fmt::format("{}-{}-{}-", to_text(target), key, unit);
        return Hook{
            .p = std::string(key), .pid = stem + "pid", .sid = stem + "sid", .tid = stem + "tid", .ty = type};
    };
    TestRecord record{
        .interstitial_params = hook(UnitType::interstitial, "interstitial"),
        .video_params = hook(UnitType::interstitial_video, "video"),
        .rewarded_video_params = hook(UnitType::rewarded_video, "rewarded"),
        .banner_params = hook(UnitType::banner, "banner"),
        .instances = {{"2", hook(UnitType::interstitial, "interstitial2"),
                       hook(UnitType::rewarded_video, "rewarded2")}},
    };

    // Filled in last, because `init_params` is declared before the hooks it reads. The sids can be
    // dereferenced since `hook` sets one each time; `sids` lists the interstitial's and the
    // rewarded video's, in that order.
    const Hook& first = record.interstitial_params;
    record.init_params = {.pid = first.pid,
                          .sid = first.sid,
                          .tid = first.tid,
                          .sids = {*first.sid, *record.rewarded_video_params.sid}};
    return record;
}

}  // namespace ads
