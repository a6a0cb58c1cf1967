#pragma once

#include "shell/debug/debug_log.hpp"

namespace shell {

/// Hides Android's system bars again. Anyone may send it.
struct setAndroidSystemUiVisibility {};

/// Keeps Android's system bars hidden. They come back with every resume and every alert, so all the
/// app's alerts are shown through here.
class SystemUi {
public:
    explicit SystemUi(Context context);

    /// Dropping the request takes the alert away unanswered.
    engine::Request show_alert(engine::Alert alert, engine::Alert::Listener listener = {});

private:
    void hide_system_bars() const;

    Context context_;
    DebugLog debug_;
    engine::Subscription requests_;
    engine::Subscription resumes_;
};

}  // namespace shell
