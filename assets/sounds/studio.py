"""Brings a sound to its loudness and writes it to a file."""

from functools import cache
from threading import Lock

import numpy as np
import soundfile

from . import effects, jingles, loops, music
from .dsp import RATE, samples

SOUNDS = effects.SOUNDS | jingles.SOUNDS | loops.SOUNDS | music.SOUNDS
CEILING = 0.92  # Leaves room for the overshoot of lossy decoding.
ENCODINGS = {".ogg": "VORBIS", ".caf": "PCM_16", ".wav": "PCM_16"}
BOOTH = Lock()  # A sound's formats are written side by side; the second waits for the first's take.


def loudness_of(sound):
    """The level, in dB, of the loudest fifth of a second: about the time over which the ear adds up."""
    window = samples(0.2)
    power = np.mean(sound.reshape(len(sound), -1) ** 2, axis=1)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


@cache
def mastered(name, loudness):
    sound = SOUNDS[name]()
    sound = sound * 10 ** ((loudness - loudness_of(sound)) / 20)
    excess = 20 * np.log10(np.max(np.abs(sound)) / CEILING)
    if excess > 0:
        raise SystemExit(f"{name} would clip: lower its loudness by {excess:.1f} dB")
    return sound


def record(name, loudness, target):
    with BOOTH:
        sound = mastered(name, loudness)
    with soundfile.SoundFile(target, "w", RATE, sound.ndim, ENCODINGS[target.suffix]) as file:
        # A second at a time: the Vorbis encoder keeps all that it is handed on its stack.
        for start in range(0, len(sound), RATE):
            file.write(sound[start:start + RATE])
