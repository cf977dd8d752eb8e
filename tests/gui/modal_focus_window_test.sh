#!/usr/bin/env bash
# A click on the chat program's main window while a modal window waits on
# it (the on-screen keyboard, the editor dialog) leaves the keyboard with
# the modal window, here on a display without a window manager, where no
# manager keeps it there; keys typed after the click reach the editor
# dialog's path. Leaves a screenshot.
# Usage: modal_focus_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
shots="$artifacts/modal-focus"
failure_screenshot="$shots-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
sed -i -e 's/^\(Visual effect\)=.*/\1=No/' "$folder/Config.ini"
start_chat "$folder" "$lormika"

# Clicks the main window's display and checks that the modal window keeps
# the keyboard.
click_main_window() {
  local modal="$1" what="$2"
  click_at "$window" 300 100
  sleep 0.5
  wait_for_focus "$modal"
  echo "$what keeps the keyboard after a click on the main window"
}

echo "== the on-screen keyboard"
# «Сервис» > «&Вызвать виртуальную клавиатуру».
open_service_menu "$chat" "$window"
xdotool key Cyrillic_ve
keyboard="$(wait_for_window '^Виртуальная клавиатура$' "$chat")"
wait_for_focus "$keyboard"
wait_until "the on-screen keyboard to be drawn" window_drawn "$keyboard"
click_main_window "$keyboard" "the on-screen keyboard"
screenshot "$shots-keyboard.png"
# Its «&Система» > «С&крыть виртуальную клавиатуру».
xdotool key alt+Cyrillic_es
wait_until "the keyboard's menu to open" two_menus_shown "$chat" "$window"
xdotool key Cyrillic_ka
wait_until "the on-screen keyboard to close" no_window_shown '^Виртуальная клавиатура$'

echo "== the editor dialog"
open_service_menu "$chat" "$window"
xdotool key Cyrillic_de
dialog="$(wait_for_window '^Редактор$' "$chat")"
wait_for_focus "$dialog"
wait_until "the editor dialog to be drawn" window_drawn "$dialog"
click_main_window "$dialog" "the editor dialog"
# The path field has the keyboard: what is typed replaces its text.
xdotool key End shift+Home
type_russian "обмен"
wait_until "the program to be idle" is_idle "$chat"
screenshot "$shots-editor.png"
# «Хорошо»; then Cpu\Cpu mode («Сервис» > «&Режим», the item above
# «Ре&дактор», > «C&pu\Cpu») and Enter answer the typed file's phrase.
echo "привет" | "$lormika_kb" put "$folder/обмен" >/dev/null
cp "$folder/обмен" "$scratch/before"
click_at "$dialog" 104 163
wait_until "the editor dialog to close" no_window_shown '^Редактор$'
open_service_menu "$chat" "$window"
xdotool key Up Up Right
wait_until "the Режим menu to open" two_menus_shown "$chat" "$window"
xdotool key Down Return
wait_until "the menus to close" no_other_window_shown "$chat" "$window"
wait_until "the program to be idle" is_idle "$chat"
# With no window manager, the keyboard goes where the pointer is.
click_at "$window" 300 100
xdotool key Return
file_changed() { ! cmp -s "$folder/обмен" "$scratch/before"; }
wait_until "the answer in the file typed after the click" file_changed
echo "PASS"
