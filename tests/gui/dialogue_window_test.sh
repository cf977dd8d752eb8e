#!/usr/bin/env bash
# The chat program in a real window keeps what the user has. A line typed
# with the Latin layout, ";" and Shift+2 among its keys, stays whole until
# Ctrl+S turns it Russian. One click of «<» with the intro on takes only the
# last line, from the display and from the log. A farewell that an answer
# interrupts, and one whose Exit cannot read Base\Log.Tarvel, give the window
# back its place and size. Leaves screenshots of each step.
# Usage: dialogue_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-dialogue-failure.png"
error_box='^Лормика$'
unexpected_window="$error_box"

folder="$(fresh_folder "$data")"
printf '%s\n' "Заголовок" "МУЖ^Мужчина.;" "КАК ДЕЛА^Хорошо.;" "ПРИВЕТ^Здравствуй.;" "ПОКА^Пока!;@" |
  "$lormika_kb" put "$folder/Base/Words.Dat"
# A delayed remark may follow any answer; it is told apart by its text.
printf '%s\n' "Заголовок" "Кстати." | "$lormika_kb" put "$folder/Base/AI.dat"
start_chat "$folder" "$lormika"
read -r _ _ _ height < <(window_geometry "$window")
menu_height=$((height - 361))

geometry_is() { [ "$(window_geometry "$1")" = "$2" ]; }
geometry_is_not() { ! geometry_is "$1" "$2"; }

echo "== a line typed with the Latin layout, then Ctrl+S"
wait_until "the program to be idle" is_idle "$chat"
setxkbmap -layout us || fail "setxkbmap cannot set the Latin keyboard map"
xdotool type --delay 30 've; @ghbdtn@'
wait_until "the program to be idle" is_idle "$chat"
screenshot "$artifacts/lormika-latin-line.png"
xdotool key ctrl+s
wait_until "the program to be idle" is_idle "$chat"
screenshot "$artifacts/lormika-latin-line-converted.png"
setxkbmap -layout ru || fail "setxkbmap cannot set the Russian keyboard map"
before="$(display_pixels "$window")"
xdotool key Return
wait_until "the answer to the converted line" display_changed_from "$window" "$before"

echo "== one undo with the intro on"
say_in_window "$chat" "$window" "как дела?"
place="$(window_geometry "$window")"
# «<» right after the answer, long before a remark could come.
before="$(display_pixels "$window")"
click_at "$window" 438 $((menu_height + 327))
wait_until "the undo to show" display_changed_from "$window" "$before"
sleep 0.5
geometry_is "$window" "$place" || fail "the window moved after the undo"
# A display that the intro cleared would be one colour.
window_drawn "$window" || fail "the window is blank"
colours="$(import -window "$window" -crop "571x294+8+$((menu_height + 10))" +repage png:- | identify -format '%k' png:-)"
[ "$colours" -gt 1 ] || fail "the undo left the display empty"
screenshot "$artifacts/lormika-after-undo.png"

echo "== a farewell that an answer interrupts"
wait_until "the display to be still" display_still "$window"
wait_until "the program to be idle" is_idle "$chat"
place="$(window_geometry "$window")"
type_russian "пока"
xdotool key Return
wait_until "the closing animation to start" geometry_is_not "$window" "$place"
type_russian "привет"
xdotool key Return
wait_until "the window's place and size back" geometry_is "$window" "$place"
sleep 0.5
is_running "$chat" || fail "the program ended"
geometry_is "$window" "$place" || fail "the window did not keep its place and size"
screenshot "$artifacts/lormika-farewell-interrupted.png"

echo "== a farewell whose Exit cannot read the log"
wait_until "the display to be still" display_still "$window"
mv "$folder/Base/Log.Tarvel" "$scratch/Log.Tarvel"
mkdir "$folder/Base/Log.Tarvel"
unexpected_window=
say_in_window "$chat" "$window" "пока"
box="$(wait_for_window "$error_box" "$chat")"
wait_until "the error box to be drawn" window_drawn "$box"
[ "$(shown_window 'ЛОРМИКА' "$chat")" = "$window" ] || fail "the main window is not shown beside the error box"
geometry_is "$window" "$place" || fail "the window did not get its place and size back"
screenshot "$artifacts/lormika-failed-exit.png"
xdotool windowfocus "$box"
wait_for_focus "$box"
xdotool key Return
wait_until "the error box to close" no_window_shown "$error_box"
unexpected_window="$error_box"
rmdir "$folder/Base/Log.Tarvel"
mv "$scratch/Log.Tarvel" "$folder/Base/Log.Tarvel"

exit_through_menu "$chat" "$window"
mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel" | grep -vx 'CPU:     Кстати.')
printf '%s\n' "${log[@]}"
expected=("USER:     Муж \"привет\"." "CPU:     Мужчина." "USER:     Как дела?"
  "USER:     Пока." "CPU:     Пока!" "USER:     Привет." "CPU:     Здравствуй."
  "USER:     Пока." "CPU:     Пока!" "=====================================================")
for ((first = 0; first < ${#log[@]}; first++)); do [ "${log[first]}" != "${expected[0]}" ] || break; done
[ "$first" -lt ${#log[@]} ] || fail "the log lacks the converted line"
[ "${log[*]:first}" = "${expected[*]}" ] || fail "the log is not the dialogue less its undone line"
echo "PASS"
