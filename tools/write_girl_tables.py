#!/usr/bin/python3
"""Writes the girls' measurements, assets/girls.toml, as headers of constexpr tables for the game.

A table of the data becomes an aggregate initialised member by member, so its keys must be the names of
the members, in their order.
"""

import argparse
import tomllib
from pathlib import Path

# Per header: what it includes, and its tables as (C++ type, name, keys into the data), and for a list
# whose elements are made by a function, that function. "{count}" in a type stands for the list's length.
HEADERS = {
    "scenes/game/figure_tables.hpp": (
        ["engine/core/geometry.hpp"],
        [
            ("engine::Point", "body_point", ("figure", "body_point")),
            ("engine::Point", "head_from_body", ("figure", "head_from_body")),
            ("engine::Size", "body_size", ("figure", "body_size")),
        ],
    ),
    "scenes/game/makeup/face_tables.hpp": (
        ["scenes/game/makeup/face_layout.hpp"],
        [
            ("engine::Size", "eye_size", ("face", "eye_size")),
            ("engine::Size", "eye_white_size", ("face", "eye_white_size")),
            ("engine::Size", "blush_size", ("face", "blush_size")),
            ("int", "first_blush", ("face", "first_blush")),
            ("PerGirl<FaceLayout>", "face_layouts", ("face", "layouts")),
        ],
    ),
    "scenes/game/clothing/slot_tables.hpp": (
        ["<array>", "scenes/game/girl.hpp"],
        [
            ("engine::Point", "dress_from_body", ("clothing", "dress_from_body")),
            ("engine::Point", "necklace_from_body", ("clothing", "necklace_from_body")),
            ("engine::Point", "left_wing_from_body", ("clothing", "left_wing_from_body")),
            ("engine::Point", "right_wing_from_body", ("clothing", "right_wing_from_body")),
            ("PerGirl<engine::Point>", "headwear_from_head", ("clothing", "headwear_from_head")),
            ("PerGirl<engine::Point>", "glasses_from_head", ("clothing", "glasses_from_head")),
            ("PerGirl<engine::Point>", "left_earring_from_head", ("clothing", "left_earring_from_head")),
            ("PerGirl<engine::Point>", "right_earring_from_head", ("clothing", "right_earring_from_head")),
            ("engine::Size", "base_skirt_size", ("clothing", "base_skirt_size")),
            ("engine::Point", "base_skirt_from_body", ("clothing", "base_skirt_from_body")),
            ("engine::Size", "base_shirt_size", ("clothing", "base_shirt_size")),
            ("int", "feathered_headwear", ("clothing", "feathered_headwear")),
            ("engine::Size", "feather_size", ("clothing", "feather_size")),
            ("engine::Point", "feather_from_headwear", ("clothing", "feather_from_headwear")),
            ("std::array<PerGirl<float>, {count}>", "glasses_scales", ("clothing", "glasses_scales")),
            ("std::array<PerGirl<float>, {count}>", "headwear_scales", ("clothing", "headwear_scales")),
        ],
    ),
    "scenes/game/colour_tables.hpp": (
        ["<array>", "engine/core/colour.hpp"],
        [("std::array<engine::Colour, {count}>", "hair_colors", ("hair", "colours", "hair_colors"), "engine::rgb")],
    ),
    "scenes/game/hair/hair_tables.hpp": (
        ["<array>", "scenes/game/girl.hpp", "scenes/game/hair/hair_measures.hpp"],
        [
            ("PerGirl<Hairstyle>", "hairstyles", ("hair", "hairstyles")),
            ("float", "strand_length", ("hair", "strands", "length")),
            ("engine::Point", "root_anchor", ("hair", "strands", "root_anchor")),
            ("std::array<StrandLook, {count}>", "strand_looks", ("hair", "strands", "looks")),
            ("float", "hairline_pair_gap", ("hair", "hairline_pair_gap")),
            ("float", "root_tier", ("hair", "root_tier")),
            ("float", "nape_step", ("hair", "nape_step")),
            ("std::array<NapeRow, {count}>", "nape_rows", ("hair", "nape_rows")),
            ("Scalp", "loose_curly_scalp", ("hair", "loose_curly_scalp")),
            ("Scalp", "curly_scalp", ("hair", "curly_scalp")),
            ("Scalp", "straight_scalp", ("hair", "straight_scalp")),
        ],
    ),
}

# Members whose text names a value of an enumeration.
ENUMERATIONS = {"type": "HairType"}


def literal(value, member=None):
    if isinstance(value, dict):
        return "{" + ", ".join(f".{key} = {literal(item, key)}" for key, item in value.items()) + "}"
    if isinstance(value, list):
        return "{" + ", ".join(literal(item) for item in value) + "}"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return f"{value!r}F"
    if member in ENUMERATIONS:
        return f"{ENUMERATIONS[member]}::{value}"
    if value.isascii() and value.isprintable() and not set(value) & set('"\\'):
        return f'"{value}"'
    raise SystemExit(f"{member}: {value!r} is not plain enough to write as a literal")


def header(data, includes, tables):
    def found(keys):
        value = data
        for key in keys:
            if key not in value:
                raise SystemExit(f"the measurements lack {'.'.join(keys)}")
            value = value[key]
        return value

    lines = ["// Written from assets/girls.toml by tools/write_girl_tables.py: change that file, not this one.",
             "#pragma once", ""]
    standard = [f"#include {name}" for name in includes if name.startswith("<")]
    own = [f'#include "{name}"' for name in includes if not name.startswith("<")]
    lines += [*standard, *([""] if standard else []), *own, "", "namespace scenes {", ""]
    for kind, name, keys, *maker in tables:
        value = found(keys)
        kind = kind.format(count=len(value)) if isinstance(value, list) else kind
        if maker:
            text = "{" + ", ".join(f"{maker[0]}({literal(item)[1:-1]})" for item in value) + "}"
        else:
            text = literal(value)
        # A std::array takes one more pair of braces, around its elements.
        if kind.startswith("std::array") or not text.startswith("{"):
            text = "{" + text + "}"
        lines.append(f"inline constexpr {kind} {name}{text};")
    lines += ["", "}  // namespace scenes", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("measurements", type=Path, help="assets/girls.toml")
    parser.add_argument("folder", type=Path, help="where the headers go, by their include paths")
    arguments = parser.parse_args()

    data = tomllib.loads(arguments.measurements.read_text())
    for name, (includes, tables) in HEADERS.items():
        target = arguments.folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(header(data, includes, tables))


if __name__ == "__main__":
    main()
