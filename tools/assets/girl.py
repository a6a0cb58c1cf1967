"""Puts a girl together from her drawings, every piece where the game puts it.

    girl = Girl(sources, 2)
    girl.choose("lips", 5)
    girl.choose("dress", 3)
    svg = girl.picture(left=0, top=200, width=320, height=600)

Coordinates are the game's girl coordinates. Headwear and its feather, which the game draws outside
the zoomed girl, are placed as they are seen in the clothing stage.
"""

import json
import math
import re
import warnings
from dataclasses import dataclass, replace
from functools import cache

from . import drawing, hair

CENTRE = (160, 240)
BODY = (160, 440)
HEAD = (168, 460)
TOP_CENTRE = (0.5, 0)

CLOTHES_FRAME = "translate(-142.5 -258.2) scale(1.89)"
SCREEN_FRAME = f"translate(160 240) scale({1 / 0.53:.4f}) translate(-160 -225)"
# The scene's display groups, bottom to top, each with its transform into girl coordinates.
GROUPS = {
    "back_group": SCREEN_FRAME,
    "hair_back_group": "",
    "body_group": "",
    "clothes_group": CLOTHES_FRAME,
    "head_group": "",
    "earrings_group": CLOTHES_FRAME,
    "hair_group": "",
    "addons_group": SCREEN_FRAME,
}

# The makeup that has no catalogue records, and how many choices there are of it.
NUMBERED_MAKEUP = {"eye": 8, "eyeshadow": 9, "blush": 8, "lips": 13}
CLOTHING = ["dress", "earring", "glasses", "headwear", "necklace", "wings"]

# By piece, then by girl.
SCALES = {
    "glasses": [
        (0.88, 1, 0.88), (0.88, 1, 0.86), (0.915, 1, 0.9), (0.89, 1, 0.88),
        (0.88, 1, 0.87), (0.9, 1, 0.89), (0.89, 1, 0.89), (0.86, 1, 0.85),
    ],
    "headwear": [
        (0.89, 1, 0.9), (0.93, 1, 0.92), (0.9, 1, 0.9), (0.9, 1, 0.9), (0.9, 1, 0.9), (0.88, 1, 0.92),
        (0.91, 1, 0.89), (0.86, 1, 0.86), (0.89, 1, 0.88), (0.89, 1, 0.89), (0.9, 1, 0.9), (0.9, 1, 0.9),
    ],
}
FEATHERED_HEADWEAR = 12


@dataclass(frozen=True)
class Sprite:
    picture: str  # Its path in the resource directory.
    size: tuple
    at: tuple
    anchor: tuple = (0.5, 0.5)
    scale: tuple = (1, 1)
    rotation: float = 0
    tint: tuple | None = None
    visible: bool = True


def moved(point, dx, dy):
    return point[0] + dx, point[1] + dy


def starting_face(girl):
    """The face pieces by key, bottom to top."""
    def hers(*values):
        return values[girl - 1]

    def makeup(name, size, at, **more):
        return Sprite(f"images/makeup/{name}.png", size, at, **more)

    left = moved(HEAD, *hers((-40, -100), (-46, -116), (-41, -113)))
    right = moved(HEAD, *hers((45, -100), (46, -116), (41, -113)))
    eye = f"eye_{hers(1, 6, 4)}", (27, 27)
    shadow = f"h{girl}-eyeshadow{hers(2, 3, 8)}", hers((62, 38), (75, 53), (67, 47))
    lashes = f"h{girl}-eyelashes1", hers((146, 39), (164, 39), (150, 34))
    brow = f"eyebrow{hers(2, 8, 3)}", hers((63, 16), (64, 17), (56, 17))
    lips = f"h{girl}-lips1", hers((74, 29), (75, 38), (69, 33))
    blush = "blush5", (69, 48)
    lid = f"images/blink/h{girl}-blink_B.png", hers((63, 48), (74, 53), (67, 45))
    brow_scale, color, mirrored = hers(0.85, 1, 0.9), hair.NATURAL_COLORS[girl], (-1, 1)
    return {
        "eye_right": makeup(*eye, right),
        "eye_left": makeup(*eye, left),
        "head": Sprite(f"images/head&body/head_{girl}.png", hers((189, 216), (199, 245), (179, 228)), HEAD, (0.5, 1)),
        "eyeshadow_left": makeup(*shadow, moved(left, -5, hers(-10, -3, -2)), visible=False),
        "eyeshadow_right": makeup(*shadow, moved(right, 5, hers(-9, -3, -2)), scale=mirrored, visible=False),
        "eyelash": makeup(*lashes, (HEAD[0] + hers(2, 0.5, 0), right[1] + hers(0, -1, -1))),
        "eyebrow_right": makeup(*brow, moved(right, *hers((5, -28), (6, -30), (5, -28))),
                                scale=(-brow_scale, brow_scale), tint=color),
        "eyebrow_left": makeup(*brow, moved(left, -5, hers(-28, -30, -28)), scale=(brow_scale, brow_scale), tint=color),
        "lips": makeup(*lips, moved(HEAD, *hers((0, -34), (-1, -45), (0, -45)))),
        "blush_left": makeup(*blush, moved(HEAD, *hers((-55, -72), (-65, -86), (-62, -88))), visible=False),
        "blush_right": makeup(*blush, moved(HEAD, *hers((55, -70), (62, -85), (60, -88))), scale=mirrored, visible=False),
        "blink_left": Sprite(*lid, moved(left, *hers((-4, -27), (-10, -24), (-8, -21))), TOP_CENTRE, mirrored, visible=False),
        "blink_right": Sprite(*lid, moved(right, *hers((2, -25), (8, -24), (7, -21))), TOP_CENTRE, visible=False),
    }


