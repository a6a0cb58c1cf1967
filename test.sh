#!/bin/bash
# Installs what is missing, builds everything and runs every test. It needs no display, sound or network.
#
#   ./test.sh [PRESET...]    release (the default), debug or sanitize
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install_packages.sh tools/packages.txt tools/test_packages.txt

status=0
reports=()
for preset in "${@:-release}"; do
    report=$PWD/build/$preset/test_report.xml
    reports+=("$report")
    rm -f "$report"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-junit "$report" || status=1
done

tools/count_results.py "${reports[@]}"
exit $status
