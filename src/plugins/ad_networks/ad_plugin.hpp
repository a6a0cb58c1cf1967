#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "plugins/ad_networks/dispatcher.hpp"

namespace plugins {

/// One of a hook's ids. Where the hook has none, the plugin gets nothing in its place.
using Id = std::optional<Text>;

/// The calls of one network's plugin, with their types. It is false in a build without that plugin.
class AdPlugin {
public:
    explicit AdPlugin(Dispatcher* native) : native_(native) {}

    explicit operator bool() const { return native_ != nullptr; }

protected:
    template <class Signature>
    class Call;

private:
    Dispatcher* native_;
};

/// True when the plugin is there and has this call. Otherwise calling it does nothing, and a query answers
/// false.
template <class Result, class... Arguments>
class AdPlugin::Call<Result(Arguments...)> {
public:
    Call(const AdPlugin* plugin, std::string_view name) : native_(plugin->native_), name_(name) {}

    explicit operator bool() const { return native_ != nullptr && native_->offers(name_); }

    Result operator()(const Arguments&... arguments) const {
        if (!*this) return Result();
        [[maybe_unused]] const Value answer = native_->call(name_, {to_value(arguments)...});
        if constexpr (!std::is_void_v<Result>) {
            const Result* const result = std::get_if<Result>(&answer);
            return result != nullptr ? *result : Result();
        }
    }

private:
    static Value to_value(const Id& id) { return id ? Value(*id) : Value(); }
    static Value to_value(const auto& argument) { return argument; }

    Dispatcher* native_;
    std::string_view name_;
};

/// A plugin that can put a sticker on its banners, to mark them as advertising.
struct StickerPlugin : AdPlugin {
    using AdPlugin::AdPlugin;

    Call<void(bool on, double image)> set_auto_banner_sticker{this, "set_auto_banner_sticker"};
    Call<bool()> get_auto_banner_sticker{this, "get_auto_banner_sticker"};
    Call<void(bool on)> show_banner_sticker{this, "show_banner_sticker"};
};

}  // namespace plugins
