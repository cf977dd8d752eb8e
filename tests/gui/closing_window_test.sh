#!/usr/bin/env bash
# Every way of closing the chat program's main window under a real window
# manager (Openbox) logs the dialogue once, as Exit does: the close button
# of the title bar, Alt+F4, and the end of the session (SIGTERM, as the
# desktop sends it at logout; SIGHUP, as a closed terminal does). A log that
# cannot be written keeps the window open, with the error box. Leaves
# screenshots.
# Usage: closing_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
start_window_manager
shots="$artifacts/closing"
failure_screenshot="$shots-failure.png"
error_box='^Лормика$'
unexpected_window="$error_box"

# The close button is the last of Openbox's title bar, at its right end:
# a click inside the frame's top extent, a few pixels in from the right.
click_close_button() {
  local x y w h left right top bottom
  read -r x y w h < <(window_geometry "$1")
  IFS=', ' read -r left right top bottom < <(window_property "$1" _NET_FRAME_EXTENTS)
  xdotool mousemove $((x + w + right - 10)) $((y - top / 2)) click 1
}
send_term() { kill -TERM "$chat"; }
send_hup() { kill -HUP "$chat"; }
press_alt_f4() { xdotool key alt+F4; }

# Starts the program in a fresh folder and says a phrase in it.
start_and_say() {
  folder="$(fresh_folder "$data")"
  # The shipped log's blocks are not this run's.
  rm -f "$folder/Base/Log.Tarvel"
  start_chat "$folder" "$lormika"
  say_in_window "$chat" "$window" "$1"
}

# The lines of the log block the program wrote, one block expected.
check_logged() {
  local phrase="$1" said
  said="USER:     ${phrase^}"
  [[ "$said" == *[.?!] ]] || said+="."
  mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
  [ "$(printf '%s\n' "${log[@]}" | grep -c '^=\{53\}$')" = 1 ] || fail "not one log block: $(printf '%s|' "${log[@]}")"
  printf '%s\n' "${log[@]}" | grep -qxF "$said" || fail "the log lacks '$said'"
}

for way in click_close_button press_alt_f4 send_term send_hup; do
  echo "== $way"
  phrase="привет"
  start_and_say "$phrase"
  [ ! -e "$folder/Base/Log.Tarvel" ] || fail "a log before the window closed"
  $way "$window"
  wait_until "the program to end after $way" has_ended "$chat"
  check_logged "$phrase"
done

echo "== the close button with a log that cannot be written"
unexpected_window=
start_and_say "как дела?"
mkdir "$folder/Base/Log.Tarvel"
click_close_button "$window"
box="$(wait_for_window "$error_box" "$chat")"
wait_until "the error box to be drawn" window_drawn "$box"
screenshot "$shots-failed-log.png"
xdotool key Return
wait_until "the error box to close" no_window_shown "$error_box"
sleep 0.5
is_running "$chat" || fail "the program ended though its log could not be written"
xwininfo -id "$window" | grep -q IsViewable || fail "the main window went though its log could not be written"
rmdir "$folder/Base/Log.Tarvel"
wait_for_focus "$window"
press_alt_f4
wait_until "the program to end after Alt+F4" has_ended "$chat"
check_logged "как дела?"
echo "PASS"
