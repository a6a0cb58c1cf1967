/*
 * Keeps an object's nodes, timers, tweens, listeners and sound together, so that they can be
 * paused and released as one. Nodes enter the registries under a name, through `add_item`, `layer`
 * or `make_group`. `pause` walks those registries, and `on_remove` empties them through `release`,
 * which `destroy_item` also uses for a single item. `sound_channel` links the sound methods: it
 * follows the newest sound from `play_sound` until that sound ends or is cancelled.
 */
#include "shell/ui/managed_object.hpp"

#include "engine/display/sprite.hpp"
#include "shell/storage/session.hpp"

namespace shell {
namespace {

using Entry = ManagedObject::Entry;

engine::Group* group_named(const ManagedObject::Registry<Entry>& registry, const std::string& name) {
    const auto found = registry.find(name);
    // The cast gives null for an empty reference as well as for a node that is no group, so
    // callers need one check for every kind of miss.
    return found == registry.end() ? nullptr : dynamic_cast<engine::Group*>(found->second.node.get());
}

void pause_handles(Entry& entry, bool paused) {
    entry.transition.set_paused(paused);
    entry.timer.set_paused(paused);
}

void pause_item(Entry& item, bool paused) {
    if (auto* nested = dynamic_cast<ManagedObject*>(item.node.get())) {
        // A nested object passes the pause on to its own registries.
        if (!item.ignore_pause) nested->pause(paused);
        return;
    }
    // For a sprite `ignore_pause` spares the animation alone: the entry's transition and timer are
    // still paused below.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(item.node.get());
        sprite != nullptr && !item.ignore_pause) {
        paused ? sprite->pause() : sprite->play();
    }
    pause_handles(item, paused);
}

}  // namespace

ManagedObject::ManagedObject(engine::Group& parent, Context context,
                             std::optional<engine::Size> container_size)
    : Container(parent, container_size), context_(context) {}

void ManagedObject::destroy_item(std::string_view name) {
    const auto found = items.find(name);
    // Taken out of the registry before the release, so code that runs during the removal no longer
    // finds the name.
    if (found != items.end()) release(items.extract(found).mapped());
}

void ManagedObject::pause(bool paused) {
    // A repeated call stops here. Without this the hook would run twice and the sprites would be
    // told to play again.
    if (paused == paused_) return;
    // The hook runs before `paused_` changes, so `is_paused` still gives the old state inside it.
    on_pause(paused);

    engine::Audio& audio = context_.engine.audio;
    paused ? audio.pause(sound_channel) : audio.resume(sound_channel);
    transition.set_paused(paused);
    timer.set_paused(paused);
    for (auto& [name, handle] : transitions) handle.set_paused(paused);
    for (auto& [name, handle] : timers) handle.set_paused(paused);
    for (auto& [name, item] : items) pause_item(item, paused);
    for (auto& [name, group] : groups) pause_handles(group, paused);
    for (auto& [name, layer] : layers) pause_handles(layer, paused);
    paused_ = paused;
}

engine::Group* ManagedObject::add_layer(const std::string& name) {
    if (name.empty()) {
        debug()("ERROR - add_layer: missing parameters");
        return nullptr;
    }
    if (layers.contains(name)) {
        debug()("ERROR - layer already exists: {}", name);
        return nullptr;
    }
    return make_group(layers, name, *this);
}

engine::Group* ManagedObject::add_group(const std::string& name, const std::string& layer_name) {
    if (is_removed()) return nullptr;  // Its layer would be made all the same.
    if (name.empty()) {
        debug()("ERROR - add_group: missing parameters");
        return nullptr;
    }

    // Looked up without creating it, because an existing group must not cause a new layer to be
    // made: if the layer is unknown, that group stays where it is.
    engine::Group* const named_layer = group_named(layers, layer_name);
    if (engine::Group* const existing = group_named(groups, name)) {
        debug()("WARNING - group already exists: {}", name);
        if (named_layer != nullptr) {
            named_layer->insert(*existing);
            debug()("WARNING - group reinserted to new parent: {}", layer_name);
        }
        return existing;
    }

    if (layer_name.empty()) return make_group(groups, name, *this);
    if (named_layer == nullptr) debug()("WARNING - creating groups parent layer: {}", layer_name);
    // `layer` makes the missing layer, so the new group has a parent in either case.
    return make_group(groups, name, layer(layer_name));
}

