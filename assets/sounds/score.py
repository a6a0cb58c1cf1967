"""The salon's tune, in C major. A bar is its chords and its melody, eight quavers long.

"C6" is one quaver, "C6:3" three, and "-" a rest. Two chords share their bar equally.
"""

BEATS_PER_MINUTE = 112
SWING = 0.57  # The share of a beat that its first quaver takes.

# The bass's root and fifth, and the notes that the marimba plays above them.
CHORDS = {
    "C": ("C3 G2", "E4 G4 C5"),
    "C7": ("C3 E3", "E4 G4 Bb4"),
    "Dm": ("D3 A2", "D4 F4 A4"),
    "Em": ("E3 B2", "E4 G4 B4"),
    "F": ("F2 C3", "F4 A4 C5"),
    "G": ("G2 D3", "D4 G4 B4"),
    "G7": ("G2 B2", "F4 G4 B4"),
    "Am": ("A2 E3", "E4 A4 C5"),
    "A7": ("A2 C#3", "E4 G4 C#5"),
}

OPENING = [
    ("C", "E5 G5 C6:2 G5 E5 G5:2"),
    ("Am", "A5 C6 E6:2 C6:3 -"),
    ("F", "A5 C6 D6 C6 A5:2 F5:2"),
    ("G", "G5:3 A5 G5:2 D5:2"),
    ("C", "E5 G5 C6:2 G5 E5 G5:2"),
    ("Am", "A5 C6 E6:2 D6 C6 A5:2"),
]
QUESTION = [
    ("Dm", "F5 A5 D6:2 C6:2 A5:2"),
    ("G G7", "B5:2 G5:2 -:2 G5 F5"),
]
ANSWER = [
    ("F G", "A5 C6 F6 E6 D6:2 B5:2"),
    ("C C7", "C6:4 - G5 A5 Bb5"),
]
DAYDREAM = [
    ("F", "A5:4 C6:3 A5"),
    ("G", "B5:3 A5 G5:4"),
    ("Em", "G5:4 B5:3 G5"),
    ("Am", "A5:3 G5 E5:4"),
    ("Dm", "F5:2 A5:2 D6:3 C6"),
    ("G", "B5:2 G5:2 D6:4"),
    ("Em A7", "E6:3 B5 C#6:2 A5:2"),
    ("Dm G7", "D6:2 A5:2 G5:2 F5:2"),
]
FAREWELL = [
    ("F G", "A5 C6 F6 E6 D6:2 B5:2"),
    ("C", "C6:4 -:4"),
]

# The bars, who plays their melody, and how the others accompany it.
FORM = [
    (OPENING + QUESTION, ["music_box"], ["skipping"]),
    (OPENING + ANSWER, ["music_box"], ["skipping", "shaker"]),
    (DAYDREAM, ["ocarina"], ["rippling"]),
    (OPENING + FAREWELL, ["music_box", "low_ocarina"], ["skipping", "shaker"]),
]
