/*
 * Sets up a test bench in which the provider fetches a creative, its template and a picture from
 * canned HTTP answers. `serve` registers those answers from the JSON members, `load` starts the
 * provider and requests an ad, and `show_ad` runs both before showing it. Changes to `creative` or
 * `layout` must come before `serve`, which turns the JSON into text at that moment. The recorders
 * collect what is reported through the engine's events.
 */
#pragma once

#include <string>
#include <vector>

#include "ads/ads_utils.hpp"
#include "ads/house/house_provider.hpp"
#include "engine/data/json.hpp"
#include "support/shell/services_rig.hpp"

namespace support {

/// The house-ad provider, not yet started, against a server that has one creative with one picture.
class HouseRig : public ServicesRig {
public:
    explicit HouseRig(const Launch& launch = {}) : ServicesRig(launch) {}
    // A member-wise copy would leave `creative` referring to the `answer` of the rig it was copied
    // from.
    HouseRig(const HouseRig&) = delete;
    HouseRig& operator=(const HouseRig&) = delete;
    // A destructor's body runs before the members are destroyed, so the engine shuts down while
    // the provider and the recorders still exist.
    ~HouseRig() { engine.shut_down(); }

    ads::AdsUtils lib_ads_utils{context, analytics};
    ads::house::HouseProvider provider{{context, back_key, parental_gate}, lib_ads_utils};
    ads::Hook hook{.p = "tandrel", .pid = "15"};

    Recorder<ads::house::TandrelAdsEvent> steps{engine.events};
    Recorder<ads::interstitial_event> ad_events{engine.events};

    engine::Json answer = engine::Json::parse(R"({"success": true, "request_id": 77, "assets": {
        "template": "plain.json", "tpl_version": 3, "sku": "com.tandrel.whale",
        "url": "https://store.invalid/whale", "url_view": "https://pixel.invalid/seen",
        "assets": {"button": "png.invalid/mypng/button.png"}}})");
    engine::Json& creative = answer["assets"];
    engine::Json layout = engine::Json::parse(R"({"items": {
        "button": {"asset": "button", "w": 100, "h": 50, "touch_id": "action"},
        "close": {"type": "rect", "w": 40, "h": 40, "y": -200, "touch_id": "close"}}})");

    static constexpr engine::Point close_button{160, 40};

    /// Answers given after this one take precedence.
    void serve() {
        http.answer("tandrel_xp.php", answer.dump());
        // The version 3 given here equals `tpl_version` in `answer`, so a change to one has to
        // consider the other.
        http.answer("&tpl=",
                    engine::Json{{"success", 1}, {"template", {{"version", 3}, {"layout", layout}}}}.dump());
        http.answer_with_picture("png.invalid");
    }

    /// Leaves only this load's requests in `http.requested`.
    void load() {
        provider.init({.pid = hook.pid});
        // Drops whatever `init` has requested up to this point.
        http.requested.clear();
        provider.load_interstitial(hook);
        wait(200ms);
    }

    void show_ad() {
        serve();
        load();
        provider.show_interstitial(hook);
    }

    std::vector<std::string> statuses() const {
        std::vector<std::string> all;
        for (const auto& step : steps.events) all.emplace_back(to_text(step.status));
        return all;
    }
};

}  // namespace support
