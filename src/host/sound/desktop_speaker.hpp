#pragma once

#include "engine/ports/speaker.hpp"

namespace host {

class DiskFiles;
class Journal;
class Mixer;

class DesktopSpeaker final : public engine::Speaker {
public:
    /// Without a mixer nothing is heard, and all else is the same.
    DesktopSpeaker(DiskFiles& files, Journal& journal, Mixer* mixer)
        : files_(files), journal_(journal), mixer_(mixer) {}

    std::shared_ptr<engine::Sound> load(const engine::File& file) override;
    void play(int channel, const std::shared_ptr<engine::Sound>& sound, int loops) override;
    void stop(int channel) override;
    void set_paused(int channel, bool paused) override;
    void set_volume(int channel, float volume) override;

    /// A desktop always mixes its programs' sound.
    bool set_ambient_mix_mode() override { return true; }

private:
    DiskFiles& files_;
    Journal& journal_;
    Mixer* mixer_;
};

}  // namespace host
