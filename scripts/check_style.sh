#!/usr/bin/env bash
# Checks the C++ sources against the project's style files; fails, printing
# each finding, when there is one.
#
#   scripts/check_style.sh tidy BUILD [FOLDER...]
#       clang-tidy with .clang-tidy over every file of the source tree that
#       the build folder BUILD compiles, by its compile_commands.json; with
#       folders, only the files under them. Run it after the build: the Qt
#       layer's files include headers the build writes.
#   scripts/check_style.sh format
#       clang-format --dry-run with .clang-format over every C++ file the
#       repository holds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: scripts/check_style.sh tidy BUILD [FOLDER...] | format" >&2
  exit 2
}

# The files of the source tree the compile database names, one a line;
# with folders, those under one of them.
units() {
  python3 - "$@" <<'EOF'
import json, os, sys
database, root, build, *folders = sys.argv[1:]
units = set()
for entry in json.load(open(database)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(build + os.sep) or not path.startswith(root + os.sep):
        continue
    relative = os.path.relpath(path, root)
    if not folders or any(relative.startswith(folder.rstrip("/") + "/") for folder in folders):
        units.add(path)
print("\n".join(sorted(units)))
EOF
}

tidy() {
  [ $# -ge 1 ] || usage
  local build
  build="$(cd "$1" && pwd)"
  shift
  local database="$build/compile_commands.json"
  [ -f "$database" ] || { echo "$database is missing: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2; exit 2; }
  local files
  files="$(units "$database" "$root" "$build" "$@")"
  [ -n "$files" ] || { echo "the build compiles no file under ${*:-the source tree}" >&2; exit 2; }
  # One output file per source, so that the parallel runs do not mix lines.
  local out status=0
  out="$(mktemp -d)"
  printf '%s\n' "$files" | tr '\n' '\0' |
    xargs -0 -P "$(nproc)" -I{} bash -c 'clang-tidy -p "$1" --quiet "$2" >"$3/$(basename "$2").$(printf %s "$2" | md5sum | cut -c1-8)" 2>&1' \
      tidy "$build" {} "$out" || status=$?
  # A clean run prints nothing but the compiler's count of the warnings it
  # left out; anything else, an unreadable .clang-tidy say, fails too.
  local findings
  findings="$(cat "$out"/* | grep -Ev '^[0-9]+ warnings? generated\.$' || true)"
  rm -rf "$out"
  if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    printf '%s\n' "$findings"
    echo "clang-tidy: findings above" >&2
    return 1
  fi
  echo "clang-tidy: $(printf '%s\n' "$files" | wc -l) files, no findings"
}

format() {
  [ $# -eq 0 ] || usage
  cd "$root"
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
  echo "clang-format: no differences"
}

case "${1:-}" in
  tidy) shift; tidy "$@" ;;
  format) shift; format "$@" ;;
  *) usage ;;
esac
