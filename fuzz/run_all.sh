#!/usr/bin/env bash
# Runs every fuzz target in BIN_DIR for a share of SECONDS in all, each on a
# scratch copy of its seed corpus (fuzz/corpus/<target without _fuzz>).
# Usage: run_all.sh BIN_DIR SECONDS
set -euo pipefail
bin_dir="$1"
seconds="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mapfile -t targets < <(find "$bin_dir" -maxdepth 1 -type f -name '*_fuzz' -perm -u+x | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $bin_dir" >&2; exit 1; }
share=$(( seconds / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  name="$(basename "$target" _fuzz)"
  corpus="$scratch/$name"
  mkdir -p "$corpus"
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$corpus/"
  echo "fuzzing $name for ${share}s"
  "$target" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$bin_dir/$name-" "$corpus" 2>"$scratch/$name.log" || {
      tail -n 40 "$scratch/$name.log" >&2
      exit 1
    }
  grep -E "stat::number_of_executed_units" "$scratch/$name.log" || true
done
