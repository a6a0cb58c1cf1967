"""The voices of the band. Each takes a note such as "F#5" and how long it is held."""

from functools import cache

import numpy as np

from .dsp import clock, contour, noise, ringing, sine, struck

SEMITONES = "C C# D Eb E F F# G Ab A Bb B".split()


def pitch(note):
    name, octave = note[:-1], int(note[-1])
    return 440 * 2 ** (octave - 4 + (SEMITONES.index(name) - SEMITONES.index("A")) / 12)


def _bar(note, partials, seconds, attack):
    return ringing([(pitch(note) * ratio, level, decay) for ratio, level, decay in partials], seconds, attack)


@cache
def music_box(note, held):
    """A plucked steel tooth. Its twin, tuned a hair higher, makes it shimmer."""
    partials = [(1, 1, 0.42), (1.003, 0.2, 0.55), (2, 0.2, 0.25), (3, 0.05, 0.12), (6.27, 0.05, 0.04)]
    return _bar(note, partials, held + 0.9, attack=0.003)


@cache
def bell(note, held):
    return _bar(note, [(1, 1, held / 3), (2, 0.14, held / 5), (2.76, 0.1, 0.07), (5.4, 0.04, 0.03)], held, 0.002)


@cache
def marimba(note, held):
    return _bar(note, [(1, 1, 0.17), (4, 0.2, 0.04), (9.9, 0.04, 0.012)], held + 0.4, attack=0.003)


@cache
def bass(note, held):
    """A plucked string, with enough overtones to be heard from a phone's loudspeaker."""
    partials = [(1, 1, 0.4), (2, 0.6, 0.28), (3, 0.3, 0.17), (4, 0.14, 0.1), (5, 0.06, 0.07)]
    return _bar(note, partials, held + 0.1, attack=0.008)


@cache
def ocarina(note, held):
    seconds = held + 0.06
    vibrato = 0.004 * sine(5.2, seconds) * np.minimum(clock(seconds) / 0.5, 1)
    hertz = pitch(note) * (1 + vibrato)
    tone = sine(hertz, seconds) + 0.12 * sine(2 * hertz, seconds) + 0.06 * sine(3 * hertz, seconds)
    breath = 0.025 * noise(seconds, pitch(note), 3 * pitch(note), seed=1)
    return (tone + breath) * contour((0, 0), (0.05, 1), (held - 0.05, 0.7), (seconds, 0))


@cache
def shaker(seed):
    return noise(0.12, 4500, 8000, seed) * struck(0.12, 0.025, attack=0.014)
