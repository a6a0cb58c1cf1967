/*
 * Builds a fake ad in the middle of the screen and plays it until it ends. An interstitial gets
 * ten still shapes and waits to be closed; the other types run a countdown and throw out bursts of
 * growing shapes. The close button, the countdown and a debug event all finish in `end`, which
 * tells the listener and destroys the ad. Shapes are kept as named items, and the delayed steps
 * find them by name.
 */
#include "ads/simulated/simulated_ad.hpp"

#include <cctype>
#include <numbers>

#include "ads/ad_events.hpp"
#include "engine/display/rectangle.hpp"
#include "shell/ui/layout.hpp"

namespace ads {
namespace {

using engine::Milliseconds;

constexpr float margin = 20;
constexpr float heading_height = 50;
constexpr int shapes_at_once = 10;
// Twenty bursts a second, so 200 new shapes a second at ten shapes a burst.
constexpr Milliseconds burst_period = 50ms;

// Underscores become spaces and letters capitals: "rewarded_video" gives "REWARDED VIDEO".
std::string title_of(UnitType type) {
    std::string title(to_text(type));
    for (char& c : title) c = c == '_' ? ' ' : static_cast<char>(std::toupper(c));
    return title;
}

// The casts cut the bounds towards zero, so -110.5 becomes -110.
float whole_between(engine::Random& random, float low, float high) {
    return static_cast<float>(random.between(static_cast<int>(low), static_cast<int>(high)));
}

}  // namespace

engine::Colour random_colour(engine::Random& random) {
    return {random.real(0, 1), random.real(0, 1), random.real(0, 1)};
}

SimulatedAd::SimulatedAd(engine::Group& parent, shell::Context context, shell::BackKey& back_key,
                         UnitType type, const std::string& provider, Listener on_end)
    : ManagedObject(parent, context),
      back_key_(back_key),
      on_end_(std::move(on_end)),
      area_(engine::Rect::around({}, shell::Layout(context).visible().size())) {
    // Held until `on_destroy` clears it, so the back key stays blocked while the ad is up.
    back_key_.KEY_EVENT_BLOCKED = true;
    // With the ad at the centre, `area_` can be measured around its origin: a visible width of 320
    // runs from -160 to 160.
    set_position(context.engine.screen().centre());
    add_item("background", add<engine::Rectangle>(area_.size(), random_colour(context.engine.random)))
        .on_touch(engine::swallow_touch);
    add_layer("content");

    // The safe inset pushes the title below a notch. With a top of -240 and an inset of 40 the
    // title sits at -180, and the provider 20 lower.
    const float title_y = area_.top + margin + context.engine.screen().safe_insets.top;
    add_text("title", title_of(type), 20, {0, title_y});
    if (!provider.empty()) add_text("provider", "<= " + provider + " =>", 14, {0, title_y + margin});
    add_text("close", "X", 16, {area_.right - margin, area_.top + margin})
        .on_touch([this](const auto& touch) {
            // Closing by hand counts as not watched to the end, whatever the type.
            if (touch.began()) end(false);
            return true;
        });

    if (type == UnitType::interstitial) {
        for (int i = 0; i < shapes_at_once; ++i) add_shape(next_figure());
    } else {
        start_countdown();
        start_moving_content();
    }
    // The sender of the debug event chooses the outcome, so both can be tried without waiting.
    listen<debug_close_creative>([this](const auto& event) { end(event.finished); });
}

engine::Text& SimulatedAd::add_text(const std::string& name, std::string text, float size, engine::Point at) {
    auto& added =
        add_at<engine::Text>(at, std::move(text), engine::TextStyle{engine::system_font_bold, size});
    added.fill = engine::black;
    return add_item(name, added);
}

void SimulatedAd::start_countdown() {
    engine::Text& countdown = add_text("countdown", std::to_string(play_time_), 16, {});
    // `times` is read once, as 3. The label starts at 3, the ticks make it 2, 1 and 0, and the
    // third ends the ad as watched.
    timers["countdown"] =
        context().engine.timers.start({.delay = 1s, .times = play_time_}, [this, &countdown] {
            countdown.set_text(std::to_string(--play_time_));
            if (play_time_ == 0) end(true);
        });
}

void SimulatedAd::start_moving_content() {
    engine::Text& counter = add_text("counter", "0", 10, {0, area_.bottom - 10});
    timers["content"] = context().engine.timers.every(burst_period, [this, &counter] {
        burst();
        // Counts hidden shapes that still wait for their turn, so the first burst already shows
        // 10.
        counter.set_text(std::to_string(layer("content").children().size()));
    });
}

SimulatedAd::Figure SimulatedAd::next_figure() {
    engine::Random& random = context().engine.random;
    const float size = whole_between(random, 30, 60);
    // The centre keeps `size` away from the edges, and 50 more from the top to spare the heading.
    // With edges at -160 and 160 and a size of 40, x lies between -120 and 120. Rotation goes in
    // steps of 20 degrees, and the 3rd, 6th and 9th figures are squares.
    return {.size = size,
            .centre = {whole_between(random, area_.left + size, area_.right - size),
                       whole_between(random, area_.top + size + heading_height, area_.bottom - size)},
            .rotation = whole_between(random, 0, 18) * 20,
            .is_square = ++figures_ % 3 == 0};
}

std::string SimulatedAd::add_shape(const Figure& figure) {
    engine::Group& content = layer("content");
    const engine::Colour colour = random_colour(context().engine.random);
    // Makes `size` the distance from centre to corner: a size of 30 gives a side of about 42.4 and
    // half a diagonal of 30. However it is turned, the square stays within the circle of that
    // size.
    const float side = std::numbers::sqrt2_v<float> * figure.size;

    engine::Rectangle& shape = figure.is_square
                                   ? content.add<engine::Rectangle>(engine::Size{side, side}, colour)
                                   : content.add<engine::Circle>(figure.size, colour);
    shape.set_position(figure.centre);
    shape.rotation = figure.rotation;

    std::string name = fmt::format("content_{}", ++shapes_);
    add_item(name, shape);
    return name;
}

// The ten shapes share one figure but draw their own colours, so they spread from one spot as
// rings. With a time of 2000 ms they start at 0, 200 and so on up to 1800 ms, and each grows for
// 2000 ms.
void SimulatedAd::burst() {
    const Figure figure = next_figure();
    const Milliseconds time(context().engine.random.between(1000, 3000));
    for (int i = 0; i < shapes_at_once; ++i) {
        const std::string name = add_shape(figure);
        Entry& item = items[name];
        item.node->visible = false;
        item.timer = context().engine.timers.after(time * i / shapes_at_once,
                                                   [this, name, time] { grow(name, time); });
    }
}

// Starts from a tenth of the full size. Removing the item at the end keeps the content layer from
// filling up as the bursts go on.
void SimulatedAd::grow(const std::string& name, Milliseconds time) {
    Entry& item = items[name];
    item.node->set_scale(0.1F);
    item.node->visible = true;
    item.transition = context().engine.tweens.to(
        *item.node,
        {.time = time, .scale = 1, .easing = engine::easing::out_sine, .on_complete = [this, name] {
             destroy_item(name);
         }});
}

void SimulatedAd::end(bool success) {
    // The listener is copied into the closure, which therefore does not need the ad's own member
    // when it runs.
    destroy_after([on_end = on_end_, success] { on_end(success); });
}

}  // namespace ads
