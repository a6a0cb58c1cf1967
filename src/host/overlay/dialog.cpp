/*
 * Builds an alert as one panel over a dimmed screen. Title, message and buttons are stacked
 * downwards from the panel's top edge while a running height is kept. Only then is the size of the
 * sheet behind them known, so it is added last and sent to the back, and the whole panel is scaled
 * and centred.
 */
#include "host/overlay/dialog.hpp"

#include "engine/display/display.hpp"
#include "engine/widgets/push_button.hpp"

namespace host {
namespace {

using namespace engine;

constexpr float panel_width = 264;
constexpr float padding = 16;
constexpr float gap = 8;
constexpr float inner_width = panel_width - 2 * padding;
constexpr Colour dimming = black.with_alpha(0.55F);
constexpr Colour paper = rgb(252, 252, 254);
constexpr Colour ink = rgb(34, 34, 40);
constexpr PushButtonStyle button_style{.size = {inner_width, 36}, .text_size = 14};

}  // namespace

void add_dialog(Group& view, const Alert& alert, const Alert::Listener& on_press) {
    const Screen& screen = view.display().screen();
    view.add_at<Rectangle>(screen.centre(), screen.visible.size(), dimming).on_touch(swallow_touch);

    auto& panel = view.add<Group>();
    float height = padding;
    const auto stack = [&height](Node& node) {
        // A node is placed by its middle. The first, if 20 high, gets y = 16 + 10 = 26, and the
        // next one starts at 16 + 20 + 8 = 44.
        node.y = height + node.height() / 2;
        height += node.height() + gap;
    };
    const auto write = [&](const std::string& words, const char* font, float size) {
        // An empty text takes up neither a line nor a gap.
        if (words.empty()) return;
        auto& text = panel.add<Text>(words, TextStyle{font, size, inner_width, TextAlign::centre});
        text.fill = ink;
        stack(text);
    };

    write(alert.title, system_font_bold, 16);
    write(alert.message, system_font, 13);
    height += gap;
    for (int number = 0; const std::string& label : alert.buttons) {
        // Buttons count from 1, and each keeps its own copy of the listener.
        stack(panel.add<PushButton>(label, std::bind_front(on_press, ++number), button_style));
    }
    // The last button left a gap of 8 below it, so 8 more complete the padding of 16.
    height += padding - gap;

    auto& sheet = panel.add_at<Rectangle>({0, height / 2}, Size{panel_width, height}, paper);
    sheet.corner_radius = 12;
    sheet.to_back();

    // However long the message, the buttons stay within reach.
    panel.set_scale(std::min(screen.safe_area().height() / (height + 2 * padding), 1.0F));
    // The panel's origin is its top edge, so it moves up by half its scaled height: 100 for a
    // height of 400 at scale 0.5.
    panel.set_position(screen.safe_area().centre() - Point{0, height * panel.yScale / 2});
}

}  // namespace host
