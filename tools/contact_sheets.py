#!/usr/bin/python3
"""Makes contact sheets: every piece of makeup and clothing on each girl, and her hair at its extremes."""

import argparse
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from tempfile import NamedTemporaryFile

from PIL import Image, ImageDraw

from assets import hair, pictures
from assets.girl import Girl

SOURCES = Path(__file__).resolve().parent.parent / "assets"
GIRLS = [1, 2, 3]
BACKDROP = "#d8ecf8"
CAPTION_HEIGHT = 16

# Windows on the girl: left, top, width, height.
FACE = (68, 295, 200, 170)
BUST = (-2, 110, 340, 490)
FIGURE = (-80, 180, 480, 640)
WINGSPAN = (-142, 180, 604, 640)
HAIR = (-52, -10, 440, 620)

MAKEUP_SHEETS = ["eye", "eyeshadow", "eyelashes", "eyebrow", "blush", "lips"]
CLOTHING_SHEETS = {"dress": FIGURE, "wings": WINGSPAN, "earring": BUST, "glasses": BUST, "headwear": BUST, "necklace": BUST}
ALSO_SHUT = {"eye", "eyeshadow", "blush", "glasses"}


def piece_row(number, kind, shut):
    for k in range(1, Girl(SOURCES, number).count(kind) + 1):
        girl = Girl(SOURCES, number)
        girl.choose(kind, k)
        if shut:
            girl.shut_eyes()
        yield f"{kind} {k}", girl


def hair_row(number):
    def girl_with(**changes):
        girl = Girl(SOURCES, number)
        vars(girl).update(changes)
        return girl

    roots = hair.roots(number)
    yield "as picked", girl_with()
    yield "bald", girl_with(hairstyle=[])
    yield "hanging", girl_with(hairstyle=[lock | {"rotation": 0} for lock in girl_with().hairstyle])
    yield "blown upward", girl_with(hairstyle=[{"rotation": 180 + root.x * 0.6, "yScale": 1} for root in roots])
    for caption, color in [("lightest", 1), ("pink", 11), ("darkest", 8)]:
        yield caption, girl_with(hair_color=hair.COLORS[color - 1])


def sheet_rows(name):
    """The rows of one sheet, each a list of (caption, girl)."""
    if name == "hair":
        return [list(hair_row(number)) for number in GIRLS]
    states = [False, True] if name in ALSO_SHUT else [False]
    return [list(piece_row(number, name, shut)) for number in GIRLS for shut in states]


def photograph(girl, window, cell):
    with NamedTemporaryFile(suffix=".png") as file:
        pictures.rasterise(girl.picture(*window), *cell, file.name)
        return Image.open(file.name).convert("RGBA")


def make_sheet(rows, window, zoom):
    width, height = round(window[2] * zoom), round(window[3] * zoom)
    cells = [
        (column * width, row * (height + CAPTION_HEIGHT), caption, girl)
        for row, entries in enumerate(rows) for column, (caption, girl) in enumerate(entries)
    ]
    with ThreadPoolExecutor() as pool:
        photographs = pool.map(lambda girl: photograph(girl, window, (width, height)), [cell[-1] for cell in cells])

    sheet = Image.new("RGBA", (width * len(rows[0]), (height + CAPTION_HEIGHT) * len(rows)), BACKDROP)
    for (x, y, caption, _), photo in zip(cells, photographs):
        sheet.alpha_composite(photo, (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x + 4, y + 3), caption, fill="#5b2a63")
    return sheet


def main():
    windows = dict.fromkeys(MAKEUP_SHEETS, FACE) | CLOTHING_SHEETS | {"hair": HAIR}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the sheets go")
    parser.add_argument("sheets", nargs="*", help=f"any of {', '.join(windows)}; all when none is named")
    parser.add_argument("--zoom", type=float, default=1, help="pixels to a unit")
    arguments = parser.parse_args()
    if unknown := set(arguments.sheets) - windows.keys():
        parser.error(f"no such sheet: {', '.join(sorted(unknown))}")

    arguments.folder.mkdir(parents=True, exist_ok=True)
    for name in arguments.sheets or windows:
        target = arguments.folder / f"{name}.png"
        make_sheet(sheet_rows(name), windows[name], arguments.zoom).save(target)
        print(target)


if __name__ == "__main__":
    main()
