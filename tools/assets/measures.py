"""The girls' measurements, assets/girls.toml, from which the game's own tables are written too."""

import tomllib
from pathlib import Path

MEASURES = tomllib.loads((Path(__file__).resolve().parents[2] / "assets" / "girls.toml").read_text())


def hers(table, girl):
    """A girl's row of a table that has one for each."""
    return table[f"lumetta{girl}"] if isinstance(table, dict) else table[girl - 1]


def moved(point, dx, dy):
    return point[0] + dx, point[1] + dy


BODY = tuple(MEASURES["figure"]["body_point"])
HEAD = moved(BODY, *MEASURES["figure"]["head_from_body"])
