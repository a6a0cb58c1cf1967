#pragma once

#include <memory>
#include <string>

#include "host/options.hpp"

namespace host {

class Mixer;
class SoundDevice;
class Window;

/// What a run with a person in front of it has and a scripted one has not: window, sound and browser.
class Desktop {
public:
    /// Throws when there is no display. With no sound device it warns and goes on.
    Desktop(const Options& options, bool fullscreen);
    ~Desktop();

    Window& window() const { return *window_; }

    /// Null with no sound device.
    Mixer* mixer() const;

    /// Hands the address to the desktop's opener as one argument, through no shell.
    static bool open_in_browser(const std::string& url);

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<SoundDevice> sound_;
};

}  // namespace host
