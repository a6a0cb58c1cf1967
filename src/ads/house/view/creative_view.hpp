#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/house/creative.hpp"
#include "ads/house/view/layout_template.hpp"
#include "shell/ui/managed_object.hpp"

namespace shell {
class ParentalGate;
}

namespace ads::house {

/// One house ad on the screen: a creative in its template, with its origin at the centre.
class CreativeView final : public shell::ManagedObject {
public:
    CreativeView(engine::Group& parent, shell::Context context, shell::ParentalGate& parental_gate,
                 const Creative& creative, const LayoutTemplate& layout);

    const std::optional<std::string> action_url;
    const std::string view_url;

    /// Not called when the view is merely destroyed.
    std::function<void(bool clicked)> on_close;

    void close(bool clicked);

    /// Takes or leaves the keys. The back key works only after a moment, so that the ad is seen.
    void start(bool on);

    /// Lets a picture or a rectangle swell and shrink for as long as the view exists.
    void animate_action_button(engine::Node& node);

private:
    void create(const Creative& creative, const LayoutTemplate& layout);
    engine::Group& parent_for(const LayoutItem& item);
    engine::Node* object_for(const LayoutItem& item, const Creative& creative);
    engine::Node* controlled_by(const LayoutItem& item) const;

    bool is_within_reach(const engine::Node& node) const;
    void close_on_any_touch();

    bool touch(const engine::Touch& touch, LayoutItem::TouchId touch_id);
    void follow_link();
    bool key(const engine::KeyEvent& event);

    shell::ParentalGate& parental_gate_;
    shell::DebugLog debug_;
    engine::Size size_;
    bool back_button_enabled_ = false;
};

}  // namespace ads::house
