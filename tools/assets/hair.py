"""Where the locks of each girl's hair have their roots, in the order the game makes them."""

from dataclasses import dataclass

LOCK_LENGTH = 223
ROOT_ANCHOR = (0.5, 0.035)
LOCK_WIDTHS = {"loose_curly": 24, "curly": 29, "straight": 18}
HAIR_TYPES = {1: "loose_curly", 2: "curly", 3: "straight"}
COLORS = [
    (255, 255, 255), (255, 230, 160), (205, 150, 0), (110, 60, 20), (80, 30, 0),
    (100, 15, 15), (36, 20, 1), (5, 5, 5), (255, 230, 60), (255, 50, 0),
    (223, 40, 155), (135, 40, 170), (0, 170, 255), (20, 245, 205), (115, 220, 0),
]
NATURAL_COLORS = {1: COLORS[5], 2: COLORS[6], 3: COLORS[2]}


@dataclass(frozen=True)
class Root:
    x: float  # From the head's anchor, the bottom centre of its picture.
    y: float
    behind: bool  # Hangs behind the head and the body.


def roots(girl):
    base_line = {1: 0, 2: -28, 3: -12}[girl]
    front = [*_forehead(girl), *_crown(girl), *_sides(girl)]
    return [Root(x, base_line - up, False) for x, up in front] + [Root(x, base_line - up, True) for x, up in _nape()]


def _columns(places, pair_gap, rise, last_doubled):
    """A pair of locks at every place, and a second pair above it in the inner columns."""
    for column, (x, up) in enumerate(places, start=1):
        yield from [(x, up), (x + pair_gap, up)]
        if 2 <= column <= last_doubled:
            yield from [(x, up + rise), (x + pair_gap, up + rise)]


def _forehead(girl):
    step = 10.3 if girl == 3 else 10.5
    yield from _columns([(-58 + step * i, 204) for i in range(1, 11)], 4, 4 if girl == 3 else 6, 9)
    if girl == 2:
        yield from _columns([(-75 + step * i, 192) for i in range(1, 14)], 5, 6, 11)
    else:
        yield from _columns([(-66 + step * i, 192) for i in range(1, 13)], 4, 6, 11)

    first, last = {1: (-68, 70), 2: (-72, 68), 3: (-68, 64)}[girl]
    middle = [179, 180, 181, 182, 182, 182, 182, 182, 181, 180, 179]
    ups = [183, 176, *middle, 176, 184] if girl == 2 else [182, 177, *middle, 177, 182]
    yield from _columns(zip([first, *range(-60, 61, 10), last], ups, strict=True), 4, 6, 14)


def _crown(girl):
    xs = [*range(-42, 39, 8), 44 if girl == 2 else 46]
    ups = [206, 209, 212, 214, 216, 216.5, 216, 215, 214, 212, 209, 204 if girl == 3 else 206]
    yield from zip(xs, ups, strict=True)
    xs = {1: [-55, -62, 58, 67], 2: [-57, -64, 58, 64], 3: [-55, -62, 55, 62]}[girl]
    yield from zip(xs, [198, 190, 199, 190], strict=True)


def _sides(girl):
    outer = {
        1: [-72, -74, -76, -77, -78, -79, -80, -81, 76, 78, 79, 80, 81, 82, 83, 84],
        2: [-77, -80, -82, -84, -85, -86, -87, -90, 77, 80, 82, 84, 86, 87, 89, 90],
        3: [-71, -73, -75, -76, -77, -78, -79, -80, 72, 74, 76, 77, 78, 79, 80, 80],
    }[girl]
    yield from zip(outer, [175, 170, 165, 160, 155, 150, 142, 134] * 2, strict=True)
    if girl == 2:
        yield from zip([-71, -73, -75, -78, -82, 72, 74, 75, 78, 82], [170, 165, 160, 152, 143] * 2, strict=True)
        yield from zip([-70, -72, 70, 72], [170, 165] * 2, strict=True)
    else:
        yield from zip([-66, -68, -70, -71, -74, 67, 69, 70, 71, 75], [170, 165, 160, 155, 147] * 2, strict=True)
        yield from zip([-63, -65, 62, 64], [170, 165] * 2, strict=True)


def _nape():
    for start, columns, up in [(-82, 15, 136), (-83, 15, 124), (-85, 16, 111)]:
        for column in range(1, columns + 1):
            yield from [(start + 10 * column, up), (start + 10 * column, up - 6)]