engine::Group& ManagedObject::layer(const std::string& name) {
    if (engine::Group* const existing = group_named(layers, name)) return *existing;
    auto& made = add<engine::Group>();
    layers[name].node = made;
    return made;
}

engine::Channel ManagedObject::play_sound(SoundSource source, std::string_view name, SoundOptions options) {
    // Each early way out answers the channel as it stands, which may belong to an earlier sound
    // that is still playing. A result other than `no_channel` therefore does not prove that this
    // call started something.
    if (is_removed() || source.session.sound != true || source.library == nullptr) return sound_channel;
    const std::shared_ptr<engine::Sound> sound = source.library->load_sound(name);
    if (!sound) return sound_channel;

    engine::Audio& audio = context_.engine.audio;
    const engine::Channel channel = audio.find_free_channel();
    // The caller's volume wins over the library's, and full volume is the last resort.
    const float volume = options.volume.value_or(source.library->volume(name).value_or(1));

    // A sound that was followed by another may outlive the object, and must leave that one's channel be.
    auto ended = [self = engine::Ref(*this), log = debug(), channel, play = ++sounds_played_,
                  callback = std::move(options.callback)] {
        log("playback finished on channel {}", channel);
        // After a second sound has started, `sounds_played_` is 2 while the first sound holds
        // `play` 1, so the end of the first leaves the channel alone. The callback runs either
        // way, even when the object is gone.
        if (self && self->sounds_played_ == play) self->sound_channel = engine::no_channel;
        if (callback) callback();
    };
    audio.set_volume(channel, volume);
    // The field now follows the new sound, so pausing, fading and cancelling no longer reach an
    // earlier one that is still playing.
    sound_channel = audio.play(sound, {channel, options.loops, std::move(ended)});
    debug()("{}play sound {} on channel {} at volume {}",
            sound_channel == engine::no_channel ? "COULDNT " : "", name, sound_channel, volume);
    return sound_channel;
}

void ManagedObject::fade_sound(engine::Milliseconds time) {
    if (sound_channel == engine::no_channel) return;
    debug()("fade sound on channel {}", sound_channel);
    // The field keeps its channel during the fade, so `cancel_sound` can still cut the sound
    // short.
    context_.engine.audio.fade_out(sound_channel, time);
}

void ManagedObject::cancel_sound() {
    if (sound_channel == engine::no_channel) return;
    debug()("stop sound on channel {}", sound_channel);
    // The field is cleared before `stop` is called, so code that runs during the stop sees an
    // object without a sound.
    context_.engine.audio.stop(std::exchange(sound_channel, engine::no_channel));
}

void ManagedObject::on_remove() {
    context_.engine.events.guard(engine::Origin::current(), [this] { on_destroy(); });

    // Listeners go before the nodes, so an event sent while the nodes are being removed does not
    // come back into a half-released object.
    listeners.clear();
    context_.engine.audio.stop(std::exchange(sound_channel, engine::no_channel));
    transition.cancel();
    timer.cancel();
    transitions.clear();
    timers.clear();
    remove_mask();

    // One at a time: a nested object's hook may reach back into the registries.
    for (Registry<Entry>* registry : {&items, &groups, &layers}) {
        while (!registry->empty()) release(registry->extract(registry->begin()).mapped());
    }
}

// Expects an entry that has already left its registry. Its tweens and timer are not touched here:
// they end with the extracted entry, once the node has been removed.
void ManagedObject::release(Entry& entry) const {
    context_.engine.audio.stop(entry.sound_channel);
    // The node may have gone earlier by another way, and then the sound is all there is to stop.
    if (!entry.node) return;
    if (entry.bounce) entry.node->set_scale(1);
    entry.node->remove();
}

engine::Group* ManagedObject::make_group(Registry<Entry>& registry, const std::string& name,
                                         engine::Group& parent) {
    // Nothing may be added once the removal has begun, since `on_remove` has no second pass to
    // release it.
    if (is_removed()) return nullptr;
    auto& group = parent.add<engine::Group>();
    registry[name].node = group;
    return &group;
}

}  // namespace shell
