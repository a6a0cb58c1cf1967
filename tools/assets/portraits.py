"""Pictures that show the girls: the drawings under assets/portraits, rendered like any other.

`<g data-girl="2" data-wears="dress 3, lips 5"/>` stands for that girl in girl coordinates, put
together from the game's own pieces, so a portrait never differs from the girl it promises.
"""

import re

from . import drawing, pictures
from .girl import Girl

STAND_IN = re.compile(r'<g data-girl="(\d)"(?: data-wears="([^"]*)")?/>')


def posed(sources, number, wears):
    girl = Girl(sources, int(number))
    for kind, k in re.findall(r"(\w+) (\d+)", wears or ""):
        girl.choose(kind, int(k))
    return girl.markup()


def jobs(sources):
    portraits = sources / "portraits"
    for path in sorted(portraits.rglob("*.svg")):
        for variant in drawing.variants(path):
            svg = STAND_IN.sub(lambda found: posed(sources, *found.groups()), drawing.read(path, variant))
            yield from pictures.picture_jobs(path.relative_to(portraits).with_name(variant).as_posix(), svg)
