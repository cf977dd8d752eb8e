#!/usr/bin/env bash
# The chat program in a real window with a Config.ini of random bytes: it
# shows its error box, goes on once the box is closed with Enter, answers a
# phrase and writes the dialogue at Exit. The same with a Config.ini whose
# values are numbers at the ends of their range and a font name of 10,000
# letters, which the window must take without an error. Started in a folder
# that was deleted, it says so in its error box and ends with status 1.
# Leaves screenshots of the error boxes.
# Usage: bad_config_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-bad-config-failure.png"
error_box='^Лормика$'

random_bytes() { LC_ALL=C awk -v seed="$1" 'BEGIN { srand(seed); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }'; }

# Config.ini in its layout, every value given by the function for its row.
config_with() {
  local row
  for ((row = 1; row <= 28; row++)); do printf '%s\r\n' "$("$1" "$row")"; done
}
extreme_value() {
  case "$1" in
    2) echo "Visual effect=No" ;;
    6 | 7 | 8 | 11 | 12 | 13) echo "Colour=\$FFFFFFFF" ;;
    14 | 15 | 16) echo "Colour=-2147483648" ;;
    18 | 22 | 26) printf 'Font=%*s\n' 10000 '' | tr ' ' 'W' ;;
    19 | 23 | 27) echo "Style=[fsBold,fsItalic]" ;;
    20) echo "Size 1=2147483647" ;;
    24) echo "Size 2=-2147483648" ;;
    *) echo "spacer" ;;
  esac
}

# Types a phrase once the window is idle, exits through the menu and checks
# that the log holds the phrase and an answer.
talk_and_exit() {
  local chat="$1" window="$2" folder="$3"
  wait_for_focus "$window"
  wait_until "the display to be still" display_still "$window"
  say_in_window "$chat" "$window" "привет"
  exit_through_menu "$chat" "$window"
  mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
  local i
  for ((i = 0; i < ${#log[@]}; i++)); do
    [ "${log[i]}" = "USER:     Привет." ] && [[ "${log[i + 1]:-}" == "CPU:     "?* ]] && return 0
  done
  printf '%s\n' "${log[@]}"
  fail "the log lacks the phrase and its answer"
}

echo "== random bytes"
folder="$(fresh_folder "$data")"
random_bytes 20261218 >"$folder/Config.ini"
start_in "$folder" "$lormika"
chat=$started
box="$(wait_for_window "$error_box" "$chat")"
wait_until "the error box to be drawn" window_drawn "$box"
screenshot "$artifacts/lormika-bad-config.png"
# The box is modal; Enter presses its one button.
xdotool windowfocus "$box"
wait_for_focus "$box"
xdotool key Return
wait_until "the error box to close" no_window_shown "$error_box"
unexpected_window="$error_box"
talk_and_exit "$chat" "$(wait_for_window 'ЛОРМИКА' "$chat")" "$folder"

echo "== values at the ends of their range"
folder="$(fresh_folder "$data")"
config_with extreme_value >"$folder/Config.ini"
start_in "$folder" "$lormika"
chat=$started
talk_and_exit "$chat" "$(wait_for_window 'ЛОРМИКА' "$chat")" "$folder"

echo "== started in a folder that was deleted"
folder="$(fresh_folder "$data")"
(cd "$folder" && rm -rf "$folder" && exec "$lormika") >"$scratch/gone.out" 2>&1 &
chat=$!
pids+=("$chat")
unexpected_window=
box="$(wait_for_window "$error_box" "$chat")"
wait_until "the error box to be drawn" window_drawn "$box"
screenshot "$artifacts/lormika-deleted-folder.png"
xdotool windowfocus "$box"
wait_for_focus "$box"
xdotool key Return
wait_until "the chat program to end after its error box" has_ended "$chat"
status=0
wait "$chat" || status=$?
[ "$status" -eq 1 ] || fail "the chat program in a deleted folder ended with status $status, not 1"
echo "PASS"
