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
from .measures import BODY, HEAD, MEASURES, hers, moved

CENTRE = (160, 240)  # Of the content area, where the girl stands before any zoom.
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
SCALES = {slot: MEASURES["clothing"][f"{slot}_scales"] for slot in ("glasses", "headwear")}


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


def starting_face(girl):
    """The face pieces by key, bottom to top."""
    face, layout = MEASURES["face"], hers(MEASURES["face"]["layouts"], girl)

    def makeup(name, size, at, **more):
        return Sprite(f"images/makeup/{name}.png", tuple(size), at, **more)

    def from_head(offset):
        return moved(HEAD, *offset)

    left, right = from_head(layout["eyes"]["left"]), from_head(layout["eyes"]["right"])

    def at_eyes(pair):
        return moved(left, *pair["left"]), moved(right, *pair["right"])

    eye = f"eye_{layout['eye_number']}", face["eye_size"]
    shadow = f"h{girl}-eyeshadow{layout['eyeshadow']['number']}", layout["eyeshadow"]["size"]
    brow = f"eyebrow{layout['eyebrow']['number']}", layout["eyebrow"]["size"]
    shadows, brows = at_eyes(layout["eyeshadow"]["from_eyes"]), at_eyes(layout["eyebrow"]["from_eyes"])
    blush = f"blush{face['first_blush']}", face["blush_size"]
    lid = f"images/blink/h{girl}-blink_B.png", tuple(layout["lid_size"])
    lids = at_eyes(layout["lids_from_eyes"])
    brow_scale, color, mirrored = layout["eyebrow_scale"], hair.COLORS[layout["eyebrow_colour"] - 1], (-1, 1)
    return {
        "eye_right": makeup(*eye, right),
        "eye_left": makeup(*eye, left),
        "head": Sprite(f"images/head&body/head_{girl}.png", tuple(layout["head_size"]), HEAD, (0.5, 1)),
        "eyeshadow_left": makeup(*shadow, shadows[0], visible=False),
        "eyeshadow_right": makeup(*shadow, shadows[1], scale=mirrored, visible=False),
        "eyelash": makeup(f"h{girl}-eyelashes1", layout["eyelash_size"], from_head(layout["eyelash"])),
        "eyebrow_right": makeup(*brow, brows[1], scale=(-brow_scale, brow_scale), tint=color),
        "eyebrow_left": makeup(*brow, brows[0], scale=(brow_scale, brow_scale), tint=color),
        "lips": makeup(f"h{girl}-lips1", layout["lips_size"], from_head(layout["lips"])),
        "blush_left": makeup(*blush, from_head(layout["blush"]["left"]), visible=False),
        "blush_right": makeup(*blush, from_head(layout["blush"]["right"]), scale=mirrored, visible=False),
        "blink_left": Sprite(*lid, lids[0], TOP_CENTRE, mirrored, visible=False),
        "blink_right": Sprite(*lid, lids[1], TOP_CENTRE, visible=False),
    }


def base_positions(girl):
    """Where each clothing slot lies, in the frame of the group its piece is drawn in."""
    clothing = MEASURES["clothing"]
    on_head = {
        "headwear": clothing["headwear_from_head"],
        "glasses": clothing["glasses_from_head"],
        "earring_left": clothing["left_earring_from_head"],
        "earring_right": clothing["right_earring_from_head"],
    }
    on_body = {
        "dress": clothing["dress_from_body"],
        "necklace": clothing["necklace_from_body"],
        "wings_left": clothing["left_wing_from_body"],
        "wings_right": clothing["right_wing_from_body"],
    }
    return ({slot: moved(HEAD, *hers(offsets, girl)) for slot, offsets in on_head.items()}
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
        layers["head_group"].insert(0, self._eye_white())

        definitions = "".join(self._definition(name, *shape) for shape, name in shapes.items())
        groups = "".join(f'<g transform="{GROUPS[name] or "scale(1)"}">{"".join(uses)}</g>' for name, uses in layers.items())
        return f"<g><defs>{definitions}</defs>{groups}</g>"

    def picture(self, left, top, width, height):
        """An SVG document that shows this window on the girl."""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
                f'height="{height}" viewBox="{left} {top} {width} {height}">{self.markup()}</svg>')

    def _eye_white(self):
        """The white behind the eye holes of the head."""
        width, height = MEASURES["face"]["eye_white_size"]
        x, y = moved(HEAD, *hers(MEASURES["face"]["layouts"], self.number)["eye_white"])
        return f'<rect x="{x - width / 2:g}" y="{y - height / 2:g}" width="{width}" height="{height}" fill="#fff"/>'

    def _records(self, kind):
        catalogue = json.loads((self.sources / "data" / "items.json").read_text())
        if kind == "eyelashes":
            return catalogue[40 + 7 * (self.number - 1):][:7]
        return [record for record in catalogue if record["name"] == kind and "parent" in record]

    def _change(self, piece, **changes):
        for key in self.face.keys() & {piece, f"{piece}_left", f"{piece}_right"}:
            self.face[key] = replace(self.face[key], **changes)

    def _put_on(self, slot, record):
        clothing = MEASURES["clothing"]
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
            if record["index"] == clothing["feathered_headwear"]:
                feather = Sprite("images/dress/headwear_12b.png", tuple(clothing["feather_size"]),
                                 moved(sprite.at, *clothing["feather_from_headwear"]))
                self.outfit["feather"] = "back_group", feather

    def _sprites(self):
        """Every (group, sprite), bottom to top within its group."""
        clothing = MEASURES["clothing"]
        body = [
            Sprite(f"images/head&body/body_{self.number}.png", tuple(MEASURES["figure"]["body_size"]), BODY,
                   TOP_CENTRE),
            Sprite("images/head&body/basic_skirt.png", tuple(clothing["base_skirt_size"]),
                   moved(BODY, *clothing["base_skirt_from_body"]), TOP_CENTRE),
            Sprite("images/dress/basic_shirt.png", tuple(clothing["base_shirt_size"]),
                   base_positions(self.number)["dress"], TOP_CENTRE, visible="dress" not in self.outfit),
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
             Sprite(hair.LOOKS[self.hair_type]["picture"], size, moved(HEAD, root.x, root.y), hair.ROOT_ANCHOR,
                    (1, lock["yScale"]), lock["rotation"], self.hair_color))
            for root, lock in zip(hair.roots(self.number), self.hairstyle)
        ]
        on_top = moved(CENTRE, *hers(MEASURES["hair"]["hairstyles"], self.number)["parting"])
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
