#include "ads/house/view/creative_view.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "ads/house/cache.hpp"
#include "ads/house/house_ads.hpp"
#include "ads/house/view/arrangement.hpp"
#include "ads/house/view/rating_badge.hpp"
#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "shell/privacy/parental_gate.hpp"
#include "shell/storage/picture_name.hpp"
#include "shell/ui/layout.hpp"
#include "shell/ui/modal_screen.hpp"

namespace ads::house {
namespace {

using engine::Node;
using engine::Size;

constexpr const char* back_button_timer = "enable_back_button";
constexpr engine::Milliseconds back_button_delay = 1000ms;
constexpr engine::Milliseconds half_pulse = 750ms;

Size with_bleed(Size size) { return {size.width + 2, size.height + 2}; }

/// How far each edge moves out, as a share of the size: a little more on a wide screen.
float pulse_factor(Size view) {
    const float reference_width = view.width > view.height ? 480 : 320;
    return view.width <= reference_width ? 0.03F : 0.04F;
}

Node* add_picture(shell::Context context, engine::Group& parent, const LayoutItem& item,
                  const Creative& creative, Size size) {
    if (!item.asset || !creative.assets || !creative.assets->contains(*item.asset)) return nullptr;
    const auto name = shell::picture_name_of(creative.assets->at(*item.asset));
    if (!name) return nullptr;

    const engine::Picture picture = parent.display().load_picture(cached(*name));
    if (picture.texture) return &parent.add<engine::Image>(picture, size);
    // Kept, a damaged picture would pass for loaded for good: the next load fetches it again.
    context.engine.files.remove(cached(with_suffix(*name, shell::Layout(context).getSuffix().suffix)));
    return nullptr;
}

}  // namespace

CreativeView::CreativeView(engine::Group& parent, shell::Context context, shell::ParentalGate& parental_gate,
                           const Creative& creative, const LayoutTemplate& layout)
    : ManagedObject(parent, context, with_bleed(ad_size(context))),
      action_url(creative.url),
      view_url(creative.url_view),
      parental_gate_(parental_gate),
      debug_(debug_log(context)),
      size_(ad_size(context)) {
    create(creative, layout);
    start(true);
}

void CreativeView::close(bool clicked) {
    destroy_after([on_close = std::exchange(on_close, {}), clicked] {
        if (on_close) on_close(clicked);
    });
}

void CreativeView::start(bool on) {
    listeners.clear();
    cancel_timer(back_button_timer);
    if (!on) return;

    listen<engine::KeyEvent>([this](const auto& event) { return key(event); });
    timers[back_button_timer] = context().engine.timers.after(back_button_delay, [this] {
        debug_("enable back button");
        back_button_enabled_ = true;
    });
}

void CreativeView::animate_action_button(Node& node) {
    auto* const shape = dynamic_cast<engine::Shape*>(&node);
    if (shape == nullptr) return;

    const auto swell = [shape, most = shape->bounds().size() * pulse_factor(size_)](float progress) {
        const auto [dx, dy] = most * (1 - std::abs(2 * progress - 1));
        shape->corner_offsets = {{{-dx, -dy}, {dx, -dy}, {dx, dy}, {-dx, dy}}};
    };
    transitions[fmt::format("pulse_{}", fmt::ptr(shape))] = context().engine.tweens.chain(
        node, [swell] { return engine::TweenOptions{.time = 2 * half_pulse, .on_progress = swell}; });
}

void CreativeView::create(const Creative& creative, const LayoutTemplate& layout) {
    for (const char* name : {"back", "main", "front"}) add_layer(name);

    const Arrangement arrangement(layout, size_);
    std::vector<const Node*> close_buttons;
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const LayoutItem& item = layout.items[i];
        Node* const node = object_for(item, creative);
        if (node == nullptr) continue;

        arrangement.place(*node, item.placement);
        if (item.touch_id) {
            node->on_touch([this, id = *item.touch_id](const auto& event) { return touch(event, id); });
        }
        if (item.touch_id == LayoutItem::TouchId::close) close_buttons.push_back(node);
        apply_look(*node, item.look);
        if (item.type != LayoutItem::Type::control) add_item(std::to_string(i + 1), *node);
        if (item.pulses) animate_action_button(*node);
    }

