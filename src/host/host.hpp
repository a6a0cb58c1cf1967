#pragma once

#include "engine/engine.hpp"
#include "host/files/disk_files.hpp"
#include "host/graphics/sdl_graphics.hpp"
#include "host/journal/journal.hpp"
#include "host/network/curl_http.hpp"
#include "host/options.hpp"
#include "host/overlay/overlay.hpp"
#include "host/plugins/stand_ins.hpp"
#include "host/sound/desktop_speaker.hpp"
#include "host/system/aes_cipher.hpp"
#include "host/system/console_log.hpp"
#include "host/system/desktop_system.hpp"
#include "host/system/desktop_ui.hpp"

namespace host {

class Bitmap;
class Desktop;

/// The device that an app runs on: an engine over the desktop's ports, with the overlay above it and the
/// stand-in plugins beside it. It outlives the app. The main loop drives it in real time, a `Pilot` on the
/// virtual clock.
class Host {
public:
    /// Without a desktop it shows nothing, sounds nothing, opens no browser and tells the virtual time.
    Host(const engine::Config& config, Options options, const Desktop* desktop = nullptr);

    engine::Engine& engine() { return engine_; }
    StandIns& plugins() { return plugins_; }
    Journal& journal() { return journal_; }
    Overlay& overlay() { return overlay_; }
    const ConsoleLog& log() const { return log_; }
    const Options& options() const { return options_; }

    engine::Milliseconds frame_time() const { return frame_time_; }
    std::string back_key() const { return system_.is_simulator() ? "q" : "back"; }

    void start() { engine_.system_event(engine::SystemEvent::Type::applicationStart); }
    void exit() { engine_.system_event(engine::SystemEvent::Type::applicationExit); }
    void suspend();
    void resume(engine::Milliseconds time_away);

    void frame(engine::Milliseconds elapsed);
    void touch(engine::Touch::Phase phase, engine::Point at);
    void key(const engine::KeyEvent& event);

    /// Draws the app and the overlay into the window.
    void present();

    /// The same at the device's resolution, aside.
    Bitmap snapshot();

private:
    Options options_;
    engine::Milliseconds frame_time_;
    engine::Clock clock_;  // Unlike the engine's, it counts suspensions.
    Journal journal_{clock_};

    ConsoleLog log_;
    DiskFiles files_;
    DesktopSystem system_;
    SdlGraphics graphics_;
    DesktopSpeaker speaker_;
    CurlHttp http_;
    AesCipher cipher_;
    Overlay overlay_;
    DesktopUi native_;

    engine::Engine engine_;
    StandIns plugins_;
    engine::Subscription scene_changes_;
    engine::Subscription overlay_errors_;
};

}  // namespace host
