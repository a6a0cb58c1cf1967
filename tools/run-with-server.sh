#!/bin/bash
# Plays the game against the tests' endpoint server: the way to see the house ads, the promotion and the
# privacy notice. The options go to the game, and take the place of those given here.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")

(
    cd "$root"
    tools/install_packages.sh tools/packages.txt tools/test_packages.txt
    cmake --preset release -DVELMORA_TESTS=ON >/dev/null
    tools/build-quietly.sh velmora maker_server
)

# The simulator serves no ads. And what this server hands out should not stay among the player's documents.
documents=$(mktemp -d)
trap 'rm -rf "$documents"' EXIT
"$root/build/release/maker_server" "$root/build/release/velmora" --device android --documents "$documents" "$@"
