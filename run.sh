#!/usr/bin/env bash
# Builds the programs in Release, prepares the working folder from the shipped
# data on first run (never overwriting what is there: what the program has
# learned is the user's), and starts the program in it.
# Usage: ./run.sh [lormika|lormcfg]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
install_packages build

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" -j"$(nproc)"

workdir="${XDG_DATA_HOME:-$HOME/.local/share}/lormika"
mkdir -p "$workdir"
cp -r -n "$here/build/data/." "$workdir/"

program="${1:-lormika}"
cd "$workdir"
exec "$here/build/bin/$program"
