#pragma once

namespace engine {

/// One screen of an app. It is made when first gone to, builds its content into the view it is given,
/// and lives until the app ends.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void will_enter() {}  ///< Before the change to this scene.
    virtual void enter() {}       ///< After it.
    virtual void exit() {}        ///< Before the change away.
    virtual void did_exit() {}    ///< After it.
    virtual void overlay_began() {}
    virtual void overlay_ended() {}

    /// Answers false when the scene has no back handler of its own.
    virtual bool onBackButtonPressed() { return false; }
};

}  // namespace engine
