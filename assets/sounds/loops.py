"""Sounds that last while a finger is down. Every tone fits its loop a whole number of times."""

import numpy as np

from .dsp import band, clock, contour, looped, mix, noise, sine
from .effects import bubble, swish
from .instruments import bell

FAN = 196  # G and C: the motors hum in the tune's key.
CLIPPER = 131


def motor(hertz, seconds, overtones):
    return sum(level * sine(hertz * number, seconds) for number, level in enumerate(overtones, start=1))


def from_stillness(loop):
    """Turns a loop so that it begins where the wave rests near zero, and starts without a click."""
    around = sum(np.abs(np.roll(loop, shift)) for shift in range(-3, 5))
    return np.roll(loop, -np.argmin(around))


def blowing(fan_hertz, seconds):
    air = noise(seconds, 220, 1300, seed=1) + 0.4 * noise(seconds, 1200, 3800, seed=2)
    return air + motor(fan_hertz, seconds, [0.25, 0.3, 0.1, 0.16, 0, 0.06])


def dryer_start():
    """The switch, and the fan coming up to speed; it gives way to the loop."""
    seconds = 0.7
    speed = FAN * (1 - 0.75 * np.exp(-clock(seconds) / 0.11))
    whine = motor(speed, seconds, [0.3, 0.5, 0.25, 0.35, 0, 0.15])
    rush = (0.5 * blowing(speed, seconds) + whine) * contour((0, 0), (0.07, 1), (0.25, 0.9), (seconds, 0))
    return mix((0, 2.5 * swish(0.018, 700, 3000, seed=3, peak=0.1)), (0.01, rush))


def dryer_on():
    seconds = 3
    return from_stillness(blowing(FAN, seconds) * (1 + 0.05 * sine(2 / seconds, seconds)))


def shower():
    """A rush of water, and hundreds of drops landing in it."""
    seconds = 4
    chance = np.random.RandomState(4)
    drops = [
        (chance.uniform(0, seconds), chance.uniform() ** 3 * bubble(600 * 4 ** chance.uniform(), length))
        for length in chance.uniform(0.012, 0.045, size=700)
    ]
    patter = 1 + 0.35 * noise(seconds, 10, 70, seed=5)
    rush = patter * noise(seconds, 1300, 6000, seed=6) + 0.5 * noise(seconds, 300, 1300, seed=7)
    return from_stillness(0.3 * rush + looped(mix(*drops), seconds))


def trimmer():
    seconds = 2
    wavering = CLIPPER + 0.7 * sine(3, seconds)
    hum = band(motor(wavering, seconds, [1 / number**0.8 for number in range(1, 25)]), 180, 1900)
    blades = (0.5 + 0.5 * sine(wavering, seconds)) ** 4 * noise(seconds, 2000, 5500, seed=8)
    return from_stillness(hum + 0.45 * blades)


def hair_spray():
    seconds = 2
    jet = noise(seconds, 2800, 7000, seed=9) + 0.3 * noise(seconds, 900, 2500, seed=10)
    return from_stillness(jet * (1 + 0.08 * noise(seconds, 4, 25, seed=11)))


def perfume():
    """Puffs from an atomiser, a twinkle in each."""
    interval = 0.6
    twinkles = ["G6", "C7", "A6", "E6"]
    cues = []
    for index, note in enumerate(twinkles):
        cues += [
            (index * interval, swish(0.4, 2600, 7000, seed=index, peak=0.12)),
            (index * interval, 0.3 * swish(0.14, 600, 1800, seed=index, peak=0.3)),
            (index * interval + 0.14, 0.3 * bell(note, 0.45)),
        ]
    return looped(mix(*cues), interval * len(twinkles))


SOUNDS = {sound.__name__: sound for sound in (dryer_start, dryer_on, shower, trimmer, hair_spray, perfume)}
