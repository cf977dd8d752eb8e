#!/usr/bin/env bash
# Both programs with the keyboard alone, the focus read as a screen reader
# reads it: in the chat window Tab goes from «Ваша фраза» through «Перевести
# раскладку», «Сказать» and «Диалог» back to it, never to the out-of-sight
# default button, and the poll leaves the focus where Tab put it; Space on
# «Сказать» answers, and the arrow keys move a caret through «Диалог». Alt
# and an underlined letter open each secondary window from the menu, Tab
# walks its controls, Space and the arrows work them (Down chooses reading
# by timer, which enables the interval, a sign key types its sign,
# «История» folds the history out), and Esc closes it and gives the
# keyboard back to «Ваша фраза». In lormcfg Tab reaches every control, and
# Alt+С, Ы ends it. Leaves screenshots of the focused controls. With
# "window-manager" after the folders, the same on a window manager, which
# decides which window has the keyboard.
# Usage: keyboard_walk_test.sh LORMIKA LORMIKA_KB LORMCFG SHIPPED_DATA ARTIFACTS [window-manager]
lormika="$1" lormcfg="$3" data="$4" artifacts="$5" desktop="${6:-}"
source "$(dirname "$0")/session.sh"
run_on_own_session_bus "$0" "$@"
start_display
[ "$desktop" != window-manager ] || start_window_manager
start_accessibility_bus
# The screenshots of each desktop apart, as the two may run at once.
shots="$artifacts/keyboard-walk${desktop:+-$desktop}"
failure_screenshot="$shots-failure.png"

focused_is() { [ "$(at_spi focused "$1")" = "$2" ]; }
focused_is_not() { local now; now="$(at_spi focused "$1")" && [ -n "$now" ] && [ "$now" != "$2" ]; }

# Presses Tab until the focus is back where it started, at most LIMIT
# times (12 unless given), and prints where each press put it.
walk_tab() {
  local program="$1" limit="${2:-12}" start now presses=0
  start="$(at_spi focused "$program")"
  now="$start"
  while [ $presses -lt "$limit" ]; do
    xdotool key Tab
    wait_until "Tab to move the focus from '$now'" focused_is_not "$program" "$now"
    now="$(at_spi focused "$program")"
    echo "$now"
    [ "$now" != "$start" ] || return 0
    presses=$((presses + 1))
  done
  fail "Tab did not come back to '$start' in $limit presses"
}
# Fails unless the walk (a file) reached every named control.
walk_reached() {
  local walk="$1" control
  shift
  for control in "$@"; do
    grep -qxF "$control" "$walk" || fail "Tab never reached '$control'; it went:"$'\n'"$(cat "$walk")"
  done
}

folder="$(fresh_folder "$data")"
start_chat_on_accessibility_bus "$folder" "$lormika"
program=$chat
input='text|Ваша фраза'
wait_until "the focus in the input line" focused_is lormika "$input"

type_russian "привет"
walk_tab lormika >"$scratch/main.walk"
walk_reached "$scratch/main.walk" 'push button|Перевести раскладку' 'push button|Сказать' 'text|Диалог' "$input"
if grep -q 'Для кнопки сказать' "$scratch/main.walk"; then fail "Tab reached the out-of-sight default button"; fi

# To «Сказать», where the poll, which asks for the input line every tick,
# leaves it; Space says the phrase.
until focused_is lormika 'push button|Сказать'; do
  xdotool key Tab
  sleep 0.2
done
sleep 0.5
focused_is lormika 'push button|Сказать' || fail "the focus left «Сказать» by itself"
screenshot "$shots-speak.png"
before="$(display_pixels "$window")"
xdotool key space
wait_until "the answer to the phrase said with Space" display_changed_from "$window" "$before"
# «Сказать» is disabled with the input line emptied: the focus goes home.
wait_until "the focus back in the input line after the answer" focused_is lormika "$input"

# In «Диалог» the arrow keys move a caret, along which a screen reader
# reads the dialogue line by line.
caret_is() { [ "$(at_spi caret lormika 'Диалог')" = "$1" ]; }
caret_moved() { [ "$(at_spi caret lormika 'Диалог')" -gt 0 ]; }
until focused_is lormika 'text|Диалог'; do
  xdotool key Tab
  sleep 0.2
