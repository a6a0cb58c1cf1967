"""Sprite sheets: each is one drawing under assets/sheets, repeated in the poses of a table.

sheets.json gives every sheet's size and where its frames lie: in a grid of so many columns, or
as the frame data that the game itself reads.

"NAME.poses.csv" has a row for each key frame, counted from 1. A column such as "arm.turn" moves
the element whose id is "arm", about the point in its `data-pivot`. Between two filled cells a
value eases from one to the other, and the last leads back to the first.
"""

import csv
import json
import math
import re
from collections import defaultdict

from . import drawing
from .pictures import picture_jobs

MARGIN = 2  # Around every frame of a grid.
AT_REST = {"x": 0, "y": 0, "turn": 0, "size": 1, "width": 1, "height": 1, "opacity": 1}
POSED = (
    'opacity="{opacity}" transform="translate({x} {y}) translate({pivot_x} {pivot_y}) rotate({turn})'
    ' scale({size}) scale({width} {height}) translate({back_x} {back_y})"'
)


def read_tracks(table):
    """The (frame, value) keys of every column."""
    tracks = defaultdict(list)
    with table.open(newline="") as file:
        for row in csv.DictReader((line for line in file if not line.startswith("#")), skipinitialspace=True):
            frame = int(row.pop("frame"))
            for column, cell in row.items():
                if cell:
                    tracks[column].append((frame, float(cell)))
    return tracks


def value_at(frame, keys, frame_count):
    (first_frame, first_value), (last_frame, last_value) = keys[0], keys[-1]
    ring = [(last_frame - frame_count, last_value), *keys, (first_frame + frame_count, first_value)]
    (start, before), (end, after) = next(pair for pair in zip(ring, ring[1:]) if frame < pair[1][0])
    eased = (1 - math.cos(math.pi * (frame - start) / (end - start))) / 2
    return round(before + (after - before) * eased, 3)


def posed(svg, values):
    poses = defaultdict(AT_REST.copy)
    for column, value in values.items():
        element, motion = column.split(".")
        if motion not in AT_REST:
            raise SystemExit(f"{column}: an element can change only its {', '.join(AT_REST)}")
        poses[element][motion] = value
    for element, pose in poses.items():
        found = re.search(rf'id="{element}" data-pivot="(\S+) (\S+)"', svg)
        if not found:
            raise SystemExit(f'a pose moves "{element}", but no such id is followed by a data-pivot')
        x, y = map(float, found.groups())
        svg = svg.replace(found[0], POSED.format(**pose, pivot_x=x, pivot_y=y, back_x=-x, back_y=-y))
    return svg


def frame_corners(sheet, frame_size, sources):
    if "frame_data" in sheet:
        frames = json.loads((sources / "data" / sheet["frame_data"]).read_text())["sheet"]["frames"]
        return [(frame["x"], frame["y"]) for frame in frames]
    step_x, step_y = (side + 2 * MARGIN for side in frame_size)
    cells = (divmod(index, sheet["columns"]) for index in range(sheet["frames"]))
    return [(MARGIN + column * step_x, MARGIN + row * step_y) for row, column in cells]


def compose(path, sheet, sources):
    svg = drawing.read(path)
    tracks = read_tracks(path.with_suffix(".poses.csv"))
    corners = frame_corners(sheet, drawing.size(svg), sources)
    frames = []
    for number, (x, y) in enumerate(corners, start=1):
        values = {column: value_at(number, keys, len(corners)) for column, keys in tracks.items()}
        frames.append(f'<g transform="translate({x} {y})">{posed(svg, values)}</g>')
    size = f'width="{sheet["width"]}" height="{sheet["height"]}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{"".join(frames)}</svg>'


def jobs(sources):
    folder = sources / "sheets"
    for name, sheet in json.loads((folder / "sheets.json").read_text()).items():
        yield from picture_jobs(name, compose(folder / f"{name}.svg", sheet, sources))
