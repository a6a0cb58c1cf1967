#!/usr/bin/python3
"""Combs the three starting hairstyles and writes them to assets/data/hair_def_N.json.

A style is a few guide curves, drawn as the hair should flow. A lock is straight, so it takes the
curve that passes nearest to its root and reaches along it as far as it can without leaving it.
"""

import json
import math
import random
from dataclasses import dataclass
from itertools import pairwise
from pathlib import Path

from assets import hair

DATA = Path(__file__).resolve().parent.parent / "assets" / "data"
REACH = hair.LOCK_LENGTH * (1 - hair.ROOT_ANCHOR[1])  # From root to tip, at full length.
SHORTEST = 0.2  # As short as the scissors cut.
STEPS = 48  # Points along a curve.
BLENDS = 10  # Curves between two neighbouring guides.


@dataclass(frozen=True)
class Style:
    # Each is a list of sheets of hair; a sheet is a row of guides, with more curves blended in between
    # them. A guide is the four points of a cubic Bézier curve, from the head's anchor.
    front: list
    behind: list
    slack: float  # How far a lock may stray from its curve.
    unevenness: float  # The share of its length that a lock may lose by chance.


def mirrored(sheet):
    return [[(-x, y) for x, y in guide] for guide in sheet]


def both_sides(*sheets):
    return [*sheets, *map(mirrored, sheets)]


STYLES = {
    # Long waves, swept from a parting on the left.
    1: Style(
        front=[
            [
                [(-6, -216), (-90, -214), (-100, -140), (-124, 30)],
                [(-20, -204), (-84, -200), (-94, -130), (-118, 40)],
            ],
            [
                [(-18, -208), (-56, -190), (-76, -156), (-88, -104)],
                [(-20, -186), (-46, -170), (-66, -146), (-80, -108)],
            ],
            [
                [(-32, -188), (-10, -168), (24, -152), (60, -144)],
                [(-32, -202), (10, -186), (56, -166), (84, -124)],
                [(-30, -216), (36, -212), (76, -176), (94, -108)],
            ],
            [  # Closes the parting at the crown.
                [(6, -216), (-2, -214), (-10, -212), (-18, -209)],
                [(14, -215), (4, -214), (-6, -212), (-16, -209)],
            ],
            [
                [(-20, -216), (90, -222), (94, -150), (122, 40)],
                [(-20, -222), (100, -228), (98, -160), (126, 30)],
            ],
        ],
        behind=[[
            [(-76, -140), (-98, -80), (-116, -20), (-130, 60)],
            [(-40, -140), (-48, -70), (-56, 0), (-64, 88)],
            [(30, -140), (36, -70), (42, 0), (48, 88)],
            [(72, -140), (96, -80), (118, -20), (139, 60)],
        ]],
        slack=10,
        unevenness=0.05,
    ),
    # A mass of ringlets down to the shoulders, parted in the middle.
    2: Style(
        front=both_sides(
            [
                [(8, -246), (-100, -258), (-128, -170), (-142, -30)],
                [(8, -226), (-80, -226), (-108, -160), (-130, -10)],
                [(8, -206), (-64, -196), (-92, -150), (-120, 0)],
            ],
            [  # Closes the parting at the crown.
                [(-2, -244.5), (14, -243), (30, -238), (44, -230)],
                [(-6, -244), (10, -242), (26, -236), (40, -228)],
            ],
        ),
        behind=both_sides([
            [(-76, -170), (-104, -120), (-124, -70), (-142, -6)],
            [(-50, -170), (-74, -100), (-92, -40), (-108, 44)],
            [(0, -170), (0, -100), (0, 0), (0, 60)],
        ]),
        slack=10,
        unevenness=0.15,
    ),
    # Long and sleek, with a full, rounded fringe.
    3: Style(
        front=both_sides(
            [
                [(4, -231), (-104, -232), (-100, -150), (-110, 40)],
                [(-8, -228), (-90, -224), (-92, -150), (-106, 48)],
            ],
            [
                [(0, -234), (-56, -220), (-78, -180), (-88, -108)],
                [(0, -236), (-34, -216), (-56, -186), (-66, -146)],
                [(0, -238), (-18, -216), (-32, -186), (-36, -152)],
                [(0, -238), (0, -210), (0, -180), (0, -149)],
            ],
        ),
        behind=both_sides([
            [(-76, -150), (-86, -90), (-96, -20), (-104, 60)],
            [(-50, -150), (-60, -80), (-72, -10), (-82, 76)],
            [(0, -150), (0, -80), (0, 0), (0, 80)],
        ]),
        slack=7,
        unevenness=0.03,
    ),
}


def bezier(guide, t):
    weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
    return sum(weight * point for weight, point in zip(weights, guide))


def curves(sheets):
    """Every guide and every blend of two neighbours, as points in the complex plane."""
    for sheet in sheets:
        for first, second in pairwise(sheet):
            for share in (blend / BLENDS for blend in range(BLENDS + 1)):
                guide = [complex(*a) * (1 - share) + complex(*b) * share for a, b in zip(first, second)]
                yield [bezier(guide, step / STEPS) for step in range(STEPS + 1)]


def comb(root, flow, slack):
    """The way from a root to the tip of its lock."""
    curve, start = min(((curve, step) for curve in flow for step in range(STEPS)),
                       key=lambda place: abs(place[0][place[1]] - root))
    ahead = [point - curve[start] for point in curve[start + 1:]]

    def fits(count):
        tip = ahead[count - 1]
        return abs(tip) <= REACH and all(abs((point / tip).imag) * abs(tip) <= slack for point in ahead[:count])

    long_enough = next((count for count, point in enumerate(ahead, 1) if abs(point) >= SHORTEST * REACH), len(ahead))
    return ahead[max(long_enough, *filter(fits, range(1, len(ahead) + 1))) - 1]


def hairstyle(girl, style):
    chance = random.Random(girl)
    flows = {False: list(curves(style.front)), True: list(curves(style.behind))}
    for root in hair.roots(girl):
        way = comb(complex(root.x, root.y), flows[root.behind], style.slack)
        length = abs(way) / REACH * (1 - style.unevenness * chance.random())
        yield {
            "rotation": round(math.degrees(math.atan2(-way.real, way.imag)), 1),
            "yScale": round(min(max(length, SHORTEST), 1), 3),
        }


def main():
    for girl, style in STYLES.items():
        entries = ",\n".join(f"  {json.dumps(lock)}" for lock in hairstyle(girl, style))
        (DATA / f"hair_def_{girl}.json").write_text(f"[\n{entries}\n]\n")


if __name__ == "__main__":
    main()
