"""Every row of assets/sounds/sounds.csv is synthesised by the code beside it and lands in sfx/."""

import csv
import importlib
import sys
from functools import partial

from .jobs import Job


def record(sound, target):
    # Imported only now: numpy takes longer to load than a build without changes takes to run.
    studio = importlib.import_module("sounds.studio")
    studio.record(sound["name"], float(sound["loudness"]), target)


def jobs(sources):
    sys.path.append(str(sources))
    folder = sources / "sounds"
    code = b"".join(path.read_bytes() for path in sorted(folder.glob("*.py")))
    with (folder / "sounds.csv").open(newline="") as file:
        rows = (line for line in file if not line.startswith("#"))
        for sound in csv.DictReader(rows, skipinitialspace=True):
            recipe = code + sound["loudness"].encode()
            for extension in sound["formats"].split():
                yield Job(f"sfx/{sound['name']}.{extension}", recipe, partial(record, sound))
