/*
 * Brings the game up in two steps and shuts the engine down at the end. The constructor makes the
 * early services and sets a timer. When that fires, `start` makes the three service groups, each
 * from the ones before it, then registers the scenes and opens the menu.
 */
#include "app/app.hpp"

#include "app/add_scenes.hpp"
#include "app/advertising.hpp"
#include "app/services.hpp"
#include "scenes/menu/menu_artwork.hpp"
#include "shell/ui/letterbox.hpp"

namespace app {
namespace {

/// Lets the system bars go, and the screen take its final size, before anything is laid out.
constexpr engine::Milliseconds start_delay = 250ms;

}  // namespace

App::App(engine::Engine& engine, plugins::Plugins& plugins, shell::Settings settings)
    : tandrel_settings_(std::move(settings)),
      context_{engine, tandrel_settings_},
      plugins_(plugins),
      lib_system_ui_(context_),
      analytics_(context_, plugins),
      error_handler_(context_, analytics_),
      redirect_log_(context_),
      start_timer_(engine.timers.after(start_delay, [this] { start(); })) {
    engine.native.hide_status_bar();
    scenes::expect_menu_artwork(engine.display);
}

// The body runs before any member is destroyed, so the services still exist while the engine shuts
// down.
App::~App() { context_.engine.shut_down(); }

// `advertising_` is null until `start` has made it.
ads::AdsCore& App::lib_ads() { return advertising_->lib_ads(); }

void App::start() {
    engine::Engine& engine = context_.engine;
    engine.log.print(fmt::format("Xxxxxxxxxxxxx Velmora {} xxxxxxxxxxxxxX", tandrel_settings_.app_version));
    shell::lib_overlay::draw_letterbox(context_);
    error_handler_.handleErrors();

    backstage_ = std::make_unique<Backstage>(context_, plugins_, analytics_);
    engine.display.background = engine::transparent;
    // The banner callbacks look the core up when they are called, because the notice is made
    // before the advertising is.
    const shell::PrivacyNotice::Banner banner{.hide = [this] { lib_ads().hide_banner(); },
                                              .restore = [this] { lib_ads().restore_banner(); }};
    front_ =
        std::make_unique<FrontOfHouse>(context_, plugins_, *backstage_, analytics_, lib_system_ui_, banner);
    advertising_ = std::make_unique<Advertising>(context_, plugins_, analytics_, *backstage_, *front_);

    // The scenes must be registered before `go_to` can name one.
    add_scenes(context_, backstage_->session, analytics_, *front_, lib_ads());
    engine.scenes.go_to("menu", {.time = 400ms, .effect = engine::SceneChange::Effect::fade});
}

}  // namespace app
