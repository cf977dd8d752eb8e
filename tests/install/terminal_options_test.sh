#!/usr/bin/env bash
# The window programs answer --version and --help in the terminal, with no
# display and with one: their text on standard output, nothing on standard
# error, status 0, and no window.
# Usage: terminal_options_test.sh VERSION PROGRAM...
set -uo pipefail
version="$1"
shift
status=0
check() {
  local program="$1" option="$2" expected="$3" display="$4"
  shift 4
  local name out err code
  name="$(basename "$program")"
  out="$(mktemp)" err="$(mktemp)"
  "$@" "$program" "$option" >"$out" 2>"$err"
  code=$?
  if [ "$code" -ne 0 ] || ! head -n 1 "$out" | grep -qxF "$expected" || [ -s "$err" ]; then
    echo "FAIL: $name $option $display gave status $code, output:"
    cat "$out" "$err"
    status=1
  fi
  rm -f "$out" "$err"
}
for program in "$@"; do
  name="$(basename "$program")"
  for display in "without a display" "on a display"; do
    if [ "$display" = "without a display" ]; then
      launch=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    else
      launch=(env QT_QPA_PLATFORM=offscreen)
    fi
    check "$program" --version "$name $version" "$display" "${launch[@]}"
    check "$program" --help "usage: $name [--help | --version]" "$display" "${launch[@]}"
  done
done
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
