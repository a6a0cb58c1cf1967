/*
 * Runs the advertising core in a shell rig where the providers, the core's two plugins and the
 * server's answer are scripted. The document builders make the JSON that `start` serves; the core
 * applies it and calls the providers, which write what they were asked into the shared
 * ProviderScript and answer loads with events. A test reads the script and the recorders
 * afterwards. It has to set `refusing` or `silent` before the load they concern, because the
 * answer comes inside the call.
 */
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "ads/core/ads_core.hpp"
#include "ads/core/core_events.hpp"
#include "engine/data/json.hpp"
#include "plugins/ad_quality.hpp"
#include "plugins/native_utils.hpp"
#include "shell/analytics/analytics.hpp"
#include "support/shell/shell_rig.hpp"

namespace support {

using Texts = std::vector<std::string>;

/// A hook of the document. Tests know it by its `pid`, whose first letter is its provider; "H" is a house ad.
inline engine::Json hook(const std::string& pid, const char* more_fields = "{}") {
    // hook("A1") belongs to provider "A", and hook("H1") to "tandrel".
    engine::Json record{
        {"p", pid[0] == 'H' ? "tandrel" : pid.substr(0, 1)}, {"pid", pid}, {"pr", 1}, {"ty", "interstitial"}};
    // Merged last, so a field given by the caller replaces the default of the same name.
    record.update(engine::Json::parse(more_fields));
    return record;
}

inline engine::Json unit(const char* type, const std::string& pid, const char* more_fields = "{}") {
    engine::Json record = hook(pid, more_fields);
    // Set after the merge, so `type` wins over a "ty" among the extra fields.
    record["ty"] = type;
    return record;
}

inline engine::Json ads_document(const std::vector<engine::Json>& hooks, const char* more_fields = "{}") {
    // The three stores get the same hooks, so a document serves whichever of them the build
    // targets.
    engine::Json record{
        {"a", "dovrelin"}, {"h", "end"}, {"s", {{"amazon", hooks}, {"play", hooks}, {"itunes", hooks}}}};
    record.update(engine::Json::parse(more_fields));
    return record;
}

/// What every fake provider is asked, and how it answers: inside the call, and with a fill unless told
/// otherwise.
struct ProviderScript {
    std::set<std::string> refusing;  ///< By `pid`, as is the next.
    std::set<std::string> silent;
    bool video_ready = true;

    Texts loads;  ///< The `pid` of each load of any type.
    Texts calls;  ///< Every other operation, with the `pid`.
    std::map<std::string, ads::InitParams> inits;
};

class ScriptedProvider final : public ads::ProviderLibrary {
public:
    ScriptedProvider(engine::Events& events, ProviderScript& script, const std::string& key)
        : events_(events), script_(script) {
        // The key is copied because this function outlives the constructor's argument; the script
        // is held by reference and must outlive the provider.
        init = [&script, key](const ads::InitParams& params) { script.inits[key] = params; };
        // Interstitials and videos answer with the same event type; rewarded videos have their
        // own.
        load_interstitial = load_video = answering<ads::interstitial_event>(ads::Action::preload);
        load_rewarded_video = answering<ads::video_event>(ads::Action::preload);
        load_banner = answering<ads::banner_event>(ads::Action::show);
        load_panel = answering<ads::panel_event>(ads::Action::preload);
        // Reports the ad as displayed at once; its closing is left to the test, which sends it
        // with close_ad.
        show_interstitial = [this](const ads::Hook& hook) {
            noting("show_interstitial")(hook);
            events_.send(ads::interstitial_event{{hook.p, ads::Action::displayed}});
        };
        show_video = noting("show_video");
        show_rewarded_video = noting("show_rewarded_video");
        hide_banner = noting("hide_banner");
        destroy_banner = noting("destroy_banner");
        show_panel = noting("show_panel");
        hide_panel = noting("hide_panel");
        is_rewarded_video_ready = [&script](const ads::Hook&) { return script.video_ready; };
    }

private:
    template <class Event>
    Operation answering(ads::Action action) {
        return [this, action](const ads::Hook& hook) {
            // Noted before the check for silence, so a load that is never answered still counts as
            // a load.
            script_.loads.push_back(hook.pid.value());
            if (script_.silent.contains(hook.pid.value())) return;
            events_.send(Event{{hook.p, action, !script_.refusing.contains(hook.pid.value())}});
        };
    }

    Operation noting(const std::string& name) {
        return
            [this, name](const ads::Hook& hook) { script_.calls.push_back(name + ' ' + hook.pid.value()); };
    }

    engine::Events& events_;
    ProviderScript& script_;
};

/// The two plugins of the core's own.
struct CorePlugins final : plugins::Plugins, plugins::NativeUtils, plugins::AdQuality {
    int ids_made = 0;
    bool quality_ready = true;
    std::vector<Params> quality_inits;

