#!/usr/bin/env bash
# Both programs as a screen reader reads them through the accessibility bus:
# the chat program's main window is a frame (the only one: its panels are
# panels, its status bar a status bar) and its three secondary windows
# dialogs, each with its title; every control of every window, each opened
# in turn from the menu, has a Russian name, and none shows out of its
# window's sight (the default button «<ENTER> (Для кнопки сказать)» does
# not show at all). The same for lormcfg. Leaves the trees read in the
# artifacts.
# Usage: accessibility_tree_test.sh LORMIKA LORMIKA_KB LORMCFG SHIPPED_DATA ARTIFACTS
lormika="$1" lormcfg="$3" data="$4" artifacts="$5"
source "$(dirname "$0")/session.sh"
run_on_own_session_bus "$0" "$@"
start_display
start_accessibility_bus
failure_screenshot="$artifacts/accessibility-tree-failure.png"
mkdir -p "$artifacts"

folder="$(fresh_folder "$data")"
start_chat_on_accessibility_bus "$folder" "$lormika"
program=$chat
wait_until "the program to be idle" is_idle "$program"

tree="$scratch/lormika.tree"
at_spi tree lormika >"$tree"
cp "$tree" "$artifacts/lormika-accessibility.tree"
has_line() { grep -qxF "$2" "$1" || fail "the tree lacks '$2'"; }
has_line "$tree" "1 frame|-=ЛОРМИКА=- [v2.45.]||showing"
# The one frame is the main window: the panels inside it are panels.
[ "$(grep -c '^[0-9]* frame|' "$tree")" = 1 ] || fail "more than the main window reads as a frame"
has_line "$tree" "3 panel|Панель ввода||showing"
has_line "$tree" "3 status bar|Строка состояния|Индикатор|showing"
has_line "$tree" "1 dialog|Редактор||hidden"
has_line "$tree" "1 dialog|О программе||hidden"
has_line "$tree" "1 dialog|Виртуальная клавиатура||hidden"
has_line "$tree" "4 text|Диалог|Ваши фразы и ответы программы, новые внизу|showing"
has_line "$tree" "4 text|Ваша фраза|Enter говорит фразу|showing"
has_line "$tree" "4 push button|Отменить последнюю фразу|Убирает последнюю строку диалога, Ctrl+Z|showing"
has_line "$tree" "4 push button|Перевести раскладку|Текст, набранный латиницей, становится русским, Ctrl+S|showing"
grep -q '^4 push button|решётка|' "$tree" || fail "the keyboard's '#' is not named «решётка»"
# The default button is there for Enter alone.
grep -qF '(Для кнопки сказать)|' "$tree" || fail "the default button is not in the tree"
if grep -qF '(Для кнопки сказать)||showing' "$tree"; then fail "the out-of-sight default button shows"; fi

problems_none() {
  local found
  found="$(at_spi problems "$1")"
  [ -z "$found" ] || fail "a screen reader would miss, in $2:"$'\n'"$found"
}
problems_none lormika "the main window"

# Each secondary window through its menu and the keyboard, and out with Esc.
open_by_keys() {
  local title="$1" id
  shift
  xdotool key "$@"
  id="$(wait_for_window "$title" "$program")"
  wait_until "the window '$title' to be drawn" window_drawn "$id"
  wait_until "'$title' on the accessibility bus" dialog_showing "$title"
  problems_none lormika "the window '$title'"
  xdotool key Escape
  wait_until "Esc to close '$title'" no_window_shown "^$title\$"
  wait_for_focus "$window"
}
dialog_showing() {
  at_spi tree lormika >"$scratch/now.tree"
  grep -qxF "1 dialog|$1||showing" "$scratch/now.tree"
}
# Alt with the underlined letter opens a menu, the item's letter runs it:
# "Се&рвис" > "Ре&дактор", "С&правка" > "&О программе...", "Се&рвис" >
# "&Вызвать виртуальную клавиатуру".
open_by_keys 'Редактор' alt+Cyrillic_er Cyrillic_de
open_by_keys 'О программе' alt+Cyrillic_pe Cyrillic_o
open_by_keys 'Виртуальная клавиатура' alt+Cyrillic_er Cyrillic_ve
screenshot "$artifacts/accessibility-tree.png"

start_on_accessibility_bus "$folder" "$lormcfg" 'Конфигурация программы'
at_spi tree lormcfg >"$scratch/lormcfg.tree"
cp "$scratch/lormcfg.tree" "$artifacts/lormcfg-accessibility.tree"
grep -q '^1 frame|-=ЛОРМИКА=-   Конфигурация программы   \[v1.00\]||showing$' "$scratch/lormcfg.tree" ||
  fail "lormcfg's window is no frame with its title"
problems_none lormcfg "lormcfg's window"
echo "PASS"
