"""The side-bar thumbnail of every clothing piece in the catalogue, made from the piece's drawing."""

import json
import tempfile
from pathlib import Path, PurePosixPath

from PIL import Image, ImageFilter, ImageOps

from . import drawing, pictures
from .jobs import Job

SIDE = 32
MARGIN = 1
SHADOW_COLOR = "#5b2a63"
SHADOW_OPACITY = 0.6
WORKING_SIDE = 256  # The piece is rendered about this large, trimmed, and then reduced.
PAIR_GAPS = {"wings": 0, "earring": 0.2}  # Worn in pairs; the gap as a share of one piece's width.
ARM_HOLES = ' mask="url(#behind-arms)"'  # Cut out of a skirt only while it is worn.


def trimmed(svg):
    """The drawing as a picture without its empty border."""
    width, height = drawing.size(svg)
    zoom = WORKING_SIDE / max(width, height)
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        pictures.rasterise(svg, round(width * zoom), round(height * zoom), file.name)
        picture = Image.open(file.name).convert("RGBA")
    return picture.crop(picture.getchannel("A").getbbox())


def paired(left, gap):
    pair = Image.new("RGBA", (round(left.width * (2 + gap)), left.height))
    pair.paste(left, (0, 0))
    pair.paste(ImageOps.mirror(left), (pair.width - left.width, 0))
    return pair


def fitted(picture, scale):
    """The picture in the middle of a thumbnail's square, as large as it can be."""
    side, room = SIDE * scale, (SIDE - 2 * MARGIN) * scale
    small = ImageOps.contain(picture, (room, room), Image.LANCZOS)
    square = Image.new("RGBA", (side, side))
    square.paste(small, ((side - small.width) // 2, (side - small.height) // 2))
    return square


def shadowed(picture, scale):
    """A close shadow all round keeps white and pale pieces visible on a white button."""
    outline = picture.getchannel("A").filter(ImageFilter.GaussianBlur(0.5 * scale))
    shadow = Image.new("RGBA", picture.size, SHADOW_COLOR)
    shadow.putalpha(outline.point(lambda alpha: round(alpha * SHADOW_OPACITY)))
    return Image.alpha_composite(shadow, picture)


def thumbnail_job(output, svg, category, scale):
    def make(target):
        picture = trimmed(svg.replace(ARM_HOLES, ""))
        if category in PAIR_GAPS:
            picture = paired(picture, PAIR_GAPS[category])
        shadowed(fitted(picture, scale), scale).save(target)

    return Job(output, svg.encode() + Path(__file__).read_bytes(), make)


def drawing_of(picture, sources):
    """The drawing of a picture: a file of that name, or a variant of another in its folder."""
    for path in sorted((sources / "pictures" / picture.parent).glob("*.svg")):
        if picture.stem in drawing.variants(path):
            return drawing.read(path, picture.stem)
    raise SystemExit(f"items.json names {picture}, which no drawing makes")


def jobs(sources):
    catalogue = json.loads((sources / "data" / "items.json").read_text())
    for piece in catalogue:
        if "group" not in piece:  # Only clothing is put into a group.
            continue
        svg = drawing_of(PurePosixPath(piece["out_image"]), sources)
        for suffix, scale in pictures.SCALES.items():
            output = f"images/dress/menu-{piece['name']}_{piece['index']}{suffix}.png"
            yield thumbnail_job(output, svg, piece["name"], scale)
