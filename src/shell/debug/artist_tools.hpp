#pragma once

#include <string>

#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "shell/context.hpp"

namespace shell {

/// For developers: what helps to lay a screen out and to take pictures of it.
class ArtistTools {
public:
    enum class Shot { screen = 1, scene = 2, stage = 3 };

    explicit ArtistTools(Context context) : context_(context) {}

    /// An almost invisible band across the top of the screen. Each touch on it saves a picture.
    void screenshotButton(Shot mode = Shot::screen);

    /// Lets a node be dragged, and shows where it is, plus the offset. Only in a debug build.
    bool show_coords(engine::Node& node, std::string id, engine::Point offset = {});

    void show_loading(bool show);

    /// A placeholder where the banner would be, if the settings ask for one.
    void simulateAds(engine::TouchListener listener = {});
    void removeSimulateAds() { ad_.reset(); }

private:
    void take_screenshot(Shot mode);
    void display_coords(const std::string& id, engine::Point at);

    Context context_;
    int shots_ = 0;
    engine::Owned<engine::Node> screenshot_button_;
    engine::Owned<engine::Group> coords_group_;
    engine::Owned<engine::Text> loading_img_;
    engine::Owned<engine::Image> ad_;
};

}  // namespace shell
