#!/bin/bash
# Installs the missing ones of the Debian packages that the given files list. On another system it names them.
set -euo pipefail

mapfile -t wanted < <(sed 's/#.*//; /^\s*$/d' "$@")

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: see to it that the like of these packages is installed: ${wanted[*]}" >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n')
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Ask root to run: apt-get install ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi

echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}" >&2 </dev/null
