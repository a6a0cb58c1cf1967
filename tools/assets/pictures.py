"""Every drawing under assets/pictures becomes a PNG at the same path, and a double-size "-hd".

A file or folder whose name begins with "_" is only a part for other drawings to place.
"""

import subprocess

from . import drawing
from .jobs import Job

SCALES = {"": 1, "-hd": 2}


def rasterise(svg, width, height, target):
    command = ["rsvg-convert", f"--width={width}", f"--height={height}", f"--output={target}"]
    result = subprocess.run(command, input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise SystemExit(f"{target}: {result.stderr.decode().strip()}")


def picture_jobs(name, svg):
    """The jobs that render one picture, named without its extension, at every scale."""
    width, height = (round(side) for side in drawing.size(svg))
    for suffix, scale in SCALES.items():
        yield Job(
            f"{name}{suffix}.png",
            svg.encode(),
            lambda target, scale=scale: rasterise(svg, width * scale, height * scale, target),
        )


def jobs(sources):
    pictures = sources / "pictures"
    for path in sorted(pictures.rglob("*.svg")):
        relative = path.relative_to(pictures)
        if any(part.startswith("_") for part in relative.parts):
            continue
        for variant in drawing.variants(path):
            yield from picture_jobs((relative.parent / variant).as_posix(), drawing.read(path, variant))
