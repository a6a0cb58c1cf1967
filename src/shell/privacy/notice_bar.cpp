/*
 * Builds a bar near the top edge of the screen, fades it in, and fades it out again on the close
 * button or a timer. The constructor derives the height from the number of lines, adds background,
 * button and text in that order, and starts the fade that ends in `on_shown`. Both ways of closing
 * go through `close`, whose fade also removes the bar; `on_gone` is reported from `on_destroy`.
 */
#include "shell/privacy/notice_bar.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"
#include "shell/ui/layout.hpp"

namespace shell {
namespace {

constexpr float text_size = 10;
constexpr float line_pitch = 13;
constexpr float padding = 10;
constexpr float text_margins = 30;
constexpr engine::Size close_size{25, 25};
constexpr float close_inset = 13;
constexpr engine::Milliseconds fade_time = 50ms;

}  // namespace

NoticeBar::NoticeBar(engine::Group& parent, Context context, Options options)
    : ManagedObject(parent, context), options_(std::move(options)) {
    const Layout layout(context);
    // Three lines make a bar 3 * 13 + 10 = 49 high.
    const engine::Size size{layout.visible().width(),
                            line_pitch * static_cast<float>(options_.lines.size()) + padding};
    const float top_inset =
        context.settings.orientation == "landscape" ? 0 : layout.get_safe_offset(Orientation::portrait);
    set_position({layout.centre().x, layout.visible().top + options_.offset + top_inset + size.height / 2});

    add_background(size);
    add_close_button(
        {size.width / 2 - close_inset - layout.get_safe_offset(), close_inset - size.height / 2});
    add_lines(size.width - text_margins);
    listen<engine::FrameEvent>([this](const auto&) { to_front(); });

    alpha = 0;
    transition = context.engine.tweens.to(
        *this,
        {.time = fade_time, .alpha = 1, .easing = engine::easing::in_sine, .on_complete = options_.on_shown});
    if (options_.time_to_close > 0ms)
        timer = context.engine.timers.after(options_.time_to_close, [this] { close(); });
}

void NoticeBar::add_background(engine::Size size) {
    add<engine::Rectangle>(size, engine::black.with_alpha(0.6F)).on_touch([this](const engine::Touch& touch) {
        // A tap counts when the finger lifts, and no longer once the close button was pressed.
        if (touch.ended() && !clicked_) options_.on_tap();
        return true;
    });
}

void NoticeBar::add_close_button(engine::Point at) {
    add_at<engine::Image>(at, "images/gdpr_notice/cancel.png", close_size)
        .on_touch([this](const engine::Touch& touch) {
            // `exchange` lets the first press through and no later one, so pressing again does not
            // restart the fade.
            if (touch.began() && !std::exchange(clicked_, true)) close();
            return true;
        });
}

void NoticeBar::add_lines(float max_width) {
    // Centres a single line in the bar, and lifts several a little.
    const float lift = options_.lines.size() == 1 ? line_pitch : padding;
    // One line gives (13 - 13) / 2 = 0; two give (10 - 26) / 2 = -8 and sit at -8 and 5.
    engine::Point at{0, (lift - line_pitch * static_cast<float>(options_.lines.size())) / 2};

    std::vector<engine::Text*> texts;
    // Starting from `max_width` keeps the scale at 1 or below. With 300 to fill and a widest line
    // of 400, all lines shrink to 0.75 alike.
    float widest = max_width;
    for (const std::string& line : options_.lines) {
        texts.push_back(
            &add_at<engine::Text>(at, line, engine::TextStyle{engine::system_font_bold, text_size}));
        widest = std::max(widest, texts.back()->width());
        at.y += line_pitch;
    }
    for (engine::Text* text : texts) text->set_scale(max_width / widest);
}

void NoticeBar::close() {
    transition = context().engine.tweens.to(
        *this, {.time = fade_time, .alpha = 0, .easing = engine::easing::out_sine, .then_remove = true});
}

}  // namespace shell
