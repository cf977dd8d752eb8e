#!/usr/bin/env bash
# Processor time of an idle lormika under Xvfb, as a share of one core,
# measured over SECONDS from the user and system time in /proc/PID/stat
# once the start-up timers are over. Three cases, each a fresh copy of the
# shipped working folder:
#   shipped        the shipped Config.ini: the intro runs once; the poll T1
#                  and the idle count T2 stay on
#   intro off      "Visual effect=No": T7 stays on as well, testing row 2 of
#                  Config.ini on every tick
#   Speed Word on  intro off, and "Сервис" > "Speed Word" chosen: T1 then
#                  switches T11 on at every tick, one dictionary lookup each
# Target: at most 2% of one core in every case.
#
# Usage: bench/idle_cost.sh BUILD_DIR [SECONDS]
build="$(cd "$1" && pwd)"
seconds="${2:-30}"
lormika="$build/bin/lormika" lormika_kb="$build/bin/lormika-kb"
source "$(dirname "$0")/../tests/gui/session.sh"
start_display

ticks_per_second=$(getconf CLK_TCK)
# User plus system time of a process, in clock ticks (fields 14 and 15; the
# name in field 2 holds no spaces here).
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

choose_speed_word() {
  # "Speed Word" is the second item of "Сервис".
  open_service_menu "$1" "$2"
  xdotool key Down Return
  wait_until "the menu to close" no_other_window_shown "$1" "$2"
}

measure() {
  local name="$1" visual_effect="$2" speed_word="$3" folder chat window before after
  folder="$(fresh_folder "$build/data")"
  [ -z "$visual_effect" ] || sed -i "s/^Visual effect=.*/Visual effect=$visual_effect\r/" "$folder/Config.ini"
  start_in "$folder" "$lormika"
  chat=$started
  window="$(wait_for_window 'ЛОРМИКА' "$chat")"
  wait_for_focus "$window"
  [ "$speed_word" = no ] || choose_speed_word "$chat" "$window"
  # The statistics come after one second, the greeting chance after the
  # intro: let them pass.
  sleep 2
  before=$(processor_ticks "$chat")
  sleep "$seconds"
  after=$(processor_ticks "$chat")
  is_running "$chat" || fail "$name: the program ended"
  kill "$chat"
  awk -v name="$name" -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%-14s %5.2f%% of one core (%d ticks of 1/%d s in %d s)\n", name, 100 * t / hz / s, t, hz, s }'
}

echo "idle for ${seconds} s each (target at most 2%):"
measure "shipped" "" no
measure "intro off" No no
measure "Speed Word on" No yes
