#!/usr/bin/python3
"""Runs clang-tidy on the sources. A file is skipped when it was clean with the very same input before."""

import argparse
import functools
import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
CLANG_TIDY = "clang-tidy-19"
PROGRESS_STEPS = 10  # Lines of progress in a long run.

# Outside the checkout, so that a fresh one gains from it too.
CLEAN_MARKS = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "velmora-tidy"


@functools.cache
def own_includes(file, roots):
    names = re.findall(r'#\s*include\s*"(.+?)"', file.read_text())
    return [root / name for name in names for root in roots if (root / name).exists()]


def with_headers(file, roots):
    found, waiting = set(), [file]
    while waiting:
        if (next_file := waiting.pop()) not in found:
            found.add(next_file)
            waiting += own_includes(next_file, roots)
    return sorted(found)


@functools.cache
def tool_and_rules():
    return subprocess.check_output([CLANG_TIDY, "--version"]) + (ROOT / ".clang-tidy").read_bytes()


def clean_mark(entry, build):
    digest = hashlib.sha256(tool_and_rules() + entry["command"].replace(str(ROOT), "").encode())
    # The tables that the build writes from the data files are headers like any other.
    for file in with_headers(Path(entry["file"]), (SOURCES, build.resolve() / "generated")):
        digest.update(file.read_bytes())
    return CLEAN_MARKS / digest.hexdigest()


def tidy(entry, build, mark):
    run = subprocess.run([CLANG_TIDY, "-p", build, "--quiet", entry["file"]], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout or run.stderr, end="", flush=True)
        return False
    mark.touch()
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="*", type=Path, default=[SOURCES], help="files or folders (src)")
    parser.add_argument("--build", type=Path, default=ROOT / "build/release", help="a configured build folder")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    arguments = parser.parse_args()

    commands = json.loads((arguments.build / "compile_commands.json").read_text())
    wanted = [path.resolve() for path in arguments.paths]
    entries = [entry for entry in commands if any(map(Path(entry["file"]).is_relative_to, wanted))]

    CLEAN_MARKS.mkdir(parents=True, exist_ok=True)
    marked = [(entry, clean_mark(entry, arguments.build)) for entry in entries]
    waiting = [(entry, mark) for entry, mark in marked if not mark.exists()]
    results = [True] * (len(entries) - len(waiting))
    if waiting:
        # A file takes seconds, so a first run, with none marked clean yet, takes minutes.
        print(f"clang-tidy: reading the {len(waiting)} of {len(entries)} files not clean before;"
              " minutes on a first run", flush=True)
        every = max(1, len(waiting) // PROGRESS_STEPS)
        with ThreadPoolExecutor(arguments.jobs) as pool:
            runs = [pool.submit(tidy, entry, arguments.build, mark) for entry, mark in waiting]
            for done, run in enumerate(as_completed(runs), start=1):
                results.append(run.result())
                if done % every == 0 and done < len(waiting):
                    print(f"clang-tidy: {done} of {len(waiting)} read", flush=True)
    print(f"clang-tidy: {results.count(True)} of {len(results)} files clean")
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
