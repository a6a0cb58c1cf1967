/*
 * Covers the screen with a backdrop that takes the touches, and sets a title just above the middle
 * and a caption just below it.
 */
#include "host/overlay/card.hpp"

#include "engine/display/display.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"

namespace host {
namespace {

using namespace engine;

constexpr Colour backdrop = rgb(44, 48, 66);
constexpr Colour caption_ink = rgb(190, 196, 214);
constexpr float text_width = 280;
constexpr Point half_gap{0, 5};

}  // namespace

void add_card(Group& view, const Card& card, std::function<void()> on_tap) {
    const Screen& screen = view.display().screen();
    auto& face = view.add_at<Rectangle>(screen.centre(), screen.visible.size(), backdrop);
    // Each phase of a touch is answered with true, but only its end runs the callback, so one tap
    // calls it once.
    face.on_touch([on_tap = std::move(on_tap)](const Touch& touch) {
        if (touch.ended()) on_tap();
        return true;
    });

    auto& title = view.add_at<Text>(screen.centre() - half_gap, card.title,
                                    TextStyle{system_font_bold, 28, text_width, TextAlign::centre});
    // The title grows upwards from its bottom edge and the caption downwards from its top, so they
    // stay 10 apart however many lines they wrap to.
    title.anchor = anchors::bottom;

    auto& caption = view.add_at<Text>(screen.centre() + half_gap, card.caption,
                                      TextStyle{system_font, 14, text_width, TextAlign::centre});
    caption.anchor = anchors::top;
    caption.fill = caption_ink;
}

}  // namespace host