    plugins::NativeUtils* native_utils() override { return this; }
    plugins::AdQuality* ad_quality() override { return this; }
    void SetDebugMode(bool /*debug*/) override {}
    // Counts up from uuid-1, so a test can predict the ids.
    std::optional<std::string> get_random_UUID() override { return "uuid-" + std::to_string(++ids_made); }
    bool is_initialized() override { return quality_ready; }
    engine::Request init(Params params) override {
        quality_inits.push_back(std::move(params));
        return {};
    }
};

/// An Android phone, with the store's own provider configuration.
inline Launch store_build(shell::Target target, std::vector<shell::Override> overrides = {},
                          bool debug = false) {
    return {.build = {target, debug, std::move(overrides)}, .device = phone(engine::Device::android)};
}

/// The same with banners on, and with every provider that the rig can fake.
inline Launch with_fake_providers(shell::Target target = shell::Target::amazon,
                                  std::vector<shell::Override> overrides = {}, bool debug = false) {
    engine::Json providers;
    for (const char* key :
         {"A", "B", "C", "tandrel", "admob", "adcolony", "appodeal", "mobvista", "superawesome"}) {
        providers[key] = true;
    }
    // Put in front, so that these defaults come before the caller's overrides in the list.
    overrides.insert(overrides.begin(),
                     {{"lib_ads_config", engine::Json{{to_text(target), providers}}.dump()},
                      {"banners_disabled", "false"}});
    return store_build(target, std::move(overrides), debug);
}

/// The advertising core over scripted providers.
class CoreRig : public ShellRig {
public:
    static constexpr const char* endpoint = "/ads/get_settings_v3.php";

    explicit CoreRig(const Launch& launch = with_fake_providers()) : ShellRig(launch) {
        // ironsource, chartboost and fyber are registered too, though with_fake_providers does not
        // list them.
        for (const char* key : {"A", "B", "C", "tandrel", "admob", "adcolony", "appodeal", "mobvista",
                                "superawesome", "ironsource", "chartboost", "fyber"}) {
            libraries.add(
                key, [this, key] { return std::make_unique<ScriptedProvider>(engine.events, script, key); });
        }
    }
    // The factories and the consent callback hold a pointer to this object, so a copy's would
    // still reach into the first one.
    CoreRig(const CoreRig&) = delete;
    CoreRig& operator=(const CoreRig&) = delete;
    // A destructor's body runs before the members are destroyed, so the engine shuts down while
    // the core, the script and the plugins still exist.
    ~CoreRig() { engine.shut_down(); }

    // Read through a callback, so a change in mid-test counts from the next time the callback is
    // called.
    bool consent = true;
    ProviderScript script;
    CorePlugins plugins;
    shell::Analytics analytics{context, plugins};
    ads::AdsUtils utils{context, analytics};
    ads::ProviderLibraries libraries;
    // Has to stay declared after the members it is given, since members are constructed in order
    // of declaration.
    ads::AdsCore core{context,
                      {plugins, session, analytics, back_key, utils, libraries, [this] { return consent; }}};

    Recorder<ads::lib_ads_v2_event> reports{engine.events};
    Recorder<ads::interstitialClose> closes{engine.events};
    Recorder<ads::rewarded_video_event> rewards{engine.events};
    Recorder<shell::analytics_event> logged{engine.events};

    /// Lets the core start, and download and apply a document.
    void start(const engine::Json& document) {
        // The answer must be in place before time passes, as the download falls within the 1050
        // ms.
        http.answer(endpoint, document.dump());
        wait(1050ms);
    }

    /// `start`, and waits for the first load.
    void serve(const std::vector<engine::Json>& hooks, const char* more_fields = "{}") {
        start(ads_document(hooks, more_fields));
        time_to_next_load();
    }

    /// In seconds, to the nearest tenth. Gives up after two minutes.
    double time_to_next_load() {
        // Steps frame by frame until the number of loads changes. A wait of 12.34 s is returned as
        // 12.3; giving up returns about 120 and raises no error, so the caller has to compare the
        // value.
        const auto from = engine.clock.uptime();
        const auto waited = [&] { return ads::Seconds(engine.clock.uptime() - from); };
        for (const auto loads = script.loads.size(); script.loads.size() == loads && waited() < 2min;)
            frame();
        return std::round(waited().count() * 10) / 10;
    }

    /// The loads since this was last asked.
    Texts loads() { return std::exchange(script.loads, {}); }
    Texts calls() { return std::exchange(script.calls, {}); }

    template <class Event = ads::interstitial_event>
    void report(const std::string& provider, ads::Action action, bool success = false) {
        engine.events.send(Event{{provider, action, success}});
    }

    bool force_show() { return core.show_interstitial("end", {.force = true}); }
    void close_ad() { report("", ads::Action::closed); }
    /// Moves the wall clock alone.
    void skip(std::chrono::seconds time) { system.now += static_cast<double>(time.count()); }

    // `at` throws when no such file has been saved.
    engine::Json saved(const std::string& file) { return engine::Json::parse(files.documents.at(file)); }

    bool printed(std::string_view part) const {
        return std::ranges::any_of(log.lines, [&](const auto& line) { return line.find(part) != line.npos; });
    }

    Texts logged_names() const {
        Texts names;
        for (const auto& event : logged.events) names.push_back(event.log_name);
        return names;
    }
};

}  // namespace support