def base_positions(girl):
    """Where each clothing slot lies, in the frame of the group its piece is drawn in."""
    on_head = {
        "headwear": [(-4, -212), (-4, -228), (-4.5, -219)],
        "glasses": [(-3, -131), (-4, -140), (-3.5, -138)],
        "earring_left": [(-46, -113), (-49, -116), (-44, -113)],
        "earring_right": [(39, -112), (42, -116), (36, -113)],
    }
    on_body = {"dress": (0, 47), "necklace": (1, -35), "wings_left": (-65, -30), "wings_right": (65, -30)}
    return ({slot: moved(HEAD, *offsets[girl - 1]) for slot, offsets in on_head.items()}
            | {slot: moved(BODY, *offset) for slot, offset in on_body.items()})


class Girl:
    def __init__(self, sources, number):
        self.sources = sources
        self.number = number
        self.face = starting_face(number)
        self.outfit = {}  # Slot: (group, sprite), in the order of putting on.
        self.hair_type = hair.HAIR_TYPES[number]
        self.hair_color = hair.NATURAL_COLORS[number]
        # One entry a lock; an empty list leaves her bald.
        self.hairstyle = json.loads((sources / "data" / f"hair_def_{number}.json").read_text())

    def count(self, kind):
        """How many choices the side bar of this kind offers."""
        return NUMBERED_MAKEUP.get(kind) or len(self._records(kind))

    def choose(self, kind, k):
        """Does what a tap on the k-th button of a side bar does."""
        if kind in CLOTHING:
            slots = [f"{kind}_left", f"{kind}_right"] if kind in ("earring", "wings") else [kind]
            for slot in slots:
                self._put_on(slot, self._records(kind)[k - 1])
        elif kind in NUMBERED_MAKEUP:
            name = {"eye": "eye_", "blush": "blush"}.get(kind, f"h{self.number}-{kind}")
            self._change(kind, picture=f"images/makeup/{name}{k}.png", visible=True)
            if kind == "eyeshadow":
                self._change("blink", picture=f"images/blink/h{self.number}-blink_{k}.png")
        else:
            record = self._records(kind)[k - 1]
            look = {"picture": record["out_image"], "size": (record["image_width"], record["image_height"])}
            if kind == "eyelashes":
                at = moved(starting_face(self.number)["eyelash"].at, 0, -record["offsetY"])
                self._change("eyelash", **look, at=at)
            else:
                self._change("eyebrow", **look)

    def shut_eyes(self):
        self._change("eyelash", visible=False)
        self._change("blink", visible=True)

    def markup(self):
        """The girl as an SVG group that is complete in itself."""
        shapes = {}  # (picture, size, tint): id

        def use(sprite):
            shape = shapes.setdefault((sprite.picture, sprite.size, sprite.tint), f"girl{self.number}-{len(shapes)}")
            corner = (-side * anchor for side, anchor in zip(sprite.size, sprite.anchor))
            return ('<use href="#{}" transform="translate({:g} {:g}) rotate({:g}) scale({:g} {:g}) translate({:g} {:g})"/>'
                    .format(shape, *sprite.at, sprite.rotation, *sprite.scale, *corner))

        sprites = self._sprites()
        layers = {name: [use(sprite) for group, sprite in sprites if group == name and sprite.visible] for name in GROUPS}
        white_top = HEAD[1] - (125 if self.number == 1 else 145)
        layers["head_group"].insert(0, f'<rect x="{HEAD[0] - 75}" y="{white_top}" width="150" height="50" fill="#fff"/>')

        definitions = "".join(self._definition(name, *shape) for shape, name in shapes.items())
        groups = "".join(f'<g transform="{GROUPS[name] or "scale(1)"}">{"".join(uses)}</g>' for name, uses in layers.items())
        return f"<g><defs>{definitions}</defs>{groups}</g>"

    def picture(self, left, top, width, height):
        """An SVG document that shows this window on the girl."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
                f'height="{height}" viewBox="{left} {top} {width} {height}">{self.markup()}</svg>')

    def _records(self, kind):
        catalogue = json.loads((self.sources / "data" / "items.json").read_text())
        if kind == "eyelashes":
            return catalogue[40 + 7 * (self.number - 1):][:7]
        return [record for record in catalogue if record["name"] == kind and "parent" in record]

    def _change(self, piece, **changes):
        for key in self.face.keys() & {piece, f"{piece}_left", f"{piece}_right"}:
            self.face[key] = replace(self.face[key], **changes)

    def _put_on(self, slot, record):
        scale = SCALES[slot][record["index"] - 1][self.number - 1] if slot in SCALES else 1
        dx = -record["xOffset"] if slot == "earring_right" else record["xOffset"]
        sprite = Sprite(record["out_image"], (record["image_width"], record["image_height"]),
                        moved(base_positions(self.number)[slot], dx, record["yOffset"]),
                        scale=(-scale if slot.endswith("_right") else scale, scale))
        self.outfit.pop(slot, None)
        piece = {slot: (record["group"], sprite)}
        self.outfit = piece | self.outfit if slot == "dress" else self.outfit | piece

        if slot == "headwear":
            self.outfit.pop("feather", None)
            if record["index"] == FEATHERED_HEADWEAR:
                feather = Sprite("images/dress/headwear_12b.png", (52, 113), moved(sprite.at, -48, -38))
                self.outfit["feather"] = "back_group", feather

    def _sprites(self):
        """Every (group, sprite), bottom to top within its group."""
        body = [
            Sprite(f"images/head&body/body_{self.number}.png", (305, 366), BODY, TOP_CENTRE),
            Sprite("images/head&body/basic_skirt.png", (314.15, 236.9), moved(BODY, -1.75, 261), TOP_CENTRE),
            Sprite("images/dress/basic_shirt.png", (167, 312), moved(BODY, 0, 47), TOP_CENTRE, visible="dress" not in self.outfit),
        ]
        return [
            *(("body_group", sprite) for sprite in body),
            *(("head_group", sprite) for sprite in self.face.values()),
            *self._locks(),
            *self.outfit.values(),
        ]

    def _locks(self):
        size = hair.LOCK_WIDTHS[self.hair_type], hair.LOCK_LENGTH
        locks = [
            ("hair_back_group" if root.behind else "hair_group",
             Sprite(f"images/hair/{self.hair_type}_hair.png", size, moved(HEAD, root.x, root.y), hair.ROOT_ANCHOR,
                    (1, lock["yScale"]), lock["rotation"], self.hair_color))
            for root, lock in zip(hair.roots(self.number), self.hairstyle)
        ]
        on_top = moved(CENTRE, 50 * (self.number - 2), -200)
        return sorted(locks, key=lambda lock: -math.dist(lock[1].at, on_top))

    def _definition(self, name, picture, size, tint):
        source = _drawings(self.sources / "pictures").get(picture)
        if source is None:
            warnings.warn(f"no drawing makes {picture}")
            return ""
        placed = drawing.place_drawings(
            '<image href="{}" width="{}" height="{}" preserveAspectRatio="none"/>'.format(source, *size),
            self.sources / "pictures")
        # A tinted copy must not share its gradients with a copy of another tint.
        placed = drawing.IDENTIFIER.sub(lambda found: f"{found[1]}{name}-", placed)
        return f'<g id="{name}">{_tinted(placed, tint) if tint else placed}</g>'


@cache
def _drawings(folder):
    """The drawing and variant that make each picture."""
    return {
        path.relative_to(folder).with_name(f"{variant}.png").as_posix(): f"{path.relative_to(folder)}#{variant}"
        for path in folder.rglob("*.svg") for variant in drawing.variants(path)
    }


def _tinted(svg, tint):
    """Multiplies a tint into every colour of a drawing; much faster than a filter on each lock."""
    def multiplied(found):
        digits = found[1] if len(found[1]) == 6 else "".join(digit * 2 for digit in found[1])
        return '"#' + bytes(round(own * factor / 255) for own, factor in zip(bytes.fromhex(digits), tint)).hex() + '"'

    return re.sub(r'"#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})"', multiplied, svg)
