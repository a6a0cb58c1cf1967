#!/usr/bin/python3
"""Checks that includes run downward only, and that the desktop's libraries appear in the host alone."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"

BASE = {"engine", "plugins", "shell"}
MAY_INCLUDE = {
    "engine": set(),
    "plugins": {"engine"},
    "shell": {"engine", "plugins"},
    "ads": BASE,
    "promo": BASE,
    "scenes": BASE | {"ads", "promo"},
    "app": BASE | {"ads", "promo", "scenes"},
    "host": {"engine", "plugins"},
    "main.cpp": BASE | {"app", "host"},
}
# Each scene stands alone: what one must reach of another, app hands it as a callback.
SIDE_BY_SIDE = {"scenes"}
HOST_ONLY = re.compile(r"SDL|curl/|openssl/|sndfile|zlib|CLI/")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')


def fault(name, bracket, header):
    layer = name.parts[1]
    if HOST_ONLY.match(header):
        return None if layer == "host" else "belongs in the host alone"
    target = header.split("/")[0]
    if layer in SIDE_BY_SIDE and target == layer and header.split("/")[1] != name.parts[2]:
        return f"lies beside {layer}/{name.parts[2]}"
    if ".." in header.split("/") or (bracket == '"' and target not in MAY_INCLUDE):
        return "is not named from src/"
    if target in MAY_INCLUDE and target != layer and target not in MAY_INCLUDE[layer]:
        return f"does not lie below {layer}"
    return None


def faults_in(file):
    name = file.relative_to(SOURCES.parent)
    layer = name.parts[1]
    if layer not in MAY_INCLUDE:
        yield f"{name}: lies in no layer"
        return
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if (include := INCLUDE.match(line)) and (reason := fault(name, *include.groups())):
            yield f"{name}:{number}: {include[2]} {reason}"


def main():
    faults = [found for file in sorted(SOURCES.rglob("*.[ch]pp")) for found in faults_in(file)]
    print("\n".join(faults) or "Includes: clean")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
