#!/bin/bash
# Installs what is missing, builds the game and starts it. The options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install_packages.sh tools/packages.txt
    cmake --preset release -DVELMORA_TESTS=OFF >/dev/null
    cmake --build --preset release --target velmora >&2
)
exec "$root/build/release/velmora" "$@"
