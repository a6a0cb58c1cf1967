/*
 * Swaps named scenes and lays an overlay over them. A change runs from `go_to`, which tells the
 * old scene `exit` and the new one `will_enter`, through one tween on the views' common parent, to
 * `finish_change`, which hides the old view and calls `did_exit` and `enter`. `changing_` and the
 * touch shield span that time. `load` makes a scene on first use, and its entry then stays until
 * `clear`.
 */
#include "engine/scene/scene_manager.hpp"

#include <stdexcept>

#include "engine/display/display.hpp"
#include "engine/display/rectangle.hpp"

namespace engine {

SceneManager::SceneManager(Display& display, Tweens& tweens, Events& events)
    : tweens_(tweens),
      events_(events),
      views_(display.stage().add<Group>()),
      shield_(display.stage().add_at<Rectangle>(display.screen().centre(), display.screen().visible.size(),
                                                transparent)) {
    shield_.visible = false;
    shield_.on_touch(swallow_touch);
}

void SceneManager::add(std::string name, Factory factory) {
    // A name added again keeps its entry and gets the new factory, but a scene already made stays
    // in use.
    auto& [key, entry] = *entries_.try_emplace(std::move(name)).first;
    entry.name = key;
    entry.factory = std::move(factory);
}

void SceneManager::go_to(std::string_view name, SceneChange change) {
    if (changing_ || name == current_name()) return;
    // Loaded before any state changes: an unknown name or a throwing factory leaves the current
    // scene as it was.
    Entry& next = load(name);

    changing_ = true;
    shield_.visible = true;
    hide_overlay();
    const Entry* const old = current_;
    if (old != nullptr) events_.send(SceneExiting{old->name});
    notify(old, &Scene::exit);
    current_ = &next;
    next.view->visible = true;
    next.view->to_back();
    notify(current_, &Scene::will_enter);

    TweenOptions options{.time = change.time, .on_complete = [this, old] { finish_change(old); }};
    if (change.effect == SceneChange::Effect::fade) {
        // The old view fades out in the first half and the new one in during the second: at 0.25
        // their alphas are 0.5 and -0.5, at 0.75 they are -0.5 and 0.5. With no old scene, the new
        // one takes the whole time.
        options.on_progress = [old, &next](float progress) {
            if (old != nullptr) old->view->alpha = 1 - 2 * progress;
            next.view->alpha = old != nullptr ? 2 * progress - 1 : progress;
        };
        // The tween reports progress only from `Tweens::update`; until then the new view would
        // show at its former alpha.
        options.on_progress(0);
    }
    change_ = tweens_.to(views_, std::move(options));
}

void SceneManager::show_overlay(std::string_view name) {
    if (changing_ || name == current_name()) return;
    hide_overlay();
    overlay_ = &load(name);
    overlay_->view->visible = true;
    overlay_->view->to_front();
    notify(overlay_, &Scene::will_enter);
    notify(overlay_, &Scene::enter);
    notify(current_, &Scene::overlay_began);
}

void SceneManager::hide_overlay() {
    const Entry* const overlay = std::exchange(overlay_, nullptr);
    if (overlay == nullptr) return;
    notify(overlay, &Scene::exit);
    overlay->view->visible = false;
    notify(overlay, &Scene::did_exit);
    notify(current_, &Scene::overlay_ended);
}

void SceneManager::clear() {
    // Before the entries go, since the tween's callbacks point into them.
    change_.cancel();
    current_ = overlay_ = nullptr;
    entries_.clear();
}

SceneManager::Entry& SceneManager::load(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw std::invalid_argument("no scene is named " + std::string(name));

    Entry& entry = found->second;
    if (!entry.scene) {
        Owned view = own(views_.add<Group>());  // Goes again if the scene cannot be made.
        view->visible = false;
        entry.scene = entry.factory(*view);
        entry.view = std::move(view).release();
    }
    return entry;
}

// Guarded one by one: a handler that throws must not leave the change half done.
void SceneManager::notify(const Entry* entry, void (Scene::*handler)()) {
    if (entry != nullptr) events_.guard(Origin::current(), [&] { (*entry->scene.*handler)(); });
}

void SceneManager::finish_change(const Entry* old) {
    if (old != nullptr) {
        old->view->visible = false;
        // A fade leaves it at -1, and a later change without a fade would not set it.
        old->view->alpha = 1;
    }
    notify(old, &Scene::did_exit);

    // Cleared before `enter`, so that this handler may call `go_to` itself.
    changing_ = false;
    shield_.visible = false;
    events_.send(SceneEntered{current_->name});
    notify(current_, &Scene::enter);
}

}  // namespace engine
