#!/usr/bin/env bash
# The chat program in a real window, under a file-size limit that its files
# respect: Russian phrases typed into the input line and sent with Enter are
# answered, and Exit through the menu writes the dialogue into
# Base\Log.Tarvel; started offscreen, it runs on. Leaves a screenshot of
# the dialogue.
# Usage: chat_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-failure.png"
# The error box has the application's title.
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
start_limited_in "$folder" "$lormika"
chat=$started
window="$(wait_for_window 'ЛОРМИКА' "$chat")"
wait_for_focus "$window"

# The intro shakes the window before it takes the keyboard; a greeting may
# follow at once.
wait_until "the display to be still" display_still "$window"
for phrase in "привет" "как дела?" "расскажи о себе"; do
  say_in_window "$chat" "$window" "$phrase"
done

# Exit by the keyboard: Alt with the access key of "&Система", then that of
# "В&ыход".
xdotool key alt+Cyrillic_es
wait_until "the menu to open" other_window_shown "$chat" "$window"
wait_until "the menu to be drawn" window_drawn "$(other_window "$chat" "$window")"
screenshot "$artifacts/lormika.png"
xdotool key Cyrillic_yeru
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
# Day.month.year whatever the locale (the test runs under C.UTF-8).
printf '%s\n' "${log[@]}" |
  grep -qE '^ {22}Дата - [0-9]{2}\.[0-9]{2}\.[0-9]{4}   \|   Время - [0-9]{2}:[0-9]{2}:[0-9]{2}$' ||
  fail "the log block has no date line of day.month.year and hours:minutes:seconds"
[ "${log[-1]}" = "=====================================================" ] || fail "the log block is not closed"

# Off X the window system's interface can be there without a connection:
# the program runs its intro and start-up timers there without an X call.
folder="$(fresh_folder "$data")"
start_in "$folder" env QT_QPA_PLATFORM=offscreen "$lormika"
offscreen=$started
sleep 2
is_running "$offscreen" || fail "the chat program ended under the offscreen platform"
kill "$offscreen"
echo "PASS"
