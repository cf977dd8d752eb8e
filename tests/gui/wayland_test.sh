#!/usr/bin/env bash
# The chat program on Wayland, with no X display to fall back on: it starts
# in Weston, answers a phrase typed into its input line, and ends through
# its menu with status 0. Wayland leaves the place of every window to the
# compositor, so the intro's shake and centring move nothing, and the
# program says nothing about the window system. Weston runs in a window of
# the X display, so that the keys reach the program through the compositor.
# Leaves a screenshot.
# Usage: wayland_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
start_wayland_compositor
failure_screenshot="$artifacts/lormika-wayland-failure.png"

# The compositor's screen, which shows the program's windows, as a file.
screen_shot() { import -window "$compositor_window" "$1" 2>/dev/null; }
# More than the input line's blinking caret has changed since the shot.
screen_changed_since() {
  local changed
  screen_shot "$scratch/now.png"
  changed="$(compare -metric AE "$1" "$scratch/now.png" null: 2>&1 || true)"
  awk -v changed="$changed" 'BEGIN { exit !(changed > 100) }'
}
# Still for half a second, but for the caret: the compositor has shown the
# window and given it the keyboard, and the program has drawn what its
# start-up timers show.
screen_still() {
  screen_shot "$scratch/still.png"
  sleep 0.5
  ! screen_changed_since "$scratch/still.png"
}
# Takes a shot to wait for a change from, in the file named.
shot_before() { screen_shot "$scratch/$1.png"; }

folder="$(fresh_folder "$data")"
shot_before empty
start_in "$folder" env -u DISPLAY QT_QPA_PLATFORM=wayland "$lormika"
chat=$started
wait_until "the program's window" screen_changed_since "$scratch/empty.png"
# The shipped Config.ini has the intro on; a greeting may follow it.
wait_until "the screen to be still" screen_still
wait_until "the program to be idle" is_idle "$chat"

type_russian "привет"
wait_until "the program to be idle" is_idle "$chat"
shot_before typed
xdotool key Return
wait_until "the answer" screen_changed_since "$scratch/typed.png"
wait_until "the program to be idle" is_idle "$chat"
screenshot "$artifacts/lormika-wayland.png"

# Alt with the access key of "&Система", then that of "В&ыход".
shot_before answered
xdotool key alt+Cyrillic_es
wait_until "the menu to open" screen_changed_since "$scratch/answered.png"
wait_until "the program to be idle" is_idle "$chat"
xdotool key Cyrillic_yeru
wait_until "the program to end after Exit" has_ended "$chat"
status=0
wait "$chat" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

if grep -iE 'wayland|qwindow|qt\.qpa|xdg' "$folder.out"; then fail "the program warned about the window system"; fi
mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
for ((i = 0; i < ${#log[@]}; i++)); do [ "${log[i]}" != "USER:     Привет." ] || break; done
[ "$i" -lt ${#log[@]} ] || fail "the log lacks the phrase"
[[ "${log[i + 1]:-}" == "CPU:     "?* ]] || fail "no answer after the phrase"
echo "PASS"
