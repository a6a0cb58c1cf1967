#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plugins/ad_networks/network_event.hpp"

namespace plugins {

/// A key or a token: a host never logs its text.
struct Secret {
    std::string text;
};

using Nothing = std::monostate;
using Text = std::string;
using Texts = std::vector<Text>;
using Options = std::map<Text, std::variant<bool, Text, Secret, Texts>>;
using Answer = std::function<void(bool)>;
using Listener = std::function<void(const PhaseEvent&)>;

/// All that crosses over to native code, or comes back.
using Value = std::variant<Nothing, bool, double, Text, Secret, Texts, Options, Answer, Listener>;

/// The native side of an ad network, which takes its calls by name. This is what a host implements; the
/// app speaks to it through that network's `AdPlugin`.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;

    /// Versions of one plugin differ in the calls that they have.
    virtual bool offers(std::string_view name) const = 0;
    virtual Value call(std::string_view name, const std::vector<Value>& arguments) = 0;
};

}  // namespace plugins
