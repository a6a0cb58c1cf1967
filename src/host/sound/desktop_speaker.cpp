/*
 * Lets the engine play sounds from disk through a mixer. Loading opens a file only to check it and
 * learn its length, and keeps the path. Each play opens the file anew, so one sound can run on
 * several channels, each at its own position.
 */
#include "host/sound/desktop_speaker.hpp"

#include "host/files/disk_files.hpp"
#include "host/journal/journal.hpp"
#include "host/sound/mixer.hpp"

namespace host {
namespace {

struct StoredSound final : engine::Sound {
    std::string name;
    Path path;
    engine::Milliseconds length{0};

    engine::Milliseconds duration() const override { return length; }
};

}  // namespace

std::shared_ptr<engine::Sound> DesktopSpeaker::load(const engine::File& file) {
    const auto path = files_.locate(file);
    const auto opened = path ? SoundFile::open(*path) : std::nullopt;
    if (!opened) return nullptr;

    auto sound = std::make_shared<StoredSound>();
    sound->name = file.name;
    sound->path = *path;
    sound->length = opened->duration();
    return sound;
}

void DesktopSpeaker::play(int channel, const std::shared_ptr<engine::Sound>& sound, int loops) {
    // Only sounds made by `load` will do: another kind makes the cast throw.
    const auto& stored = dynamic_cast<const StoredSound&>(*sound);
    // Noted before the mixer is looked at, so the journal is the same with and without sound.
    journal_.record(Journal::Kind::sound, stored.name);
    if (mixer_ == nullptr) return;
    if (auto file = SoundFile::open(stored.path)) mixer_->play(channel, std::move(*file), loops);
}

void DesktopSpeaker::stop(int channel) {
    if (mixer_ != nullptr) mixer_->stop(channel);
}

void DesktopSpeaker::set_paused(int channel, bool paused) {
    if (mixer_ != nullptr) mixer_->set_paused(channel, paused);
}

void DesktopSpeaker::set_volume(int channel, float volume) {
    if (mixer_ != nullptr) mixer_->set_volume(channel, volume);
}

}  // namespace host
