#!/bin/bash
# Installs what is missing, builds the game and starts it. The options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install_packages.sh tools/packages.txt
    cmake --preset release -DVELMORA_TESTS=OFF >/dev/null
    # The globs and the renderer are looked at every time: ninja's lines for them alone are no news, and the
    # renderer says itself when it rendered.
    cmake --build --preset release --target velmora |
        sed --unbuffered '/Re-checking globbed directories\.\.\.$/d; /Rendering pictures and sounds$/d' >&2
)
exec "$root/build/release/velmora" "$@"
