#pragma once

#include <string>

#include "engine/display/text.hpp"
#include "shell/privacy/parental_gate.hpp"
#include "shell/ui/modal_screen.hpp"

namespace shell {

/// An addition without a carry, whose sum has two digits.
struct Challenge {
    int a;
    int b;

    static Challenge draw(engine::Random& random);
    int sum() const { return a + b; }
};

/// The open parental gate: a sum, a keypad and three buttons.
class GateDialog final : public ModalScreen {
public:
    GateDialog(engine::Group& parent, Context context, BackKey& back_key, ParentalGateCall call);

private:
    using Action = void (GateDialog::*)();

    void add_panel();
    void add_heading();
    void add_equation();
    void add_key(const std::string& key, engine::Point at);
    void add_button(const std::string& name, engine::Point at, engine::Size size, Action action);

    void enter(const std::string& key);
    void confirm();
    void cancel();
    void shake_and_start_over();
    void set_text_colours(engine::Colour equation, engine::Colour entry);
    void on_back_key() override { destroy(); }

    ParentalGateCall call_;
    Challenge challenge_;
    bool enabled_ = true;
    engine::Text* equation_ = nullptr;
    engine::Text* entry_ = nullptr;
};

}  // namespace shell
