#!/bin/bash
# Checks that all C++ is formatted. With --fix it formats it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

mode=(--dry-run --Werror)
[[ ${1:-} == --fix ]] && mode=(-i)

find . -path ./build -prune -o -name '*.[ch]pp' -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format-19 "${mode[@]}"
echo "Format: clean"
