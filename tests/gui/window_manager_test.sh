#!/usr/bin/env bash
# Both programs under a real window manager (Openbox): the chat program's
# main window has its title, and it and the configuration editor keep their
# size (their size hints fix it, the manager offers no resizing or
# maximising, and a double click on the title bar changes nothing); the
# about box, the editor dialog and the colour and
# font choosers are modal and centred over the main window, also after the
# user has moved it; and once each is closed the keyboard goes back to the
# input line, so a phrase typed then is answered. The title reads right in
# the legacy WM_NAME under LANG=C too. With a SCALE of 2, all of
# it on a screen of twice the density (QT_SCALE_FACTOR=2). Leaves
# screenshots.
# Usage: window_manager_test.sh LORMIKA LORMIKA_KB LORMCFG SHIPPED_DATA ARTIFACTS [SCALE]
lormika="$1" lormika_kb="$2" lormcfg="$3" data="$4" artifacts="$5" scale="${6:-1}"
source "$(dirname "$0")/session.sh"
shots="$artifacts/window-manager"
if [ "$scale" = 1 ]; then
  start_display
else
  export QT_SCALE_FACTOR="$scale"
  screen_scale="$scale"
  shots+="-scale-$scale"
  start_display "$((1024 * scale))x$((768 * scale))"
fi
start_window_manager
failure_screenshot="$shots-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
start_chat "$folder" "$lormika"

# Checks that a main window keeps its size: its size hints fix it, the
# window manager offers neither resizing nor maximising, and a double click
# on the title bar, which maximises a window in Openbox, changes nothing.
check_fixed_size() {
  local window="$1" what="$2" place width height hints actions action x y
  place="$(window_geometry "$window")"
  read -r x y width height <<<"$place"
  hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
  grep -q "minimum size: $width by $height" <<<"$hints" && grep -q "maximum size: $width by $height" <<<"$hints" ||
    fail "the size hints of $what do not fix its size $width x $height: $hints"
  actions="$(window_property "$window" _NET_WM_ALLOWED_ACTIONS)"
  for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    [[ "$actions" != *"_NET_WM_ACTION_$action"* ]] || fail "the window manager offers $action for $what: $actions"
  done
  xdotool mousemove $((x + width / 2)) $((y - 8)) click --repeat 2 --delay 80 1
  sleep 0.5
  [ "$(window_geometry "$window")" = "$place" ] ||
    fail "a double click on the title bar changed $what to $(window_geometry "$window")"
}

echo "== the main window"
title="$(window_property "$window" _NET_WM_NAME)"
[ "$title" = '"-=ЛОРМИКА=- [v2.45.]"' ] || fail "the title is $title"
check_fixed_size "$window" "the main window"
screenshot "$shots-main.png"
place="$(window_geometry "$window")"
read -r x y _ _ <<<"$place"

# The user drags the window aside with the window manager: the secondary
# windows must follow it, not the middle of the screen.
# Openbox moves a window dragged with Alt held; each step waits a moment,
# so that it sees every one.
for step in "mousemove $((x + 100)) $((y + 100))" "keydown alt" "mousedown 1" "mousemove $((x + 80)) $((y + 80))" \
  "mousemove $((x + 20)) $((y + 40))" "mouseup 1" "keyup alt"; do
  xdotool $step
  sleep 0.1
done
wait_until "the window to move" window_moved_from "$window" "$place"
wait_for_focus "$window"

