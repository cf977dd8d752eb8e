#!/usr/bin/env bash
# Builds everything and runs every test headless: the test suites, the core
# suites once more with the accelerated paths forced off, the same suites
# built with clang, clang-format and clang-tidy over the sources, the core
# suites under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets for a short time. Every build here treats a compiler warning as an error.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
install_packages test
jobs="$(nproc)"

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DLORMIKA_TESTS=ON -DLORMIKA_BENCH=ON \
  -DLORMIKA_WERROR=ON >/dev/null
cmake --build "$here/build" -j"$jobs"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs" -E '^window_'
# The core suites again with the accelerated paths forced off: the test
# platforms split and decode large texts the plain way, on one part.
LORMIKA_ACCEL=scalar ctest --test-dir "$here/build" --output-on-failure -j"$jobs" -L '^core$'
# Real windows one at a time, after the rest. X input on a busy machine can
# lose a key now and then, so a window test that fails gets up to two more
# tries; each retry is announced and counted at the end, so that a test that
# fails now and then for a reason of its own shows.
retried=()
for test in $(ctest --test-dir "$here/build" -N -R '^window_' | sed -n 's/^ *Test *#[0-9]*: //p'); do
  for try in once twice thrice; do
    ctest --test-dir "$here/build" --output-on-failure -R "^$test\$" && break
    [ "$try" != thrice ] || { echo "FAIL: $test failed three times"; exit 1; }
    echo "RETRY: $test failed $try (lost X input?), trying again"
    retried+=("$test")
  done
done

echo "== clang"
CXX=clang++ cmake -S "$here" -B "$here/build/clang" -DCMAKE_BUILD_TYPE=Release -DLORMIKA_TESTS=ON \
  -DLORMIKA_BENCH=ON -DLORMIKA_WERROR=ON >/dev/null
cmake --build "$here/build/clang" -j"$jobs"
ctest --test-dir "$here/build/clang" --output-on-failure -j"$jobs" -E '^window_'

echo "== style"
"$here/scripts/check_style.sh" format
"$here/scripts/check_style.sh" tidy "$here/build/clang"

echo "== sanitizers"
cmake -S "$here" -B "$here/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DLORMIKA_SANITIZE=ON \
  -DLORMIKA_WITH_QT=OFF -DLORMIKA_BENCH=OFF -DLORMIKA_WERROR=ON >/dev/null
cmake --build "$here/build/sanitize" -j"$jobs"
ctest --test-dir "$here/build/sanitize" --output-on-failure -j"$jobs"

echo "== fuzz"
CXX=clang++ cmake -S "$here" -B "$here/build/fuzz" -DCMAKE_BUILD_TYPE=Release -DLORMIKA_FUZZ=ON \
  -DLORMIKA_WITH_QT=OFF -DLORMIKA_BENCH=OFF -DLORMIKA_WERROR=ON >/dev/null
cmake --build "$here/build/fuzz" -j"$jobs" --target fuzz_targets
"$here/scripts/check_style.sh" tidy "$here/build/fuzz" fuzz
"$here/fuzz/run_all.sh" "$here/build/fuzz/fuzz" "${LORMIKA_FUZZ_SECONDS:-60}"

[ ${#retried[@]} -eq 0 ] || echo "== window tests retried: ${retried[*]}"
