"""Sounds that play once: things tapped, popped, snipped and brushed."""

import numpy as np

from .dsp import contour, glide, in_room, mix, noise, ringing, sine, struck
from .instruments import marimba


def bubble(hertz, seconds):
    """A bubble's note rises as it nears the surface."""
    return sine(glide(hertz, 2.4 * hertz, seconds), seconds) * struck(seconds, seconds / 3, attack=0.003)


def click(hertz, decay, seed):
    """Metal meeting metal: a tick, and partials that belong to no scale."""
    seconds = 6 * decay
    partials = [(hertz * ratio, 0.6 / ratio, decay / ratio**0.5) for ratio in (1, 1.47, 2.09, 2.56, 3.3)]
    tick = noise(seconds, hertz / 2, 7000, seed) * struck(seconds, 0.004, attack=0.0006)
    return ringing(partials, seconds, attack=0.0006) + 0.6 * tick


def swish(seconds, low, high, seed, peak=0.4):
    return noise(seconds, low, high, seed) * contour((0, 0), (peak * seconds, 1), (seconds, 0))


def button():
    return in_room(mix((0, 0.7 * bubble(390, 0.06)), (0.025, marimba("G5", 0) * struck(0.4, 0.09))), seconds=0.15)


def lather(pitches, seed):
    pops = [(0.055 * index, 0.8**index * bubble(hertz, 0.08)) for index, hertz in enumerate(pitches)]
    return in_room(mix(*pops, (0, 0.035 * swish(0.25, 2000, 6000, seed))), seconds=0.2, wetness=0.06)


def snip(hertz, closing, seed):
    """The blades touch, shear through the hair, and the handles meet."""
    crunch = 1 + 0.6 * sine(glide(110, 260, closing), closing)
    return in_room(mix(
        (0, 0.5 * click(1.25 * hertz, 0.012, seed)),
        (0.008, 0.28 * crunch * swish(closing, 2200, 6500, seed, peak=0.8)),
        (closing, click(hertz, 0.022, seed + 1)),
        (closing, ringing([(520, 0.4, 0.012)], 0.08)),
    ), seconds=0.15)


def comb_stroke(seconds, teeth_per_second, seed):
    """Hair rustling, and the teeth flicking through it ever faster."""
    teeth = (0.5 + 0.5 * sine(glide(teeth_per_second, 1.8 * teeth_per_second, seconds), seconds)) ** 3
    rustle = swish(seconds, 1600, 5000, seed, peak=0.55) * (0.45 + teeth)
    return rustle + 0.45 * swish(seconds, 450, 1500, seed + 1, peak=0.35)


def camera():
    """The shutter opens and shuts, and the film winds on."""
    winding = sum(sine(glide(310, 360, 0.22) * overtone, 0.22) / overtone for overtone in range(1, 7))
    return in_room(mix(
        (0, click(1500, 0.009, seed=1)),
        (0.005, 0.3 * swish(0.07, 1200, 5000, seed=2)),
        (0.095, click(1050, 0.014, seed=3)),
        (0.095, ringing([(240, 0.6, 0.02)], 0.12)),
        (0.17, 0.07 * winding * contour((0, 0), (0.03, 1), (0.17, 1), (0.22, 0))),
        (0.17, 0.08 * swish(0.22, 900, 3500, seed=4)),
    ), seconds=0.2)


def tile_slide():
    """Wood sliding and knocking home. As long as one move, since a shuffle repeats it."""
    knock = ringing([(523, 1, 0.016), (1190, 0.5, 0.01), (2300, 0.2, 0.005)], 0.06, attack=0.001)
    return mix((0, 0.3 * swish(0.15, 500, 1900, seed=5, peak=0.6)), (0.14, knock))


def stopper():
    """A glass stopper pops out and touches the bottle's neck."""
    glass = ringing([(2093, 0.4, 0.11), (3136, 0.15, 0.07), (5200, 0.06, 0.03)], 0.5)
    return in_room(mix((0, bubble(330, 0.11)), (0, 0.12 * swish(0.05, 800, 3000, seed=6)), (0.11, glass)), seconds=0.2)


def can_shake():
    """The ball strikes either end of the can in turn, and the paint sloshes after it."""
    cues = []
    for stroke, force in enumerate([0.7, 0.9, 1, 0.9, 0.8, 0.5]):
        start = 0.115 * stroke
        cues += [
            (start, 0.14 * force * swish(0.1, 500, 2200, stroke)),
            (start + 0.04, force * click(1750 if stroke % 2 else 1380, 0.014, stroke)),
            (start + 0.062, 0.25 * force * click(2100, 0.007, stroke)),
        ]
    return in_room(mix(*cues), seconds=0.15)


def curling_iron():
    """The tongs close, and steam sighs out with a fine crackle."""
    seconds = 1.7
    crackle = np.clip(noise(seconds, 25, 110, seed=7), 0, 1.2) * noise(seconds, 3000, 6500, seed=8)
    steam = noise(seconds, 1500, 5000, seed=9) + 0.7 * crackle
    sigh = contour((0, 0), (0.1, 1), (0.8, 0.7), (seconds, 0))
    return mix((0.008, 0.9 * click(900, 0.012, seed=10)), (0.04, np.tanh(0.5 * steam) * sigh))


SOUNDS = {
    "button": button,
    "bubble1": lambda: lather([420, 560, 760], seed=1),
    "bubble2": lambda: lather([520, 700], seed=2),
    "bubble3": lambda: lather([360, 610, 500, 880], seed=3),
    "cut1": lambda: snip(2300, closing=0.10, seed=11),
    "cut2": lambda: snip(2550, closing=0.08, seed=21),
    "cut3": lambda: snip(2100, closing=0.12, seed=31),
    "comb1": lambda: comb_stroke(0.42, teeth_per_second=42, seed=12),
    "comb2": lambda: comb_stroke(0.36, teeth_per_second=52, seed=22),
    "comb3": lambda: comb_stroke(0.45, teeth_per_second=35, seed=32),
    "camera": camera,
    "slide_short": tile_slide,
    "bottle_open": stopper,
    "spray_shake": can_shake,
    "hair_burn": curling_iron,
}
