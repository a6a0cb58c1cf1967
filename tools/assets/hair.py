"""Where the locks of each girl's hair have their roots, in the order the game makes them."""

from dataclasses import dataclass

from .measures import MEASURES, hers

LOCK_LENGTH = MEASURES["hair"]["strands"]["length"]
ROOT_ANCHOR = tuple(MEASURES["hair"]["strands"]["root_anchor"])
LOOKS = {look["type"]: look for look in MEASURES["hair"]["strands"]["looks"]}
LOCK_WIDTHS = {hair_type: look["width"] for hair_type, look in LOOKS.items()}
HAIR_TYPES = {girl: hers(MEASURES["hair"]["hairstyles"], girl)["type"] for girl in (1, 2, 3)}
COLORS = [tuple(color) for color in MEASURES["hair"]["colours"]["hair_colors"]]
NATURAL_COLORS = {girl: COLORS[LOOKS[hair_type]["natural_colour"] - 1] for girl, hair_type in HAIR_TYPES.items()}


@dataclass(frozen=True)
class Root:
    x: float  # From the head's anchor, the bottom centre of its picture.
    y: float
    behind: bool  # Hangs behind the head and the body.


def roots(girl):
    """Her roots in the order the game makes them, and by the same steps, so that they fall on the same points."""
    measures = MEASURES["hair"]
    scalp = measures[f"{HAIR_TYPES[girl]}_scalp"]
    tier = measures["root_tier"]
    planted = []

    def plant(dx, up, behind=False):
        planted.append(Root(dx, -scalp["base_line"] - up, behind))

    def pair(dx, up, gap):
        plant(dx, up)
        plant(dx + gap, up)

    for row in scalp["upper_row"], scalp["lower_row"]:
        for column in range(1, row["columns"] + 1):
            dx = row["left"] + row["step"] * column
            pair(dx, row["up"], row["pair_gap"])
            if 1 < column <= row["last_raised"]:
                pair(dx, row["raised_up"], row["pair_gap"])
    hairline = list(zip(scalp["hairline"]["dx"], scalp["hairline"]["up"], strict=True))
    for place, (dx, up) in enumerate(hairline):
        pair(dx, up, measures["hairline_pair_gap"])
        if 0 < place < len(hairline) - 1:
            pair(dx, up + tier, measures["hairline_pair_gap"])
    for block in "crown", "crown_sides", "outer_sides", "inner_sides", "temples":
        for dx, up in zip(scalp[block]["dx"], scalp[block]["up"], strict=True):
            plant(dx, up)
    for row in measures["nape_rows"]:
        for column in range(1, row["columns"] + 1):
            dx = row["left"] + measures["nape_step"] * column
            plant(dx, row["up"], behind=True)
            plant(dx, row["up"] - tier, behind=True)
    return planted
