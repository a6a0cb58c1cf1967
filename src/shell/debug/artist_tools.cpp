/*
 * Puts developer aids on the stage: draggable nodes with a coordinate readout, a screenshot band,
 * a loading text and a placeholder banner. Each aid is held in an owning member, so making it
 * again replaces the old one instead of stacking a second. Dragging is one shared touch listener;
 * `show_coords` hangs the readout on it, and the readout itself can be dragged by the same means.
 */
#include "shell/debug/artist_tools.hpp"

#include <fmt/core.h>

#include "engine/display/rectangle.hpp"
#include "shell/ui/layout.hpp"

namespace shell {
namespace {

using engine::Point;
using engine::Touch;

/// A listener that lets its node follow the finger, and tells of every step.
engine::TouchListener dragging(std::function<void(const Touch&)> on_step = {}) {
    // The grip is the finger's distance from the node's position, kept from one touch event to the
    // next. With the node at 100 and the finger down at 130 it is 30, so a move to 150 puts the
    // node at 120 and it doesn't jump to the finger.
    return [on_step = std::move(on_step), grip = Point{}](const Touch& touch) mutable {
        engine::Node& node = *touch.target;
        // Positions count in the parent's coordinates, so the screen point is mapped back through
        // the parent. Where that gives no point, the screen point serves as it is.
        const Point finger = node.parent()->to_screen().source_of(touch.at).value_or(touch.at);
        if (touch.began()) {
            node.take_focus();
            grip = finger - node.position();
        }
        // A touch that didn't begin on this node finds it without focus, and is left for others to
        // handle.
        if (!node.has_focus()) return false;

        if (touch.moved()) node.set_position(finger - grip);
        if (touch.is_over()) node.release_focus();
        // Runs after the move, so the callback reads the node's new position.
        if (on_step) on_step(touch);
        return true;
    };
}

Point top_centre(const engine::Rect& area) { return {area.centre().x, area.top}; }

}  // namespace

void ArtistTools::screenshotButton(Shot mode) {
    const engine::Rect screen = Layout(context_).visible();
    auto& band = context_.engine.stage().add_at<engine::Rectangle>(top_centre(screen),
                                                                   engine::Size{screen.width(), 50});
    band.anchor = engine::anchors::top;
    band.alpha = 0.01F;
    band.on_touch([this, mode](const Touch& touch) {
        // Only the start of a touch takes a picture, but every phase counts as handled.
        if (touch.began()) take_screenshot(mode);
        return true;
    });
    screenshot_button_ = own(band);
}

bool ArtistTools::show_coords(engine::Node& node, std::string id, Point offset) {
    if (!context_.settings.debug) return false;

    node.on_touch(dragging([this, id = std::move(id), offset](const Touch& touch) {
        const Point at = touch.target->position() + offset;
        display_coords(id, at);
        // The readout follows every step; the log gets only the place where the drag ended.
        if (touch.is_over()) context_.engine.log.print(fmt::format("coords: x = {}, y = {}", at.x, at.y));
    }));
    return true;
}

void ArtistTools::show_loading(bool show) {
    loading_img_.reset();
    if (!show) return;
    loading_img_ = own(context_.engine.stage().add_at<engine::Text>(
        context_.engine.screen().centre(), "Loading...", engine::TextStyle{"FredokaOne-Regular", 22}));
}

void ArtistTools::simulateAds(engine::TouchListener listener) {
    // Comes before the settings are checked, so an old placeholder goes even when no new one is
    // due.
    removeSimulateAds();
    if (!context_.settings.simulateAds || !context_.settings.ads_on()) return;

    ad_ = own(context_.engine.stage().add_at<engine::Image>(
        top_centre(Layout(context_).visible()), "tandrel_banner-vertical.png", engine::Size{360, 50}));
    ad_->anchor = engine::anchors::top;
    ad_->on_touch(std::move(listener));
}

void ArtistTools::take_screenshot(Shot mode) {
    engine::Engine& engine = context_.engine;
    // Numbers start at 1 for each `ArtistTools`, so a new object uses the same file names again.
    const engine::File file = engine::document(fmt::format("shots_android_{}.jpg", ++shots_));
    engine.log.print("taking screenshot: " + file.name);

    // A capture reaches as far as what is drawn, so a picture of the whole screen needs something that big.
    engine::Owned<engine::Rectangle> frame;
    // The frame is owned by this function and has to last until the capture below is done.
    if (mode == Shot::screen) {
        frame = own(engine.stage().add_at<engine::Rectangle>(
            engine.screen().centre(), engine.screen().visible.size(), engine::transparent));
    }
    // `screen` and `stage` both capture the stage and differ only in the frame. `scene` takes the
    // current view, which may be null.
    const engine::Node* const subject = mode == Shot::scene ? engine.scenes.current_view() : &engine.stage();
    if (subject == nullptr || !engine.display.capture(*subject, file))
        engine.log.print("could not save " + file.name);
}

void ArtistTools::display_coords(const std::string& id, Point at) {
    constexpr float line_pitch = 10;
    // Made once and then only refilled, so the readout stays where the developer dragged it.
    if (!coords_group_) {
        coords_group_ = own(context_.engine.stage().add_at<engine::Group>(context_.engine.screen().centre()));
        coords_group_->on_touch(dragging());
    }

    coords_group_->clear();
    coords_group_->to_front();
    for (float y = 0;
         const std::string& line : {"id: " + id, fmt::format("x: {}", at.x), fmt::format("y: {}", at.y)}) {
        auto& text =
            coords_group_->add_at<engine::Text>({0, y}, line, engine::TextStyle{engine::system_font_bold, 8});
        text.anchor = engine::anchors::top_left;
        text.fill = {1, 0, 0};
        y += line_pitch;
    }
}

}  // namespace shell
