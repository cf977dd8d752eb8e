#!/usr/bin/env bash
# The chat program in a real window: Russian phrases typed into the input
# line and sent with Enter are answered, and Exit through the menu writes the
# dialogue into Base\Log.Tarvel. Leaves a screenshot of the dialogue.
# Usage: chat_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-failure.png"
# The error box has the application's title.
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
start_in "$folder" "$lormika"
chat=$started
window="$(wait_for_window 'ЛОРМИКА' "$chat")"
wait_for_focus "$window"

# Each phrase is typed while the program is idle: once a click has opened a
# menu, every event before it has been handled. Keys that queue up while it
# answers would be handled in one go, before the poll timer has enabled
# Enter for the new text. The click is at the menu bar's first title,
# "&Система".
open_system_menu() {
  click_at "$window" 20 8
  wait_until "the menu to open" other_window_shown "$chat" "$window"
}
close_menu() {
  click_at "$window" 20 8
  wait_until "the menu to close" no_other_window_shown "$chat" "$window"
}
for phrase in "привет" "как дела?" "расскажи о себе"; do
  open_system_menu
  close_menu
  type_russian "$phrase"
  xdotool key Return
done

open_system_menu
wait_until "the menu to be drawn" window_drawn "$(other_window "$chat" "$window")"
screenshot "$artifacts/lormika.png"
# "В&ыход", the menu's last item. A click: an access key pressed just as
# the menu opens can miss it.
read -r _ _ _ menu_height < <(window_geometry "$(other_window "$chat" "$window")")
click_at "$(other_window "$chat" "$window")" 30 $((menu_height - 12))
wait_until "the chat program to end after Exit" has_ended "$chat"

mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
printf '%s\n' "${log[@]}"
expected=("USER:     Привет." "USER:     Как дела?" "USER:     Расскажи о себе.")
found=0
for ((i = 0; i < ${#log[@]}; i++)); do
  [ "$found" -lt ${#expected[@]} ] && [ "${log[i]}" = "${expected[found]}" ] || continue
  [[ "${log[i + 1]:-}" == "CPU:     "?* ]] || fail "no answer after '${log[i]}'"
  found=$((found + 1))
done
[ "$found" -eq ${#expected[@]} ] || fail "the log lacks '${expected[found]}'"
printf '%s\n' "${log[@]}" | grep -q '^//Загружено фраз выученных программой: [0-9]*$' ||
  fail "the log block has no count line"
[ "${log[-1]}" = "=====================================================" ] || fail "the log block is not closed"
echo "PASS"
