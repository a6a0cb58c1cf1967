"""Performs the score. A player turns one bar into (quaver, sound) cues."""

import numpy as np

from . import instruments, score
from .dsp import looped, mix, reverberation

QUAVERS_PER_BAR = 8
BEAT = 60 / score.BEATS_PER_MINUTE
QUAVER = BEAT / 2


def moment(quaver):
    beat, second_half = divmod(quaver, 2)
    return (beat + second_half * score.SWING) * BEAT


def notes(melody):
    """The (quaver, note, length in quavers) of every note in a bar."""
    quaver = 0
    for word in melody.split():
        note, _, written_length = word.partition(":")
        length = int(written_length or 1)
        if note != "-":
            yield quaver, note, length
        quaver += length
    if quaver != QUAVERS_PER_BAR:
        raise ValueError(f"a bar of {quaver} quavers: {melody}")


def harmony(chords, quaver):
    """The bass notes and the chord notes that hold at a quaver of the bar."""
    names = chords.split()
    return [part.split() for part in score.CHORDS[names[quaver * len(names) // QUAVERS_PER_BAR]]]


def tune(instrument, octaves=0):
    def play(_chords, melody):
        for quaver, note, length in notes(melody):
            stress = 0.78 if quaver % 2 else 1
            yield quaver, stress * instrument(f"{note[:-1]}{int(note[-1]) + octaves}", length * QUAVER)

    return play


def bass_line(chords, _melody):
    """The root, and then the fifth, or the next root where the chord changes."""
    first, second = harmony(chords, 0)[0], harmony(chords, 4)[0]
    yield 0, instruments.bass(first[0], 3 * QUAVER)
    yield 4, 0.85 * instruments.bass(second[1] if second[0] == first[0] else second[0], 3 * QUAVER)


def skipping(chords, _melody):
    for quaver, stress in (2, 1), (6, 0.9), (7, 0.4):
        for note in harmony(chords, quaver)[1]:
            yield quaver, stress * instruments.marimba(note, QUAVER)


def rippling(chords, _melody):
    for quaver, step in enumerate([0, 1, 2, 1] * 2):
        yield quaver, instruments.music_box(harmony(chords, quaver)[1][step], QUAVER)


def shaking(_chords, _melody):
    for quaver in range(QUAVERS_PER_BAR):
        yield quaver, (1 if quaver % 4 == 2 else 0.45) * instruments.shaker(quaver)


# Each player, how loud it is, and where it sits from left (0) to right (1).
BAND = {
    "music_box": (tune(instruments.music_box), 0.8, 0.45),
    "ocarina": (tune(instruments.ocarina), 0.62, 0.5),
    "low_ocarina": (tune(instruments.ocarina, octaves=-1), 0.2, 0.65),
    "bass": (bass_line, 0.55, 0.5),
    "skipping": (skipping, 0.25, 0.68),
    "rippling": (rippling, 0.26, 0.32),
    "shaker": (shaking, 0.07, 0.25),
}


def bg_music():
    bars = [(bar, [*leads, *backing, "bass"]) for part, leads, backing in score.FORM for bar in part]
    left, right = [], []
    for number, (bar, players) in enumerate(bars):
        for play, level, seat in (BAND[name] for name in players):
            for quaver, sound in play(*bar):
                start = moment(number * QUAVERS_PER_BAR + quaver)
                left.append((start, level * np.cos(seat * np.pi / 2) * sound))
                right.append((start, level * np.sin(seat * np.pi / 2) * sound))

    def side(cues, seed):
        dry = mix(*cues)
        hall = mix((0, dry), (0, 0.09 * reverberation(dry, 1.4, seed)))
        return looped(hall, moment(len(bars) * QUAVERS_PER_BAR))

    return np.column_stack([side(left, seed=1), side(right, seed=2)])


SOUNDS = {"bg_music": bg_music}
