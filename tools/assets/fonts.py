"""The fonts, taken from the system's packages, and the bitmap font rendered from one of them."""

import json
from pathlib import Path

from .copies import copy_job
from .jobs import Job
from .pictures import SCALES

INSTALLED = Path("/usr/share/fonts/truetype")
OPEN_SANS = INSTALLED / "open-sans/OpenSans-Regular.ttf"
TYPEFACES = {
    "OpenSans-Regular.ttf": OPEN_SANS,
    "OpenSans-Bold.ttf": INSTALLED / "open-sans/OpenSans-Bold.ttf",
    "FredokaOne-Regular.ttf": INSTALLED / "comfortaa/Comfortaa-Bold.ttf",
}

BITMAP_FONT = "fonts/open_sans_regular_64"
SIZE = 64
SHEET_WIDTH = 1024
GUTTER = 2  # Between glyphs, so that filtering never picks up a neighbour.
MARGIN = 1  # Within a glyph's rectangle: the double-size outline is not exactly twice as large.
CHARACTERS = [*map(chr, range(0x20, 0x7F)), *map(chr, range(0xA0, 0x100)), *"–—‘’‚“”„•…‹›€™"]


def open_sans(scale):
    from PIL import ImageFont  # Slow to load, and most builds change no font.

    return ImageFont.truetype(str(OPEN_SANS), SIZE * scale, layout_engine=ImageFont.Layout.BASIC)


def lay_out():
    """Where each glyph lies on the sheet and how it sits on a line, in pixels of the plain sheet."""
    font = open_sans(1)
    glyphs = {}
    x = y = bottom = GUTTER
    for character in CHARACTERS:
        left, top, right, base = font.getbbox(character)
        width, height = right - left + 2 * MARGIN, base - top + 2 * MARGIN
        if x + width + GUTTER > SHEET_WIDTH:
            x, y = GUTTER, bottom
        glyphs[ord(character)] = {
            "x": x, "y": y, "width": width, "height": height,
            "x_offset": left - MARGIN, "y_offset": top - MARGIN,
            "advance": round(font.getlength(character)),
        }
        x += width + GUTTER
        bottom = max(bottom, y + height + GUTTER)
    return {
        "size": SIZE, "line_height": sum(font.getmetrics()),
        "width": SHEET_WIDTH, "height": bottom, "glyphs": glyphs,
    }


def draw_sheet(target, scale):
    from PIL import Image, ImageDraw

    layout, font = lay_out(), open_sans(scale)
    ascent, _ = open_sans(1).getmetrics()
    coverage = Image.new("L", (layout["width"] * scale, layout["height"] * scale))
    pen = ImageDraw.Draw(coverage)
    for code, glyph in layout["glyphs"].items():
        x, baseline = glyph["x"] - glyph["x_offset"], glyph["y"] - glyph["y_offset"] + ascent
        pen.text((x * scale, baseline * scale), chr(code), fill=255, font=font, anchor="ls")
    sheet = Image.new("RGBA", coverage.size, "white")
    sheet.putalpha(coverage)
    sheet.save(target)


def jobs(_sources):
    for name, path in TYPEFACES.items():
        if not path.exists():
            raise SystemExit(f"{path} is missing: install fonts-open-sans and fonts-comfortaa")
        yield copy_job(f"fonts/{name}", path.read_bytes())

    recipe = OPEN_SANS.read_bytes() + Path(__file__).read_bytes()
    yield Job(f"{BITMAP_FONT}.json", recipe, lambda target: target.write_text(json.dumps(lay_out())))
    for suffix, scale in SCALES.items():
        yield Job(f"{BITMAP_FONT}{suffix}.png", recipe, lambda target, scale=scale: draw_sheet(target, scale))
