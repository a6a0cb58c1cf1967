#include "ads/house/house_interstitial.hpp"

#include "ads/ad_events.hpp"
#include "ads/house/cache.hpp"
#include "ads/house/endpoint.hpp"
#include "ads/house/house_ads.hpp"
#include "ads/house/tokens.hpp"
#include "engine/data/json.hpp"
#include "engine/data/text.hpp"
#include "engine/display/rectangle.hpp"
#include "shell/storage/table_files.hpp"
#include "shell/ui/back_key.hpp"

namespace ads::house {

HouseInterstitial::HouseInterstitial(Surroundings surroundings, const Tokens& tokens,
                                     const std::string& app_id)
    : context_(surroundings.context),
      back_key_(surroundings.back_key),
      parental_gate_(surroundings.parental_gate),
      tokens_(tokens),
      debug_(debug_log(context_)),
      base_query_(base_query(context_, tokens, app_id)),
      loader_(context_, base_query_,
              {.on_loaded = [this](const Creative& creative) { on_loaded(creative); },
               .on_failed = [this](const Failure& failure) { notify(Status::noads, failure); }}) {
    start(true);
}

void HouseInterstitial::load_creative(const Hook& hook) {
    debug_("load_creative()");
    ready_.reset();
    loader_.load(hook.url_params.value_or(""));
}

void HouseInterstitial::show_creative() {
    debug_("show_creative()");
    const std::optional<Creative> creative = std::exchange(ready_, {});
    if (!creative) {
        notify(Status::display_error, {"Creative not ready"});
        return;
    }
    remove_view();

    engine::Files& files = context_.engine.files;
    const engine::File file = cached(*creative->template_name);
    if (!files.exists(file)) {
        notify(Status::display_error, {"Creative data error"});
        return;
    }

    const auto layout = read_layout_template(shell::utils::load_record(files, file.name));
    if (!layout) {
        notify(Status::display_error, {"Creative creation error"});
        return;
    }

    open_view(*creative, *layout);
    notify(Status::displayed);
}

void HouseInterstitial::start(bool on) {
    debug_close_.cancel();
    if (!on || !context_.settings.debug) return;
    debug_close_ = context_.engine.events.listen<debug_close_creative>([this](const auto& event) {
        if (view_) view_->close(event.clicked);
    });
}

void HouseInterstitial::destroy() {
    cancel_request();
    start(false);
}

void HouseInterstitial::on_loaded(const Creative& creative) {
    ready_ = creative;
    notify(Status::loaded);
}

void HouseInterstitial::open_view(const Creative& creative, const LayoutTemplate& layout) {
    engine::Group& stage = context_.engine.stage();
    const engine::Screen& screen = context_.engine.screen();

    backdrop_ = own(stage.add_at<engine::Rectangle>(screen.centre(), screen.visible.size(), engine::black));
    backdrop_->on_touch(engine::swallow_touch);
    view_ = own(stage.add_at<CreativeView>(screen.centre(), context_, parental_gate_, creative, layout));
    view_->on_close = [this](bool clicked) { on_close(clicked); };
    back_key_.KEY_EVENT_BLOCKED = true;
}

void HouseInterstitial::on_close(bool clicked) {
    // Out of the members first: a listener may open the next ad. The view destroys itself.
    const auto backdrop = std::move(backdrop_);
    std::move(view_).release();

    back_key_.KEY_EVENT_BLOCKED = false;
    debug_("close creative view {}", clicked);
    if (clicked) notify(Status::clicked);
    notify(Status::closed);
}

void HouseInterstitial::remove_view() {
    if (view_) back_key_.KEY_EVENT_BLOCKED = false;
    view_.reset();
    backdrop_.reset();
}

void HouseInterstitial::notify(Status status, const Failure& failure) {
    context_.engine.events.send(TandrelAdsEvent{failure, status, loader_.request_id()});
    notify_ad_server(status);
    if (status == Status::displayed) on_displayed();
}

void HouseInterstitial::notify_ad_server(Status status) {
    if (status != Status::loaded && status != Status::displayed && status != Status::clicked) return;

    std::string url = fmt::format("{}&cn={}&rid={}", base_query_, to_text(status),
                                  engine::query_value(loader_.request_id().value_or("nil")));
    if (status == Status::clicked && loader_.sku()) {
        url += "&asku=" + tokens_.asku(*loader_.sku());
        debug_("{}", url);
    }
    const auto on_stats_request = [debug = debug_](const engine::Response& response) {
        if (response.network_error) {
            debug("on_stats_request error: {}", *response.network_error);
            return;
        }
        debug("on_stats_request result: {} (code: {})", response.body, response.status);
    };
    context_.engine.network.get(url, on_stats_request).detach();
}

void HouseInterstitial::on_displayed() {
    if (!view_ || view_->view_url.empty()) {
        debug_("DEBUG: view_url: not set");
        return;
    }

    debug_("DEBUG: view_url: {}", view_->view_url);
    const auto print = [debug = debug_](const engine::Response& response) {
        debug.print_r(
            {{"status", response.status}, {"response", response.network_error.value_or(response.body)}},
            "INFO:");
    };
    context_.engine.network.get(view_->view_url, print).detach();
}

}  // namespace ads::house
