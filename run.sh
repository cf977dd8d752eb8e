#!/usr/bin/env bash
# Builds the programs in Release and starts one in the user's working folder,
# which the launcher prepares from the shipped data on first run.
# Usage: ./run.sh [lormika|lormcfg]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
install_packages build

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" -j"$(nproc)"

exec "$here/build/bin/lormika-launch" "${1:-lormika}"
