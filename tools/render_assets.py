#!/usr/bin/python3
"""Renders assets/ into the resource directory that the game reads."""

import argparse
from pathlib import Path

from assets import copies, fonts, jobs, pictures, portraits, sheets, sounds, thumbnails

SOURCES = Path(__file__).resolve().parent.parent / "assets"
PRODUCERS = [sounds, sheets, portraits, copies, fonts, pictures, thumbnails]  # The slowest first.


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", type=Path, help="the directory to fill")
    parser.add_argument("--pictures-of", type=Path, metavar="DIR", help="render DIR/pictures instead")
    arguments = parser.parse_args()

    if arguments.pictures_of:
        wanted = list(pictures.jobs(arguments.pictures_of))
    else:
        wanted = [job for producer in PRODUCERS for job in producer.jobs(SOURCES)]
    jobs.bring_up_to_date(wanted, arguments.resources)


if __name__ == "__main__":
    main()
