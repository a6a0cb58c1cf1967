#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/container.hpp"
#include "shell/context.hpp"
#include "shell/debug/debug_log.hpp"
#include "shell/sound/object_sound.hpp"

namespace shell {

/// A group, or a clipping container, that owns everything drawn, animated, timed and played in it and
/// releases all of it at once. Every popup, dialog and modal screen derives from it and builds its
/// content in its constructor.
///
/// It may destroy itself as the last thing that any of its callbacks does; a callback of its owner that may
/// destroy it goes through `destroy_after`. Its memory lasts until the frame ends, so its handles belong in
/// the registries and slots here, which are cancelled at once, and not in members of its own.
class ManagedObject : public engine::Container {
public:
    template <class T>
    using Registry = std::map<std::string, T, std::less<>>;

    /// A node of the object, with what runs on it.
    struct Entry {
        engine::Ref<engine::Node> node;
        engine::Tween transition;
        engine::Tween bounce;
        engine::Timer timer;
        engine::Channel sound_channel = engine::no_channel;
        bool ignore_pause = false;
    };

    ManagedObject(engine::Group& parent, Context context, std::optional<engine::Size> container_size = {});

    Registry<Entry> items;
    Registry<Entry> groups;
    Registry<Entry> layers;
    Registry<engine::Timer> timers;
    Registry<engine::Tween> transitions;
    std::vector<engine::Subscription> listeners;  ///< Also its requests.

    engine::Tween transition;
    engine::Timer timer;
    engine::Channel sound_channel = engine::no_channel;

    /// The same happens when an ancestor is removed.
    void destroy() { remove(); }

    /// The object's way out with an answer: see `engine::Node::remove_after`.
    void destroy_after(const std::function<void()>& callback,
                       engine::Origin origin = engine::Origin::current()) {
        remove_after(callback, origin);
    }
    void destroy_item(std::string_view name);

    void cancel_transition() { transition.cancel(); }
    void cancel_transition(const std::string& name) { transitions.erase(name); }
    void cancel_timer() { timer.cancel(); }
    void cancel_timer(const std::string& name) { timers.erase(name); }

    void pause(bool paused);
    bool is_paused() const { return paused_; }

    /// Above the object's earlier children. Null when the name is taken.
    engine::Group* add_layer(const std::string& name);

    /// In the named layer, which is made if need be, or else in the object. A group of that name that
    /// exists already is moved to the layer, if that exists.
    engine::Group* add_group(const std::string& name, const std::string& layer_name = {});

    /// The layer of that name, made on first use.
    engine::Group& layer(const std::string& name);

    /// Registers a node as an item, in place of an earlier one of that name.
    template <class T>
    T& add_item(const std::string& name, T& node) {
        destroy_item(name);
        items[name].node = engine::Ref<engine::Node>(node);
        return node;
    }

    /// Plays a sound as the object's own, if the user has switched sounds on. Answers `sound_channel`.
    engine::Channel play_sound(SoundSource source, std::string_view name, SoundOptions options = {});
    void fade_sound(engine::Milliseconds time = 1s);
    void cancel_sound();

    /// Listens for as long as the object lives.
    template <class Event>
    void listen(engine::Events::Listener<Event> listener, engine::Origin origin = engine::Origin::current()) {
        listeners.push_back(context_.engine.events.listen<Event>(std::move(listener), origin));
    }

protected:
    /// Runs before anything is released.
    virtual void on_destroy() {}
    virtual void on_pause(bool /*paused*/) {}

    void on_remove() override;
    Context context() const { return context_; }

private:
    void release(Entry& entry) const;
    engine::Group* make_group(Registry<Entry>& registry, const std::string& name, engine::Group& parent);
    DebugLog debug() const { return {context_, "OBJECT"}; }

    Context context_;
    bool paused_ = false;
    int sounds_played_ = 0;
};

}  // namespace shell
