"""Rewards. They keep to the tune's five safest notes, so they suit whichever bar they fall in."""

from .dsp import in_room, mix
from .instruments import bell, marimba, music_box


def run(instrument, notes, step, held):
    """Notes one after another, `step` seconds apart."""
    return mix(*((index * step, instrument(note, held)) for index, note in enumerate(notes.split())))


def chime(notes):
    return in_room(run(bell, notes, step=0.075, held=0.7), wetness=0.05)


def celebration():
    """A sweep upward, "ta-ta-ta-daa", and glitter falling."""
    return in_room(mix(
        (0.0, 0.5 * run(marimba, "C4 E4 G4 A4 C5 D5 E5 G5", step=0.05, held=0.1)),
        (0.45, 0.7 * run(bell, "G5 G5 A5", step=0.15, held=0.5)),
        (0.45, 0.4 * run(marimba, "E5 E5 E5", step=0.15, held=0.1)),
        (0.95, 0.5 * run(music_box, "C4 G4 E5 G5 C6 E6", step=0.014, held=1.0)),
        (1.3, 0.16 * run(bell, "C7 G6 A6 E6 G6 D6 E6 C6", step=0.1, held=0.8)),
    ), seconds=1.0)


def ovation():
    return in_room(mix(
        (0.0, run(bell, "G5 C6 E6 D6 G6", step=0.11, held=0.7)),
        (0.6, 0.6 * run(music_box, "C5 G5 E6 C7", step=0.02, held=0.6)),
    ))


def solved():
    return in_room(mix(
        (0.0, run(marimba, "C5 E5 G5 E5 G5 A5", step=0.11, held=0.1)),
        (0.72, 0.55 * run(music_box, "C5 E5 G5 C6", step=0.02, held=0.7)),
        (0.95, 0.25 * run(bell, "E6 G6 C7", step=0.09, held=0.8)),
    ))


def sprouting():
    """Over before the next one starts, 400 ms later."""
    return in_room(run(bell, "G4 A4 C5 D5 E5 G5 A5 C6", step=0.04, held=0.26), seconds=0.3)


SOUNDS = {
    "success1": celebration,
    "success2": lambda: chime("C6 E6 G6 C7"),
    "success3": lambda: chime("G5 C6 D6 G6"),
    "success4": lambda: chime("A5 E6 C6 A6"),
    "success5": ovation,
    "win": solved,
    "grow": sprouting,
}
