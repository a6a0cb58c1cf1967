#pragma once

#include "promo/promo_rig.hpp"

namespace promo {

inline constexpr const char* data_file = "crosspromo_icon.json";
inline constexpr const char* stamp_file = "crosspromo_icon_local.json";

/// The app "a" has the pictures "a_icon.png", "a_tall.png" and "a_wide.png".
inline Json entry(const std::string& app, int position) {
    const auto image = [&](const char* kind, int width, int height) {
        const std::string stem = "https://cdn.test/" + app + kind;
        return Json{
            {"image", stem + ".png"}, {"image_hd", stem + "-hd.png"}, {"width", width}, {"height", height}};
    };
    return {{"app_sku", app},
            {"position", position},
            {"app_name", "App " + app},
            {"app_url", "https://store.test/" + app},
            {"view_url", "https://views.test/" + app},
            {"icon", image("_icon", 40, 30)},
            {"image_portrait", image("_tall", 360, 704)},
            {"image_landscape", image("_wide", 704, 480)}};
}

/// An entry for each letter, in that order.
inline Json promotion_of(std::string_view apps) {
    Json entries = Json::array();
    for (const char app : apps) entries.push_back(entry({app}, static_cast<int>(entries.size()) + 1));
    return {{"assets_data", entries}, {"control_data", {{"campaign", 1}}}};
}

class IconRig : public PromoRig {
public:
    explicit IconRig(const Launch& launch = {}) : PromoRig(launch) {
        settings.show_crosspromo_icon = true;
        http.answer_with_picture("cdn.test");
    }

    void serve(const Json& answer) { http.answer("tandrel_igxp.php", answer.dump()); }

    /// Leaves the data and its pictures on the device, as an earlier run would have.
    void store(const Json& data, engine::EpochSeconds last_update = today) {
        files.documents[data_file] = data.dump();
        files.documents[stamp_file] = Json{{"last_update", last_update}}.dump();
        for (const Json& each : data["assets_data"]) {
            for (const char* kind : {"_icon-hd.png", "_tall-hd.png", "_wide-hd.png"}) {
                store_picture(each["app_sku"].get<std::string>() + kind);
            }
        }
    }

    shell::ManagedObject& make_button() {
        auto& button = lib_crosspromo_icon.new_crosspromo_button(engine.stage(), {.icon_scale = 1.5F});
        button.set_position({280, 0});
        return button;
    }

    /// The apps of which a picture of that kind is on screen.
    std::string apps_showing(std::string_view kind) const {
        std::string apps;
        for (const engine::Sighting& seen : survey(engine.display)) {
            if (seen.name.substr(1) == kind) apps += seen.name.front();
        }
        return apps;
    }
    std::string icon() const { return apps_showing("_icon.png"); }

    /// The apps of which a picture of that kind has been decoded, in that order.
    std::string decoded(std::string_view kind) const {
        std::string apps;
        for (const std::string& name : graphics.decoded) {
            if (name.substr(1) == kind) apps += name.front();
        }
        return apps;
    }
};

}  // namespace promo
