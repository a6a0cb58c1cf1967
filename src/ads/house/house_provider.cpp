#include "ads/house/house_provider.hpp"

#include <array>

#include "ads/ads_utils.hpp"
#include "ads/house/cache.hpp"
#include "ads/house/endpoint.hpp"
#include "ads/house/house_ads.hpp"
#include "engine/data/json.hpp"
#include "engine/widgets/push_button.hpp"

namespace ads::house {
namespace {

struct Translation {
    Status status;
    Action action;
    bool success = false;
};

/// The core hears nothing of a show that fails.
constexpr std::array translations{
    Translation{Status::loaded, Action::preload, true}, Translation{Status::noads, Action::preload},
    Translation{Status::displayed, Action::displayed},  Translation{Status::clicked, Action::clicked},
    Translation{Status::closed, Action::closed},
};

struct CacheCheck {
    bool passed;
    std::optional<std::string> info;
};

CacheCheck check_cache(engine::Files& files, const shell::DebugLog& debug) {
    if (!files.make_folder(engine::document("."))) return {true, "Documents directory error"};

    const engine::File folder = engine::document(cache_folder);
    debug("{}", files.exists(folder) ? "cache directory ok" : "creating cache directory");
    if (!files.make_folder(folder)) return {false, "Cache directory error"};
    return {true};
}

engine::Json to_record(const TandrelAdsEvent& event) {
    engine::Json record{{"name", TandrelAdsEvent::name},
                        {"type", TandrelAdsEvent::type},
                        {"provider", TandrelAdsEvent::provider},
                        {"status", to_text(event.status)}};
    if (event.request_id) record["request_id"] = *event.request_id;
    if (event.info) record["info"] = *event.info;
    if (event.url) record["url"] = *event.url;
    if (event.details) record["details"] = *event.details;
    return record;
}

}  // namespace

HouseProvider::HouseProvider(Surroundings surroundings, const AdsUtils& lib_ads_utils)
    : _AD_REQUEST_URL(endpoint_url(surroundings.context.settings)),
      surroundings_(surroundings),
      engine_(surroundings.context.engine),
      lib_ads_utils_(lib_ads_utils),
      debug_(debug_log(surroundings.context)),
      tokens_(engine_.cipher, lib_ads_utils.ADID) {
    init = [this](const InitParams& params) { initialize(params); };
    load_interstitial = [this](const Hook& hook) { load(hook); };
    show_interstitial = [this](const Hook&) { show(); };
    onSystemEvent = [this](const engine::SystemEvent& event) { debug_("{}", to_text(event.type)); };
}

bool HouseProvider::is_interstitial_loaded() {
    const bool ready = is_ready();
    send({.action = Action::is_loaded, .success = ready});
    debug_("is_interstitial_loaded: {}", ready);
    return ready;
}

bool HouseProvider::check_initialized() {
    if (!initialized) announce("Not initialized");
    return initialized;
}

engine::Group& HouseProvider::test(engine::Point at, const Hook& hook) {
    auto& panel = engine_.stage().add_at<engine::Group>(at);
    const auto add_button = [&panel](const char* label, engine::PushButton::Action action) {
        const engine::Size size = engine::PushButtonStyle{}.size;
        const engine::Point centre = engine::Rect::at({0, panel.height()}, size).centre();
        panel.add_at<engine::PushButton>(centre, label, std::move(action));
    };
    add_button("Init", [this, hook] { initialize({.pid = hook.pid}); });
    add_button("Load interstitial", [this, hook] { load(hook); });
    add_button("Show interstitial", [this] { show(); });
    add_button("Interstitial ready", [this] { is_interstitial_loaded(); });
    return panel;
}

void HouseProvider::initialize(const InitParams& params) {
    debug_("init");
    app_id_ = params.pid.value_or("");
    if (initialized) {
        announce("Already inititalized");
        return;
    }

    log("init");
    const auto [passed, info] = check_cache(engine_.files, debug_);
    if (passed) start();
    announce(info);
}

void HouseProvider::start() {
    initialized = true;
    debug_("ADID: {}", tokens_.advertising_id());
    debug_("AAID: {}", tokens_.aaid());
    debug_("DECR: {}", tokens_.decrypt(tokens_.aaid()).value_or("nil"));
    debug_("ASKU: {}", tokens_.asku(surroundings_.context.settings.sku));
    debug_("AppID: {}", app_id_);
    listener_ = engine_.events.listen<TandrelAdsEvent>([this](const auto& event) { on_adsRequest(event); });
    check_referrer(surroundings_.context, tokens_);
}

void HouseProvider::load(const Hook& hook) {
    debug_("load_interstitial");
    if (!initialized) {
        send({.action = Action::preload, .success = false, .info = "not initialized"});
        return;
    }

    if (!hook.pid) return;
    log("interstitial_load");
    if (!interstitial_) interstitial_.emplace(surroundings_, tokens_, *hook.pid);
    if (is_ready()) {
        send({.action = Action::preload, .success = true, .info = "already loaded"});
        return;
    }
    interstitial_->load_creative(hook);
}

void HouseProvider::show() {
    debug_("show_interstitial");
    if (!is_ready()) return;
    log("interstitial_show");
    interstitial_->show_creative();
}

void HouseProvider::on_adsRequest(const TandrelAdsEvent& event) {
    const engine::Json record = to_record(event);
    debug_.print_r(record, "TANDREL ADS EVENT:");

    const auto* const row = std::ranges::find(translations, event.status, &Translation::status);
    if (row == translations.end()) return;
    log(fmt::format("interstitial_{}", to_text(event.status)));
    send({.action = row->action,
          .success = row->success,
          .info = event.info,
          ._event = engine::json::encode(record)});
}

void HouseProvider::log(std::string action) const {
    lib_ads_utils_.log({.category = "ads_tandrel", .action = std::move(action)});
}

void HouseProvider::send(AdEvent event) const {
    event.provider = house_provider;
    engine_.events.send(interstitial_event{std::move(event)});
}

void HouseProvider::announce(std::optional<std::string> info) const {
    engine_.events.send(lib_ads_event{.success = initialized,
                                      .ADID = tokens_.advertising_id(),
                                      .AAID = tokens_.aaid(),
                                      .AppId = app_id_,
                                      .info = std::move(info)});
}

}  // namespace ads::house
