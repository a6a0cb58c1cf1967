#pragma once

#include <memory>

#include "shell/analytics/analytics.hpp"
#include "shell/debug/error_handler.hpp"
#include "shell/debug/redirect_log.hpp"
#include "shell/system/system_ui.hpp"

namespace ads {
class AdsCore;
}

namespace app {

class Advertising;
struct Backstage;
struct FrontOfHouse;

/// The game: the one place that makes every service and connects them. The engine and the plugins
/// outlive it.
class App {
public:
    /// Prepares the screen. The rest follows a moment later, on the engine's clock.
    App(engine::Engine& engine, plugins::Plugins& plugins, shell::Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    const shell::Settings& settings() const { return tandrel_settings_; }

    /// Only once the app has started.
    ads::AdsCore& lib_ads();

private:
    void start();

    shell::Settings tandrel_settings_;
    shell::Context context_;
    plugins::Plugins& plugins_;
    shell::SystemUi lib_system_ui_;
    shell::Analytics analytics_;
    shell::ErrorHandler error_handler_;
    shell::RedirectLog redirect_log_;
    engine::Timer start_timer_;

    // Made by `start`, in this order.
    std::unique_ptr<Backstage> backstage_;
    std::unique_ptr<FrontOfHouse> front_;
    std::unique_ptr<Advertising> advertising_;
};

}  // namespace app
