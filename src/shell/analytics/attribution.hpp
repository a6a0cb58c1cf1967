#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/analytics/analytics.hpp"

namespace shell {

/// Tells the attribution service of the first start, of displayed ads and of their revenue.
class Attribution {
public:
    enum class AdType { interstitial, rewarded };

    Attribution(Context context, plugins::Plugins& plugins);
    ~Attribution();

    bool log_first_open_event = true;

    void init();
    bool initialized() const { return singular_data_ != nullptr; }

    /// Whether displayed ads are counted and analytics events forwarded.
    void start(bool on);

    /// Both answer whether the plugin got it, and need no `init`.
    bool log_event(std::string_view name, const std::optional<EventParams>& params = {});
    bool log_impression(std::string_view provider, const engine::Json& impression);

    /// To be called for every interstitial and rewarded video that a provider reports "displayed".
    void ad_displayed(std::string_view provider, AdType type);

private:
    bool has_plugin() const;
    void load_record();
    void save_record() const;
    void count_display();
    void forward(const analytics_event& event);

    Context context_;
    DebugLog debug_;
    std::unique_ptr<plugins::Singular> substitute_;
    plugins::Singular* plugin_ = nullptr;
    std::unique_ptr<engine::Json> singular_data_;
    engine::Subscription listening_;
};

}  // namespace shell
