#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/group.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/tweens.hpp"

namespace engine {

/// Sent when a change of scene is over, just before the new scene's `enter`.
struct SceneEntered {
    std::string_view name;
};

/// Sent when a change of scene begins, just before the old scene's `exit`.
struct SceneExiting {
    std::string_view name;
};

struct SceneChange {
    enum class Effect {
        none,  ///< The old scene stands over the new one until the time is up.
        fade,
    };

    Milliseconds time{0};
    Effect effect = Effect::none;
};

/// Named scenes, at the bottom of the display. They take no touches while a change runs.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Group& view)>;

    SceneManager(Display& display, Tweens& tweens, Events& events);

    void add(std::string name, Factory factory);

    /// Ignored during a change, and for the current scene.
    void go_to(std::string_view name, SceneChange change);
    bool is_changing() const { return changing_; }

    /// Shows a scene over the current one.
    void show_overlay(std::string_view name);
    void hide_overlay();

    /// The scene that is showing, or being gone to.
    std::string_view current_name() const {
        return current_ != nullptr ? current_->name : std::string_view{};
    }
    Scene* current_scene() const { return current_ != nullptr ? current_->scene.get() : nullptr; }
    Group* current_view() const { return current_ != nullptr ? current_->view : nullptr; }

    /// Destroys every scene.
    void clear();

private:
    struct Entry {
        std::string_view name;
        Factory factory;
        Group* view = nullptr;
        std::unique_ptr<Scene> scene;
    };

    Entry& load(std::string_view name);
    void notify(const Entry* entry, void (Scene::*handler)());
    void finish_change(const Entry* old);

    Tweens& tweens_;
    Events& events_;
    Group& views_;
    Node& shield_;
    std::map<std::string, Entry, std::less<>> entries_;
    Entry* current_ = nullptr;
    Entry* overlay_ = nullptr;
    bool changing_ = false;
    Tween change_;
};

}  // namespace engine
