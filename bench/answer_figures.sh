#!/usr/bin/env bash
# The answer figures side by side in one run, each with its reference:
# lormika_bench_reply (matched answers against rivescript-js answering from
# a brain of as many triggers, the learned phrase against two atomic saves
# of the same bytes, each with kept files and without), then
# bench/memory_and_start.sh (start against a bare Qt window, peak memory).
#
# The peer, rivescript-js 2.2.1, is installed with npm into BUILD_DIR/peer
# on the first run. Without npm or the network the peer's figures are left
# out, and the benchmark's labels say why.
#
# Usage: bench/answer_figures.sh BUILD_DIR [RUNS]
set -u
build="$(cd "$1" && pwd)"
runs="${2:-5}"
here="$(cd "$(dirname "$0")" && pwd)"
peer="$build/peer"
module="$peer/node_modules/rivescript"
version=2.2.1

installed_version() { node -p "require('$module/package.json').version" 2>/dev/null; }

missing=""
if ! command -v node >/dev/null; then
  missing="node is not installed"
elif [ "$(installed_version)" != "$version" ]; then
  if ! command -v npm >/dev/null; then
    missing="npm is not installed"
  elif ! mkdir -p "$peer" ||
    ! timeout 300 npm install --prefix "$peer" --no-audit --no-fund --no-save --loglevel=error \
      "rivescript@$version" >"$peer/npm.log" 2>&1; then
    missing="npm could not install rivescript@$version (no network?), see $peer/npm.log"
  fi
fi
if [ -n "$missing" ]; then
  echo "peer left out: $missing"
  export LORMIKA_PEER_MISSING="$missing"
  unset LORMIKA_RIVESCRIPT
else
  export LORMIKA_RIVESCRIPT="$module"
fi

json="$build/answer_figures.json"
"$build/bin/lormika_bench_reply" --benchmark_out="$json" --benchmark_out_format=json || exit 1
python3 - "$json" <<'PY'
import json, sys
# Named without the run settings ("/min_time:3.000") a benchmark may add.
rows = {b["name"].split("/min_time:")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print()
print("| figure | read each time | kept files | goal | reference, same run |")
print("|---|---|---|---|---|")
for base, label in (("0", "shipped base"), ("1", "100,000 lines")):
    before, after = rows.get(f"BM_AnswerKnownKey/{base}/0", {}), rows.get(f"BM_AnswerKnownKey/{base}/1", {})
    peer = after.get("peer_ms")
    def cell(r):
        if "fastest_ms" not in r:
            return "-"
        return f"{r['fastest_ms']:.2f} ms" + (f", 1/{peer / r['fastest_ms']:.0f}" if peer else "")
    ref = (f"rivescript-js {peer:.1f} ms, {after['peer_triggers']:.0f} triggers" if peer
           else after.get("label", "-").split(", ", 2)[-1])
    print(f"| matched answer, {label} saved as RTF | {cell(before)} | {cell(after)} | 1/100 | {ref} |")
for base, label in (("0", "shipped base"), ("1", "100,000 lines")):
    before, after = rows.get(f"BM_AnswerAndLearnStatement/{base}/0", {}), rows.get(f"BM_AnswerAndLearnStatement/{base}/1", {})
    def cell(r):
        return f"{r['median_ms']:.2f} ms, {r['x_floor']:.2f}x" if "median_ms" in r else "-"
    floor = f"two atomic saves {after['floor_ms']:.2f} ms" if "floor_ms" in after else "-"
    print(f"| unmatched phrase learned, {label} (RTF) | {cell(before)} | {cell(after)} | 1.2x | {floor} |")
print()
PY
"$here/memory_and_start.sh" "$build" "$runs"
