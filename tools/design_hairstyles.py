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
    # Long waves, with a fringe swept from a parting on the left.
    1: Style(
        front=[
            [
                [(-24, -218), (-92, -212), (-96, -130), (-128, 40)],
                [(-26, -200), (-76, -192), (-84, -120), (-104, 56)],
            ],
            [
                [(-26, -198), (-56, -186), (-70, -160), (-80, -108)],
                [(-28, -186), (-50, -172), (-66, -150), (-76, -112)],
            ],
            [
                [(-30, -188), (-20, -168), (-4, -152), (16, -143)],
                [(-28, -198), (6, -180), (40, -152), (64, -132)],
                [(-26, -206), (30, -200), (68, -164), (82, -108)],
            ],
            [
                [(-24, -212), (84, -214), (78, -150), (106, 56)],
                [(-24, -219), (104, -228), (92, -150), (130, 40)],
            ],
        ],
        behind=[[
            [(-76, -140), (-96, -80), (-112, -20), (-128, 56)],
            [(-50, -140), (-66, -70), (-82, 0), (-96, 84)],
            [(0, -140), (0, -70), (0, 0), (0, 90)],
            [(50, -140), (66, -70), (82, 0), (96, 84)],
            [(76, -140), (96, -80), (112, -20), (128, 56)],
        ]],
        slack=5,
        unevenness=0.08,
    ),
    # A round cloud of curls, a few of them on the forehead.
    2: Style(
        front=both_sides(
            [
                [(0, -218), (0, -240), (0, -270), (0, -296)],
                [(-30, -214), (-42, -236), (-54, -258), (-66, -282)],
                [(-58, -204), (-76, -218), (-96, -232), (-116, -244)],
                [(-70, -186), (-92, -188), (-116, -190), (-140, -192)],
                [(-80, -164), (-100, -154), (-120, -144), (-142, -134)],
            ],
            [
                [(0, -212), (0, -196), (0, -184), (0, -170)],
                [(-40, -210), (-44, -196), (-48, -182), (-52, -166)],
                [(-68, -200), (-76, -180), (-82, -160), (-88, -128)],
            ],
        ),
        behind=both_sides([
            [(-70, -168), (-94, -166), (-120, -164), (-144, -160)],
            [(-66, -150), (-90, -136), (-114, -122), (-140, -106)],
            [(-56, -134), (-80, -108), (-102, -84), (-124, -60)],
            [(-30, -150), (-52, -108), (-72, -68), (-94, -26)],
            [(0, -160), (-16, -110), (-32, -60), (-50, -10)],
        ]),
        slack=5,
        unevenness=0.1,
    ),
    # Long and sleek, with a full, rounded fringe.
    3: Style(
        front=both_sides(
            [
                [(0, -232), (-100, -232), (-86, -150), (-112, 30)],
                [(0, -228), (-86, -222), (-78, -150), (-98, 44)],
            ],
            [
                [(0, -228), (-52, -222), (-72, -180), (-76, -112)],
                [(0, -228), (-36, -218), (-52, -184), (-56, -143)],
                [(0, -228), (-16, -212), (-26, -182), (-27, -147)],
                [(0, -228), (0, -206), (0, -180), (0, -146)],
            ],
        ),
        behind=both_sides([
            [(-76, -150), (-88, -90), (-100, -20), (-110, 54)],
            [(-50, -150), (-60, -80), (-72, -10), (-82, 72)],
            [(0, -150), (0, -80), (0, 0), (0, 80)],
        ]),
        slack=4,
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
