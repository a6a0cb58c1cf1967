#!/bin/bash
# Builds the given targets of the release preset, and says nothing when nothing needs building. From the
# checkout, as the scripts that start the game call it.
#
#   tools/build-quietly.sh TARGET...
set -euo pipefail

# Some steps run on every build, such as the check of the globs and the renderers: of ninja's lines only those
# of compiling and linking are news. A renderer says itself when it rendered.
cmake --build --preset release --target "$@" |
    sed --unbuffered --regexp-extended '/^\[[0-9]+\/[0-9]+\] (Building|Linking) /b; /^\[[0-9]+\/[0-9]+\] /d' >&2
