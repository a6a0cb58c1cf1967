"""Reads a drawing: an SVG file, the table of its variants, and the drawings it places.

A table "eye.csv" beside "eye.svg" makes one picture per row. Its first column names the picture;
every other column is headed by a piece of the drawing's text, a colour say, and holds what stands
in its place. The drawing itself stays a plain SVG file that any editor opens.

`<image href="../eye.svg" x= y= width= height=/>` places another drawing, as vectors;
"../eye.svg#eye_6" places one of its variants.

`<use href="../body.svg#arm" fill=/>` borrows the element of that id from another drawing: a single
element, such as a path, that two drawings must share exactly.
"""

import csv
import hashlib
import re
from functools import cache

PLACED = re.compile(r'<image\b([^>]*?)\s(?:xlink:)?href="([^"#]+\.svg)(?:#([^"]+))?"([^>]*?)/>')
ROOT = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)
ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
BORROWED = re.compile(r'<use\b([^>]*?)\s(?:xlink:)?href="([^"#]+\.svg)#([^"]+)"([^>]*?)/>')
IDENTIFIER = re.compile(r'(\sid="|url\(#|href="#)')
VIEWPORT = ("x", "y", "width", "height", "preserveAspectRatio")


@cache
def variants(path):
    """The replacements that make each picture of a drawing, by picture name."""
    table = path.with_suffix(".csv")
    if not table.exists():
        return {path.stem: {}}
    with table.open(newline="") as file:
        header, *rows = (row for row in csv.reader(file, skipinitialspace=True) if row)
    return {row[0]: dict(zip(header[1:], row[1:], strict=True)) for row in rows}


@cache
def read(path, variant=None):
    """The text of a drawing, complete in itself."""
    text = path.read_text()
    replacements = variants(path)[variant] if variant else {}
    if replacements:
        # One pass, longest first: a replacement is never replaced again.
        originals = sorted(replacements, key=len, reverse=True)
        text = re.sub("|".join(map(re.escape, originals)), lambda found: replacements[found[0]], text)
    return place_drawings(borrow_elements(text, path.parent), path.parent)


def borrow_elements(text, folder):
    return BORROWED.sub(lambda use: _borrowed(use, folder), text)


def place_drawings(text, folder):
    return PLACED.sub(lambda image: _nested(image, folder), text)


def size(text):
    root = dict(ATTRIBUTE.findall(ROOT.search(text)[1]))
    return float(root["width"]), float(root["height"])


def _nested(image, folder):
    placement = dict(ATTRIBUTE.findall(image[1] + image[4]))
    placed = read((folder / image[2].replace("&amp;", "&")).resolve(), image[3])
    root_attributes, content = ROOT.search(placed).groups()
    root = dict(ATTRIBUTE.findall(root_attributes))

    # Two drawings may both call a gradient "skin".
    prefix = "n" + hashlib.sha1(placed.encode()).hexdigest()[:6] + "-"
    content = IDENTIFIER.sub(lambda found: found[1] + prefix, content)

    viewport = {"viewBox": f"0 0 {root['width']} {root['height']}"} | root
    viewport |= {name: placement.pop(name) for name in VIEWPORT if name in placement}
    return f"<g {_joined(placement)}><svg {_joined(viewport)}>{content}</svg></g>"


def _borrowed(use, folder):
    lender = folder / use[2].replace("&amp;", "&")
    found = re.search(rf'<\w+\s[^>]*?\bid="{re.escape(use[3])}"[^>]*>', lender.read_text())
    if not found or not found[0].endswith("/>"):
        raise SystemExit(f"{lender.name} has no single element {use[3]} to lend")
    # Its id stays with the lender; what the <use> says is said about it.
    element = found[0].replace(f' id="{use[3]}"', "", 1)
    return f"<g{use[1]}{use[4]}>{element}</g>"


def _joined(attributes):
    return " ".join(f'{name}="{value}"' for name, value in attributes.items())
