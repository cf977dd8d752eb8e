#!/usr/bin/env bash
# Builds the programs in Release and starts one in the user's working folder,
# which the launcher prepares from the shipped data on first run. Only the
# programs and their data are built; ./test.sh builds the tests and benchmarks.
# Usage: ./run.sh [lormika|lormcfg]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
install_packages build

# A first configuration leaves the tests and benchmarks out, so their
# libraries need not be installed; a build folder ./test.sh has set up keeps them.
# Warnings stay warnings here, even in that folder: a newer compiler's new
# warning must not keep the program from starting.
options=()
[ -f "$here/build/CMakeCache.txt" ] || options=(-DLORMIKA_TESTS=OFF -DLORMIKA_BENCH=OFF)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DLORMIKA_WERROR=OFF "${options[@]}" >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target lormika lormcfg lormika-kb shipped_data

exec "$here/build/bin/lormika-launch" "${1:-lormika}"
