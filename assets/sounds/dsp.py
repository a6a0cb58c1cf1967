"""Building blocks. A sound is an array of samples; times are in seconds and pitches in hertz.

Filters work on the whole spectrum at once and so treat a sound as a ring: filtered noise loops
without a seam, and anything else is filtered before it gets its envelope.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def sine(hertz, seconds):
    """A sine wave. `hertz` is one pitch, or one for every sample."""
    pitch = np.broadcast_to(hertz, samples(seconds))
    return np.sin(2 * np.pi * (np.cumsum(pitch) - pitch) / RATE)


def glide(start, end, seconds):
    return np.geomspace(start, end, samples(seconds))


def contour(*points):
    """An envelope through (time, level) points, eased so that it has no corners at silence."""
    times, levels = zip(*points)
    return np.sin(np.pi / 2 * np.interp(clock(times[-1]), times, levels)) ** 2


def struck(seconds, decay, attack=0.002):
    """The envelope of something hit: up at once, then dying away, and silent at its end."""
    edges = contour((0, 0), (attack, 1), (seconds * 0.8, 1), (seconds, 0))
    return edges * np.exp(-clock(seconds) / decay)


def ringing(partials, seconds, attack=0.002):
    """A struck body, given the (pitch, level, decay) of each of its partials."""
    return sum(
        level * sine(hertz, seconds) * struck(seconds, decay, attack)
        for hertz, level, decay in partials
        if hertz < RATE / 3
    )


def band(sound, low, high):
    """Keeps what lies between two pitches, falling off gently beyond them."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high, seed):
    """A band of noise whose level is about that of a full sine wave."""
    hiss = band(np.random.RandomState(seed).standard_normal(samples(seconds)), low, high)
    return 0.7 * hiss / hiss.std()


def mix(*cues):
    """Lays (start, sound) cues over each other."""
    length = max(samples(start) + len(sound) for start, sound in cues)
    track = np.zeros(length)
    for start, sound in cues:
        track[samples(start):samples(start) + len(sound)] += sound
    return track


def looped(sound, seconds):
    """Winds a sound round a loop, so that what rings past the end is heard at the beginning."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def reverberation(sound, seconds, seed=0):
    """The answer of a small bright room to a sound; it lasts `seconds` longer."""
    response = noise(seconds, 250, 4500, seed) * struck(seconds, seconds / 6, attack=0.03)
    response /= np.sqrt(np.sum(response**2))
    length = len(sound) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(response, size))[:length]


def in_room(sound, seconds=0.6, wetness=0.1):
    lead_in = 0.008  # Lossy coding smears an attack backwards, and needs somewhere to put it.
    return mix((lead_in, sound), (lead_in, wetness * reverberation(sound, seconds)))
