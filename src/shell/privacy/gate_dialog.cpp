/*
 * Builds a modal dialog that lets the user pass after solving an addition on a keypad. The
 * constructor draws the challenge and lays out the panel, equation, keys and buttons. Keys edit
 * the entry text, which is the sole store of the input, and `confirm` compares it with the sum.
 * `enabled_` is the shared lock: a button clears it before acting, and only the end of the shake
 * after a wrong answer sets it again. The other two endings destroy the dialog.
 */
#include "shell/privacy/gate_dialog.hpp"

#include <array>

#include "engine/display/rectangle.hpp"
#include "shell/ui/image_def.hpp"
#include "shell/ui/tap.hpp"
#include "shell/ui/ui_effects.hpp"

namespace shell {
namespace {

using engine::Colour;
using engine::Point;
using engine::Size;

constexpr const char* font = "OpenSans-Bold.ttf";
constexpr Colour equation_grey = engine::rgb(59, 59, 59);
constexpr Colour entry_grey = engine::rgb(161, 161, 161);
constexpr Colour right_green = engine::rgb(150, 216, 126);
constexpr Colour wrong_red = engine::rgb(255, 0, 0);

constexpr Size key_size{58, 30};
// Steps of one key size from here put the columns at -58, 0 and 58 and the rows at -14, 16, 46 and
// 76.
constexpr Point first_key{-58, -14};
// Serves as the key's identity and also as the name of its picture.
constexpr std::string_view erase_key = "back";
constexpr std::array<std::array<std::string_view, 3>, 4> keypad{{
    {"1", "2", "3"},
    {"4", "5", "6"},
    {"7", "8", "9"},
    {"", "0", erase_key},
}};
// Enough for any challenge, as sums stay below 100.
constexpr std::size_t most_digits = 2;

std::string picture(std::string_view name) { return fmt::format("images/parental_gate/{}.png", name); }

}  // namespace

Challenge Challenge::draw(engine::Random& random) {
    // Starts at 0 so that the loop draws at least once.
    int sum = 0;
    while (sum % 10 < 2) sum = random.between(15, 99);  // Both addends need a last digit above 0.
    const int tens = random.between(1, sum / 10);
    // The last digits add up without a carry. For a sum of 47, `tens` may be 1 to 4 and the last
    // digit 1 to 6; with 2 and 5 the addends are 25 and 22. With `tens` at 4 the second addend has
    // a single digit, as in 45 + 2.
    const int a = 10 * tens + random.between(1, sum % 10 - 1);
    return {a, sum - a};
}

GateDialog::GateDialog(engine::Group& parent, Context context, BackKey& back_key, ParentalGateCall call)
    : ModalScreen(parent, context, back_key, DebugLog(context, "PARENTRAL_GATE")),
      call_(std::move(call)),
      challenge_(Challenge::draw(context.engine.random)) {
    debug_("{} + {} = {}", challenge_.a, challenge_.b, challenge_.sum());
    // The layers must exist before the `add_` methods below, which look them up by name.
    for (const char* name : {"back", "middle", "front"}) add_layer(name);
    set_position(context.engine.screen().centre());

    add_panel();
    add_heading();
    add_equation();
    for (Point at = first_key; const auto& row : keypad) {
        for (const std::string_view key : row) {
            // An empty name leaves a gap but still moves `at` along, which keeps the 0 in the
            // middle column.
            if (!key.empty()) add_key(std::string(key), at);
            at.x += key_size.width;
        }
        at = {first_key.x, at.y + key_size.height};
    }
    add_button("cancel", {-42.5F, 110}, {85, 30}, &GateDialog::cancel);
    add_button("continue", {42.5F, 110}, {85, 30}, &GateDialog::confirm);
    add_button("cancel_big", {83, -115}, {41, 41}, &GateDialog::cancel);
}

void GateDialog::add_panel() {
    Size fog = display().screen().visible.size();
    fog.width += 20;  // The shake must not uncover an edge.
    layer("back")
        .add<engine::Rectangle>(fog, engine::black.with_alpha(0.35F))
        .on_touch(engine::swallow_touch);
    layer("back").add<engine::Image>(picture("bg"), Size{183, 265});
}

void GateDialog::add_heading() {
    engine::Group& front = layer("front");
    const ImageDef figure{.image = picture("age_gate"),
                          .sprite_data = "images/parental_gate/age_gate.json",
                          .x = -44,
                          .y = -97};
    add_item("parents_animation", add_image(figure, front).image);

    constexpr const char* label = "FOR\nPARENTS";
    const engine::TextStyle style{font, 13};
    // The same label is drawn twice, the black one first and one unit lower, so that it shows as a
    // shadow.
    front.add_at<engine::Text>({32, -94.5F}, label, style).fill = engine::black;
    front.add_at<engine::Text>({32, -95.5F}, label, style);
}

void GateDialog::add_equation() {
    constexpr float line = -50;
    constexpr float room_for_entry = 17;
    const engine::TextStyle style{font, 25};

    equation_ =
        &layer("front").add<engine::Text>(fmt::format("{} + {} = ", challenge_.a, challenge_.b), style);
    // Half the room for the entry is taken off, which centres equation and answer together. An
    // equation 120 wide runs from -77 to 43, and an entry of 34 would then end at 77.
    equation_->set_position({-equation_->width() / 2 - room_for_entry, line});
    entry_ = &layer("front").add_at<engine::Text>({equation_->x + equation_->width(), line}, "", style);
    // Both x values above are left edges, so the anchors have to be on the left. This also lets
    // the entry grow to the right as digits come in.
    equation_->anchor = entry_->anchor = engine::anchors::left;
    set_text_colours(equation_grey, entry_grey);
}

void GateDialog::add_key(const std::string& key, Point at) {
    engine::Group& button = *add_group("button_" + key, "middle");
    button.set_position(at);
    auto& inactive =
        button.add<engine::Image>(picture(key == erase_key ? "button_back" : "button_inactive"), key_size);
    auto& active = button.add<engine::Image>(picture("button_active"), key_size);
    active.visible = false;
    button.add<engine::Image>(picture(key), key_size);

    // Focus stands for a key being held. Sliding off the key gives it up, and sliding back does
    // not regain it, so lifting the finger then enters nothing.
    button.on_touch([this, key, &button, &inactive, &active](const engine::Touch& touch) {
        if (!enabled_) return true;

        if (touch.began()) button.take_focus();
        // Has to precede the release of focus below, since the same touch would otherwise no
        // longer count.
        if (touch.is_over() && button.has_focus()) enter(key);
        if (touch.is_over() || (touch.moved() && !button.bounds().contains(touch.at))) button.release_focus();
        active.visible = button.has_focus();
        inactive.visible = !active.visible;
        return true;
    });
}

void GateDialog::add_button(const std::string& name, Point at, Size size, Action action) {
    auto& button = layer("front").add_at<engine::Image>(at, picture(name), size);
    button.on_touch([this, action](const engine::Touch& touch) {
        if (enabled_ && completes_tap(touch)) {
            // Locked before the action runs, so that a second tap cannot act during the shake or
            // the pause after a success.
            enabled_ = false;
            (this->*action)();
        }
        return true;
    });
}

void GateDialog::enter(const std::string& key) {
    std::string input = entry_->text();
    if (key != erase_key) {
        // A third digit is ignored: "47" stays "47" until something is erased. Erasing an empty
        // entry does nothing.
        if (input.size() < most_digits) input += key;
    } else if (!input.empty()) {
        input.pop_back();
    }
    entry_->set_text(std::move(input));
}

void GateDialog::confirm() {
    // Compared as text. The sum has two digits, so an empty entry or one with a leading zero is
    // wrong.
    if (entry_->text() == std::to_string(challenge_.sum())) {
        debug_("SUCCESS");
        set_text_colours(right_green, right_green);
        // The green text stays for a second before the dialog goes. The lock is not lifted, so
        // cancelling is no longer possible.
        timer = context().engine.timers.after(1s, [this] { destroy_after(call_.success_callback); });
    } else {
        debug_("WRONG");
        set_text_colours(wrong_red, wrong_red);
        shake_and_start_over();
    }
}

void GateDialog::cancel() {
    debug_("FAILED");
    destroy_after(call_.fail_callback);
}

void GateDialog::shake_and_start_over() {
    // The challenge itself is kept: the user tries the same sum again with an empty entry.
    const auto start_over = [this] {
        enabled_ = true;
        set_text_colours(equation_grey, entry_grey);
        entry_->set_text("");
    };
    // The offsets are positions built on the current x and y, one for each of the six times. The
    // last one is x itself, so the dialog ends where it began.
    transition = ui_effects::bouncexy(context(), *this,
                                      {.times = {40ms, 80ms, 80ms, 70ms, 70ms, 40ms},
                                       .offsets_x = {x - 5, x + 5, x - 5, x + 3, x - 3, x},
                                       .offsets_y = std::vector(6, y),
                                       .fixed = true,
                                       .callback = start_over});
}

void GateDialog::set_text_colours(Colour equation, Colour entry) {
    equation_->fill = equation;
    entry_->fill = entry;
}

}  // namespace shell
