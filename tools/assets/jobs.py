"""Makes, side by side, the files whose sources changed, and deletes those that lost theirs."""

import hashlib
import json
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Job:
    output: str  # Relative to the resource directory.
    recipe: bytes  # All that the output depends on: it is made again when this changes.
    make: Callable[[Path], None]


def bring_up_to_date(wanted, resources):
    twice = [output for output, count in Counter(job.output for job in wanted).items() if count > 1]
    if twice:
        raise SystemExit(f"made by two sources: {', '.join(twice)}")

    ledger = resources.with_name(resources.name + ".ledger.json")
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    after = {job.output: hashlib.sha1(job.recipe).hexdigest() for job in wanted}
    stale = [
        job for job in wanted
        if before.get(job.output) != after[job.output] or not (resources / job.output).exists()
    ]

    def run(job):
        target = resources / job.output
        target.parent.mkdir(parents=True, exist_ok=True)
        job.make(target)

    with ThreadPoolExecutor() as pool:
        list(pool.map(run, stale))
    for orphan in before.keys() - after.keys():
        (resources / orphan).unlink(missing_ok=True)

    ledger.parent.mkdir(parents=True, exist_ok=True)
    ledger.write_text(json.dumps(after, indent=0, sort_keys=True))
    if stale:
        print(f"Rendered {len(stale)} of {len(wanted)} resource files.")
