#!/usr/bin/env bash
# Start-up time of lormika with the shipped knowledge base and with one of
# 100,000 records saved as RTF, and its memory with the second, under Xvfb,
# beside a bare Qt 6 window showing one label measured in the same run.
#
# Start: from the moment the process is started until the status bar shows
# the knowledge-base count, which the start-up load writes in the same step
# as "Загрузка окончена": seen in the window's pixels (the panel holds more
# than one colour), so nothing is added to the program to measure it. The
# bare window's start is until its label is drawn, seen the same way. The
# intro shake is switched off ("Visual effect=No"): it is an effect of its
# own, not start-up work. Each figure is the fastest of RUNS runs: other
# work on the machine only ever adds time. Beside it, the median of the
# runs' own ratios: each run starts the bare window and lormika one after
# the other, so a ratio of one run holds when the machine's pace drifts.
# Targets: with the shipped base at most 1.5 times the bare window, with
# 100,000 records at most twice.
#
# Memory: peak resident memory (VmHWM) after start-up, a first answer and an
# answer that scans the whole knowledge base and learns (a save of it).
# Target: under 100 MB.
#
# Usage: bench/memory_and_start.sh BUILD_DIR [RUNS]
build="$(cd "$1" && pwd)"
runs="${2:-5}"
lormika="$build/bin/lormika" lormika_kb="$build/bin/lormika-kb" bare="$build/bin/lormika_bare_window"
source "$(dirname "$0")/../tests/gui/session.sh"
start_display
failure_screenshot="${BENCH_FAILURE_SCREENSHOT:-}"

records=100000
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The shipped folder with a knowledge base of $records records: main
# phrases with two answers, every fifth followed by a branch line.
template="$scratch/template"
cp -r "$build/data" "$template"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$template/Config.ini"
awk -v n="$records" 'BEGIN {
  print "Базовые знания"
  for (i = 1; i <= n; i++) {
    if (i % 5 == 0) print "_ВЕТКА " i "^Ответ ветки " i ".;"
    else print "КЛЮЧ " i " СЛОВО^Ответ номер " i ".;Ещё один ответ " i ".;"
  }
}' | "$lormika_kb" put "$template/Base/Words.Dat"
echo "knowledge base: $records records, $(($(stat -c %s "$template/Base/Words.Dat") / 1024)) KB"
shipped="$scratch/shipped"
cp -r "$build/data" "$shipped"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$shipped/Config.ini"

# Polls far more often than the tests' waits, which the figures would
# otherwise round up.
poll_until() {
  local deadline=$((SECONDS + wait_limit))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${wait_limit}s for: $*"
    sleep 0.002
  done
}
shown_of() { [ -n "$(shown_window "$1" "$2")" ]; }
# True once the part of the window at x y of width w and height h holds
# more than one colour.
part_drawn() {
  local colours
  colours="$(import -window "$1" -crop "$4x$5+$2+$3" +repage png:- 2>/dev/null | identify -format '%k' png:- 2>/dev/null)"
  [ "${colours:-0}" -gt 1 ]
}
changed() { ! cmp -s "$1" "$2"; }

learned() { "$lormika_kb" cat "$1/Base/Words.Dat" | grep -q '^СОВСЕМ НОВАЯ ФРАЗА\.\^'; }

# Starts lormika in a fresh copy of the folder $1 and sets started_ms to
# the time until the knowledge-base count is drawn, chat to its process
# and folder to the copy.
start_lormika() {
  folder="$(fresh_folder "$1")"
  local t0
  t0=$(now_ms)
  start_in "$folder" "$lormika"
  chat=$started
  poll_until shown_of 'ЛОРМИКА' "$chat"
  shown_ms=$(($(now_ms) - t0))
  window="$(shown_window 'ЛОРМИКА' "$chat")"
  # Status panel 1, "Программе известно: ...": the status bar is the
  # window's bottom 19 pixels, panel 0 its first 130.
  read -r _ _ _ height < <(window_geometry "$window")
  poll_until part_drawn "$window" 140 $((height - 15)) 250 11
  started_ms=$(($(now_ms) - t0))
}

best_bare="" best_lormika="" best_shipped="" peak="" shipped_ratios="" loaded_ratios=""
for ((run = 1; run <= runs; run++)); do
  t0=$(now_ms)
  start_in "$scratch" "$bare"
  poll_until shown_of '^bare window$' "$started"
  # The label's text, centred in the window.
  poll_until part_drawn "$(shown_window '^bare window$' "$started")" 193 170 200 40
  bare_ms=$(($(now_ms) - t0))
  kill "$started"

  start_lormika "$shipped"
  shipped_ms=$started_ms
  kill "$chat"

  start_lormika "$template"
  loaded_ms=$started_ms
  cp "$folder/Base/Words.Dat" "$scratch/words"
  wait_for_focus "$window"
  # The first answer of a run learns nothing: an insult first, whose answer
  # saves the collection of insults.
  cp "$folder/Base/Collection.Dat" "$scratch/collection"
  type_russian "чмо"
  xdotool key Return
  wait_until "the first answer" changed "$folder/Base/Collection.Dat" "$scratch/collection"

  # Unmatched: both passes over every record, then learning saves the
  # knowledge base.
  type_russian "совсем новая фраза"
  xdotool key Return
  wait_until "the phrase to be learned" changed "$folder/Base/Words.Dat" "$scratch/words"
  wait_until "the key to be saved" learned "$folder"
  hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$chat/status")
  kill "$chat"
  echo "run $run: bare window drawn after ${bare_ms} ms; lormika with the shipped base loaded after" \
    "${shipped_ms} ms; with $records records shown after ${shown_ms} ms, loaded after ${loaded_ms} ms;" \
    "peak resident $((hwm_kb / 1024)) MB"
  shipped_ratios+="$shipped_ms $bare_ms
"
  loaded_ratios+="$loaded_ms $bare_ms
"
  [ -z "$best_bare" ] || [ "$bare_ms" -lt "$best_bare" ] && best_bare=$bare_ms
  [ -z "$best_lormika" ] || [ "$loaded_ms" -lt "$best_lormika" ] && best_lormika=$loaded_ms
  [ -z "$best_shipped" ] || [ "$shipped_ms" -lt "$best_shipped" ] && best_shipped=$shipped_ms
  [ -z "$peak" ] || [ "$hwm_kb" -gt "$peak" ] && peak=$hwm_kb
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The median of "A B" lines' ratios A/B.
median_ratio() {
  awk 'NF == 2 { print $1 / $2 }' <<<"$1" | sort -g |
    awk '{ r[NR] = $1 } END { printf "%.2f", NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}
echo "start, shipped base: lormika ${best_shipped} ms, bare window ${best_bare} ms," \
  "ratio $(ratio "$best_shipped" "$best_bare"), median of the runs' ratios" \
  "$(median_ratio "$shipped_ratios") (target at most 1.5)"
echo "start, $records records: lormika ${best_lormika} ms, bare window ${best_bare} ms," \
  "ratio $(ratio "$best_lormika" "$best_bare"), median of the runs' ratios" \
  "$(median_ratio "$loaded_ratios") (target at most 2)"
echo "memory: peak resident $((peak / 1024)) MB (target under 100 MB)"