    const bool has_back_key = context().engine.system.info().device != engine::Device::ios;
    const auto can_be_tapped = [this](const Node* button) { return is_within_reach(*button); };
    if (!has_back_key && std::ranges::none_of(close_buttons, can_be_tapped)) close_on_any_touch();
}

bool CreativeView::is_within_reach(const Node& node) const {
    const engine::Rect view = to_screen().bounds(engine::Rect::around({}, size_));
    const bool takes_touches = node.hit_testable || (node.visible && node.alpha > 0);
    return takes_touches && !node.bounds().intersected(view).empty();
}

/// The way out of an ad whose template left none.
void CreativeView::close_on_any_touch() {
    auto& cover = add<engine::Rectangle>(size_, engine::transparent);
    cover.on_touch([this](const auto& event) { return touch(event, LayoutItem::TouchId::close); });
}

/// Every item sets the offsets anew, so the last one in a layer or a group decides.
engine::Group& CreativeView::parent_for(const LayoutItem& item) {
    engine::Group& home = layer(item.layer);
    home.set_position(item.layer_offset);
    if (item.group.empty()) return home;

    engine::Ref<Node>& group = groups[item.group].node;
    if (!group) group = home.add<engine::Group>();
    group->set_position(item.group_offset);
    return dynamic_cast<engine::Group&>(*group);
}

Node* CreativeView::object_for(const LayoutItem& item, const Creative& creative) {
    engine::Group& parent = parent_for(item);
    const Size size{item.w.value_or(size_.width), item.h.value_or(size_.height)};
    switch (item.type) {
        case LayoutItem::Type::image: return add_picture(context(), parent, item, creative, size);
        case LayoutItem::Type::rect: return &parent.add<engine::Rectangle>(size, item.color);
        case LayoutItem::Type::rating: return &parent.add<RatingBadge>(context(), item.badge, creative);
        case LayoutItem::Type::control: return controlled_by(item);
        case LayoutItem::Type::unknown: break;
    }
    return nullptr;
}

Node* CreativeView::controlled_by(const LayoutItem& item) const {
    const auto find_in = [&item](const Registry<Entry>& registry) {
        const auto found = item.object_id ? registry.find(*item.object_id) : registry.end();
        return found != registry.end() ? found->second.node.get() : nullptr;
    };
    switch (item.object) {
        case LayoutItem::Registry::layers: return find_in(layers);
        case LayoutItem::Registry::groups: return find_in(groups);
        case LayoutItem::Registry::items: return find_in(items);
        case LayoutItem::Registry::unknown: break;
    }
    return nullptr;
}

/// It counts wherever it ends, and also when it is cancelled.
bool CreativeView::touch(const engine::Touch& touch, LayoutItem::TouchId touch_id) {
    using TouchId = LayoutItem::TouchId;
    if (touch_id == TouchId::block) return true;

    if (touch.began()) touch.target->take_focus();
    if (!touch.is_over() || !touch.target->has_focus()) return true;

    touch.target->release_focus();
    if (touch_id == TouchId::close) close(false);
    if (touch_id == TouchId::action) follow_link();
    return true;
}

void CreativeView::follow_link() {
    // The gate may outlast the view.
    const auto open = [&native = context().engine.native, url = action_url, view = engine::Ref(*this)] {
        if (url) native.open_url(*url);
        if (view) view->close(true);
    };
    parental_gate_.show_dialog({.success_callback = open});
}

bool CreativeView::key(const engine::KeyEvent& event) {
    if (!back_button_enabled_) {
        debug_("back button not enabled");
        return true;
    }
    return shell::handle_modal_key(event, context().engine.system, debug_, [this] { close(false); });
}

}  // namespace ads::house
