#!/usr/bin/env bash
# A phrase typed with the Latin keyboard map and sent with Enter, without
# E/R, is taken as the Russian phrase meant: the dialogue log that Exit
# writes holds it converted, «;» as «ж», «.» as «ю» and «?» as the comma,
# with an answer; an English word among Russian ones stays, known from the
# system's English word list.
# Leaves a screenshot of the dialogue.
# Usage: latin_phrase_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-latin-phrase-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$folder/Config.ini"
start_chat "$folder" "$lormika"
wait_until "the program to be idle" is_idle "$chat"

setxkbmap -layout us || fail "setxkbmap cannot set the Latin keyboard map"
for line in 'Ghbdtn? vj;yj gjujdjhbnm&' 'vjq yjdsq rjvgm.nth Dell'; do
  before="$(display_pixels "$window")"
  xdotool type --delay 30 "$line"
  wait_until "the program to be idle" is_idle "$chat"
  xdotool key Return
  wait_until "the answer to the Latin line" display_changed_from "$window" "$before"
done
setxkbmap -layout ru || fail "setxkbmap cannot set the Russian keyboard map"
wait_until "the display to be still" display_still "$window"
screenshot "$artifacts/lormika-latin-phrase.png"
exit_through_menu "$chat" "$window"

mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
answered() {
  local i
  for ((i = 0; i < ${#log[@]}; i++)); do
    [ "${log[i]}" = "USER:     $1" ] && [[ "${log[i + 1]:-}" == "CPU:     "?* ]] && return 0
  done
  return 1
}
for phrase in "Привет, можно поговорить?" "Мой новый компьютер Dell."; do
  answered "$phrase" || { printf '%s\n' "${log[@]}"; fail "the log lacks «$phrase» with an answer"; }
done
echo "PASS"
