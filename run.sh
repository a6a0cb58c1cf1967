#!/bin/bash
# Installs what is missing, builds the game and starts it. The options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install_packages.sh tools/packages.txt
    cmake --preset release -DVELMORA_TESTS=OFF >/dev/null
    tools/build-quietly.sh velmora
)
exec "$root/build/release/velmora" "$@"