done
xdotool key ctrl+Home
wait_until "Ctrl+Home to put the caret at the display's start" caret_is 0
xdotool key Down
wait_until "Down to move the caret in the display" caret_moved

# Opens a secondary window with the keys given, walks it with Tab, checks
# the walk. The third argument is what a walk must reach, one control a
# line; the fourth the most Tab presses a walk takes.
walk_window() {
  local title="$1" keys="$2" reached="$3" limit="${4:-12}" id
  # shellcheck disable=SC2086
  xdotool key $keys
  id="$(wait_for_window "$title" "$program")"
  wait_for_focus "$id"
  wait_until "the focus in '$title'" focused_is_not lormika "$input"
  walk_tab lormika "$limit" >"$scratch/window.walk"
  mapfile -t controls <<<"$reached"
  walk_reached "$scratch/window.walk" "${controls[@]}"
}
leave_window() {
  local title="$1"
  xdotool key Escape
  wait_until "Esc to close '$title'" no_window_shown "^$title\$"
  wait_until "the keyboard back in the input line after '$title'" focused_is lormika "$input"
}

# "Се&рвис" > "Ре&дактор".
walk_window 'Редактор' 'alt+Cyrillic_er Cyrillic_de' \
  $'text|Путь файла для внешнего ввода-вывода\nradio button|По нажатию клавиши [ENTER]\npush button|Хорошо\npush button|Отмена'
# Down in the radio group chooses «По таймеру», which enables the interval.
until focused_is lormika 'radio button|По нажатию клавиши [ENTER]'; do xdotool key Tab && sleep 0.2; done
xdotool key Down
wait_until "Down to choose «По таймеру»" focused_is lormika 'radio button|По таймеру  каждые:'
walk_tab lormika >"$scratch/timer.walk"
walk_reached "$scratch/timer.walk" 'spin button|Интервал считывания, секунд'
leave_window 'Редактор'

# "С&правка" > "&О программе...": Space on «История» folds the history out.
walk_window 'О программе' 'alt+Cyrillic_pe Cyrillic_o' $'push button|История\npush button|Закрыть'
about="$(shown_window '^О программе$' "$program")"
read -r _ _ _ folded_in < <(window_geometry "$about")
until focused_is lormika 'push button|История'; do xdotool key Tab && sleep 0.2; done
xdotool key space
folded_out() { read -r _ _ _ height < <(window_geometry "$about") && [ "$height" -gt "$folded_in" ]; }
wait_until "Space on «История» to fold the history out" folded_out
screenshot "$shots-about.png"
leave_window 'О программе'

# "Се&рвис" > "&Вызвать виртуальную клавиатуру": Space on «решётка» types #.
walk_window 'Виртуальная клавиатура' 'alt+Cyrillic_er Cyrillic_ve' \
  $'push button|Пробел\npush button|решётка\npush button|запятая\npush button|дефис\npush button|А\npush button|Я' 70
until focused_is lormika 'push button|решётка'; do xdotool key Tab && sleep 0.05; done
screenshot "$shots-keyboard.png"
xdotool key space
input_ends_with_sign() { [[ "$(at_spi text lormika 'Ваша фраза')" == *'#' ]]; }
wait_until "Space on «решётка» to type #" input_ends_with_sign
leave_window 'Виртуальная клавиатура'

start_on_accessibility_bus "$folder" "$lormcfg" 'Конфигурация программы'
editor=$started
wait_until "the focus in lormcfg" focused_is_not lormcfg ""
walk_tab lormcfg >"$scratch/lormcfg.walk"
walk_reached "$scratch/lormcfg.walk" 'check box|Визуальные эффекты' 'check box|Звуковые эффекты' \
  'push button|Цвет основного фона' 'push button|Цвет фона поля вывода реплик' \
  'push button|Цвет фона поля ввода реплик' 'push button|Цвет шрифтов кнопок' 'push button|Цвет реплик' \
  'push button|Параметры шрифта' 'text|Кнопка для цвета шрифта' 'text|Что менять в шрифте'
screenshot "$shots-lormcfg.png"
# "&Система" > "В&ыход".
xdotool key alt+Cyrillic_es Cyrillic_yeru
wait_until "Alt+С, Ы to end lormcfg" has_ended "$editor"
echo "PASS"
