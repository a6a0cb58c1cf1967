#pragma once

#include <map>
#include <string_view>

#include "engine/core/handle.hpp"
#include "host/plugins/ad_networks/conduct.hpp"
#include "host/plugins/ad_networks/dialect.hpp"
#include "host/plugins/stand_in.hpp"
#include "plugins/ad_networks/dispatcher.hpp"

namespace host {

/// Plays an ad network in that network's own words. A load fills after half a second; a show puts up a card
/// with the network's name, which closes on a tap or after three seconds. Banners are only reported.
class NetworkStandIn final : public StandIn, public plugins::Dispatcher {
public:
    NetworkStandIn(Context context, const Dialect& dialect, const Conduct& conduct)
        : StandIn(std::move(context)), dialect_(dialect), conduct_(conduct) {}

    bool offers(std::string_view name) const override { return !conduct_.lacks.contains(name); }
    plugins::Value call(std::string_view name, const std::vector<plugins::Value>& arguments) override;

private:
    using Arguments = std::vector<plugins::Value>;

    struct Ad {
        bool loaded = false;
        engine::Timer loading;
        engine::Handle showing;
    };

    void journal(std::string_view name, const Arguments& arguments) const;
    plugins::Value configure(std::string_view name, const Arguments& arguments);
    void start(const Arguments& arguments);

    void load(std::string_view type);
    bool tell_loaded(std::string_view type, const Arguments& arguments);
    void show(std::string_view type);
    void open_card(std::string_view type);
    void finish(std::string_view type);

    void report(std::string_view type, std::string_view status) const;
    void report_impression(std::string_view type) const;

    const Dialect& dialect_;
    const Conduct& conduct_;
    std::map<std::string_view, Ad> ads_;                             ///< By type.
    std::map<std::string, plugins::Value, std::less<>> properties_;  ///< What each "set_" call last gave.
    plugins::Listener listener_;  ///< A plugin that is given one fetches its ads by itself.
    bool reports_impressions_ = false;
};

}  // namespace host
