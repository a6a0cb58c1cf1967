#pragma once

#include "engine/widgets/push_button.hpp"
#include "shell/settings/remote_config.hpp"

namespace shell {

/// For developers: asks for the remote configuration by hand, of the maker or of the development machine.
class RemoteConfigPanel final : public engine::Group {
public:
    RemoteConfigPanel(engine::Group& parent, Context context, const Session& session);

private:
    void switch_mode();
    std::string mode_label() const;
    void on_remove() override { config_.cancel_request(); }

    RemoteConfig config_;
    engine::PushButton& mode_button_;
};

namespace lib_remote_config {

inline RemoteConfigPanel& test(Context context, const Session& session, engine::Point at = {}) {
    return context.engine.stage().add_at<RemoteConfigPanel>(at, context, session);
}

}  // namespace lib_remote_config
}  // namespace shell
