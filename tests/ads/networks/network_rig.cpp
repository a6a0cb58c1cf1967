/*
 * Gives the network tests an adapter over a fake plugin and turns what it does into one line of
 * text. Plugin calls and ad events are written to the log with a note mark, analytics actions are
 * known by a mark of their own, and transcript() picks out both kinds in log order and empties the
 * log. An adapter has to be made before an ad event arrives, since the event listeners compare the
 * provider with the current adapter's key.
 */
#include "ads/networks/network_rig.hpp"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "ads/networks/networks.hpp"

namespace support {
namespace {

constexpr std::string_view note_mark = "note: ";
constexpr std::string_view action_mark = "[action] => ";

// Spells a plugin value for the log. The exact overloads win over the generic one, which formats
// the plain values that are left.
struct Speller {
    std::string operator()(plugins::Nothing /*nothing*/) const { return "nil"; }
    std::string operator()(const plugins::Secret& secret) const { return '*' + secret.text + '*'; }
    std::string operator()(const plugins::Answer& /*answer*/) const { return "callback"; }
    std::string operator()(const plugins::Listener& /*listener*/) const { return "listener"; }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }

    std::string operator()(const plugins::Texts& list) const {
        // Three texts print as {a b c}, four as "4 texts".
        return list.size() > 3 ? fmt::format("{} texts", list.size())
                               : fmt::format("{{{}}}", fmt::join(list, " "));
    }
    std::string operator()(const plugins::Options& options) const {
        plugins::Texts pairs;
        for (const auto& [key, value] : options) pairs.push_back(key + '=' + std::visit(*this, value));
        return fmt::format("{{{}}}", fmt::join(pairs, " "));
    }
};

}  // namespace

plugins::Value FakeDispatcher::call(std::string_view name, const std::vector<plugins::Value>& arguments) {
    plugins::Texts spelled;
    for (const plugins::Value& argument : arguments) spelled.push_back(std::visit(Speller{}, argument));
    // Logged before an answer is called, so whatever the callback sets off comes after the call in
    // the transcript.
    log.print(fmt::format("{}{}{}({})", note_mark, prefix, name, fmt::join(spelled, ", ")));

    for (const plugins::Value& argument : arguments) {
        if (const auto* const answer = std::get_if<plugins::Answer>(&argument)) (*answer)(ready);
        if (const auto* const given = std::get_if<plugins::Listener>(&argument)) listener = *given;
    }
    return ready;
}

Launch network_launch(shell::Target target, std::vector<shell::Override> overrides) {
    // The defaults go in front, so a caller's entry for the same key comes later and has to win,
    // as banners_disabled does in the banner tests.
    overrides.insert(overrides.begin(),
                     {{"ads_test_mode", "true"}, {"banners_disabled", "false"}, {"gdpr_consent", "true"}});
    return {.build = {target, true, std::move(overrides)},
            .device = phone(target == shell::Target::itunes ? engine::Device::ios : engine::Device::android)};
}

NetworkRig::NetworkRig(const Launch& launch) : ServicesRig(launch) {
    transcribe<ads::interstitial_event>("interstitial");
    transcribe<ads::video_event>("video");
    transcribe<ads::banner_event>("banner");
    transcribe<ads::panel_event>("panel");
    transcribe<ads::native_ad_event>("native_ad");
}

// Runs while the adapter and the subscriptions still exist, because members are destroyed after
// this body.
NetworkRig::~NetworkRig() { engine.shut_down(); }

template <class Event>
void NetworkRig::transcribe(std::string name) {
    listening_.push_back(engine.events.listen<Event>([this, name = std::move(name)](const Event& event) {
        EXPECT_EQ(event.provider, adapter_->key());
        // The data shows only when there is no info.
        const std::optional<std::string> detail = event.info ? event.info : event.data;
        log.print(fmt::format("{}[{} {}{}{}]", note_mark, name, to_text(event.action),
                              event.success ? "+" : "", detail ? ' ' + *detail : ""));
    }));
}

ads::NetworkAdapter& NetworkRig::make(std::string_view key) {
    adapter_ = ads::make_network(
        key, {context, native, lib_ads_utils, analytics, lib_singular, lib_cmp, tandrelLib});
    return *adapter_;
}

ads::NetworkAdapter& NetworkRig::start(std::string_view key) {
    make(key).init(ids);
    log.lines.clear();
    return *adapter_;
}

std::string NetworkRig::transcript() {
    plugins::Texts steps;
    for (const std::string& line : std::exchange(log.lines, {})) {
        if (line.starts_with(note_mark)) steps.push_back(line.substr(note_mark.size()));
        if (const auto at = line.find(action_mark); at != std::string::npos) {
            steps.push_back('<' + line.substr(at + action_mark.size()) + '>');
        }
    }
    return fmt::format("{}", fmt::join(steps, " "));
}

bool NetworkRig::printed(std::string_view message) const {
    // The leading "): " ties the match to the start of the message, so the tail of a longer one
    // doesn't count.
    const std::string ending = "): " + std::string(message);
    return std::ranges::any_of(log.lines, [&](const std::string& line) { return line.ends_with(ending); });
}

}  // namespace support
