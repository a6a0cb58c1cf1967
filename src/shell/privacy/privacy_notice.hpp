#pragma once

#include <functional>
#include <string>

#include "shell/debug/debug_log.hpp"

namespace shell {

class PrivacyLink;

/// Tells users in the EU, once, how the app uses data. The maker's endpoint decides who is told what.
class PrivacyNotice {
public:
    /// The notice and the ad banner want the same place on the screen.
    struct Banner {
        std::function<void()> hide = [] {};
        std::function<void()> restore = [] {};
    };

    PrivacyNotice(Context context, PrivacyLink& link, Banner banner);

    /// Asks the endpoint unless the notice was seen, and has `destroy` run when the scene is left.
    /// Only the first call of a run has an effect.
    void init();

    /// Drops the request and takes the notice away at once.
    void destroy();

    bool is_showing() const { return static_cast<bool>(notice_); }

private:
    void receive(const engine::Response& response, const engine::Json& answer);
    void show(const engine::Json& answer);
    void note_shown(bool pings);
    void note_gone(bool pings);
    void save_marker() const;

    Context context_;
    PrivacyLink& link_;
    Banner banner_;
    DebugLog debug_;
    std::string url_;
    engine::Subscription scene_exits_;
    engine::Request request_;
    engine::Request open_ping_;
    engine::Owned<engine::Node> notice_;
};

}  // namespace shell