# Opens a secondary window with keys; checks that it is owned by the main
# window, modal and centred over it, frame over frame; leaves a screenshot;
# closes it; and says a phrase without giving the keyboard to the input
# line: it must have it back.
# Usage: check_secondary NAME TITLE_PATTERN OPEN CLOSE PHRASE, where OPEN
# and CLOSE are commands, CLOSE given the secondary window's id.
answered=()
check_secondary() {
  local what="$1" title="$2" open="$3" close="$4" phrase="$5" secondary owner state main_centre centre
  echo "== $what"
  $open
  secondary="$(wait_for_window "$title" "$chat")"
  wait_until "$what to be drawn" window_drawn "$secondary"
  owner="$(window_property "$secondary" WM_TRANSIENT_FOR)"
  [ "$((owner))" = "$window" ] || fail "$what is not owned by the main window: $owner"
  state="$(window_property "$secondary" _NET_WM_STATE)"
  [[ "$state" == *_NET_WM_STATE_MODAL* ]] || fail "$what is not modal: $state"
  main_centre="$(frame_centre "$window")"
  centre="$(frame_centre "$secondary")"
  centred_alike "$main_centre" "$centre" || fail "$what is centred at $centre (doubled), the main window at $main_centre"
  screenshot "$shots-${what// /-}.png"
  $close "$secondary"
  wait_until "$what to close" no_window_shown "$title"
  wait_for_focus "$window"
  say_in_window "$chat" "$window" "$phrase"
  answered+=("$phrase")
}

open_about_box() {
  xdotool key alt+Cyrillic_pe
  wait_until "the Справка menu to open" other_window_shown "$chat" "$window"
  xdotool key Cyrillic_o
}
open_editor() {
  open_service_menu "$chat" "$window"
  xdotool key Cyrillic_de
}
# "&Настройки", then "&Цвет основного фона" or "&Параметры шрифта" >
# "&User", the first item of its submenu.
open_settings() {
  xdotool key alt+Cyrillic_en
  wait_until "the Настройки menu to open" other_window_shown "$chat" "$window"
}
open_colour_chooser() {
  open_settings
  xdotool key Cyrillic_tse
}
open_font_chooser() {
  open_settings
  xdotool key Cyrillic_pe
  wait_until "the submenu to open" two_menus_shown "$chat" "$window"
  xdotool key Return
}
# "Закрыть" of the about box and "Отмена" of the editor dialog.
click_close() { click_at "$1" $((280 * scale)) $((132 * scale)); }
click_cancel() { click_at "$1" $((200 * scale)) $((163 * scale)); }
press_escape() { xdotool key Escape; }

check_secondary "about box" '^О программе$' open_about_box click_close "привет"
check_secondary "editor dialog" '^Редактор$' open_editor click_cancel "как дела?"
check_secondary "colour chooser" '^Выбор цвета$' open_colour_chooser press_escape "расскажи о себе"
check_secondary "font chooser" '^Шрифт$' open_font_chooser press_escape "спасибо"

exit_through_menu "$chat" "$window"

echo "== the legacy title under LANG=C"
# Tools that read the old WM_NAME property must find the title there too.
start_in "$(fresh_folder "$data")" env LC_ALL=C LANG=C "$lormika"
plain_locale=$started
plain_window="$(wait_for_window 'ЛОРМИКА' "$plain_locale")"
legacy="$(xprop -id "$plain_window" WM_NAME)"
[[ "$legacy" == *'"-=ЛОРМИКА=- [v2.45.]"' ]] || fail "WM_NAME under LANG=C reads $legacy"
kill "$plain_locale"

echo "== the configuration editor"
start_in "$folder" "$lormcfg"
settings_program=$started
settings="$(wait_for_window 'Конфигурация программы' "$settings_program")"
wait_for_focus "$settings"
wait_until "the configuration editor to be drawn" window_drawn "$settings"
check_fixed_size "$settings" "the configuration editor"
screenshot "$shots-configuration-editor.png"
# Openbox's key for closing the focused window.
xdotool key alt+F4
wait_until "the configuration editor to end" has_ended "$settings_program"
mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
for phrase in "${answered[@]}"; do
  said="USER:     ${phrase^}"
  [[ "$said" == *[.?!] ]] || said+="."
  for ((i = 0; i < ${#log[@]}; i++)); do [ "${log[i]}" != "$said" ] || break; done
  [ "$i" -lt ${#log[@]} ] || fail "the log lacks '$said'"
  [[ "${log[i + 1]:-}" == "CPU:     "?* ]] || fail "no answer after '$said'"
done
echo "PASS"
