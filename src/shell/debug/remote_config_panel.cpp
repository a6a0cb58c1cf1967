/*
 * A small panel with two buttons: one fetches the configuration, the other switches between local
 * and remote mode.
 */
#include "shell/debug/remote_config_panel.hpp"

namespace shell {

using Mode = RemoteConfig::Mode;

// `config_` has to be ready before the mode button, whose first label is read from it.
RemoteConfigPanel::RemoteConfigPanel(engine::Group& parent, Context context, const Session& session)
    : Group(parent),
      config_(context, session),
      mode_button_(add_at<engine::PushButton>({75, 45}, mode_label(), [this] { switch_mode(); })) {
    add_at<engine::PushButton>({75, 15}, "Get config", [this] { config_.get_config(); });
}

void RemoteConfigPanel::switch_mode() {
    config_.set_mode(config_.mode() == Mode::local ? Mode::remote : Mode::local);
    // Read back from `config_`, so the mode must be set first.
    mode_button_.set_label(mode_label());
}

std::string RemoteConfigPanel::mode_label() const {
    return config_.mode() == Mode::local ? "Mode: local" : "Mode: remote";
}

}  // namespace shell
