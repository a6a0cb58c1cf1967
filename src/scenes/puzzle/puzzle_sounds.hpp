#pragma once

#include <memory>

#include "shell/context.hpp"

namespace scenes {

/// The puzzle's own sounds, one at a time on a channel of their own. The sound switch does not reach them.
class PuzzleSounds {
public:
    explicit PuzzleSounds(shell::Context context);

    void playSlideSound() { play(slide_, 1); }
    void playWinSound() { play(win_, 0.6F); }
    void loop_slide_sound() { play(slide_, 0.4F, engine::PlayOptions::endless); }
    void stop() { audio_.stop(channel); }

private:
    static constexpr engine::Channel channel = 16;

    void play(const std::shared_ptr<engine::Sound>& sound, float volume, int loops = 0);

    engine::Audio& audio_;
    std::shared_ptr<engine::Sound> win_;
    std::shared_ptr<engine::Sound> slide_;
};

}  // namespace scenes
