#!/usr/bin/env bash
# The chat program's status bar in a real window on a black main background:
# the bar keeps its own silver background, and the mode panel, which runs to
# the bar's right edge, reads «Режим Cpu\User», then «Режим Cpu\Cpu» after
# "Сервис" > "&Режим" > "C&pu\Cpu", also in full screen. The text is read
# by tesseract where it is installed. Full screen covers the whole screen.
# Leaves a screenshot of the full screen.
# Usage: status_bar_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/status-bar-failure.png"
unexpected_window='^Лормика$'

bar_height=19

readable=yes
command -v tesseract >/dev/null || {
  echo "SKIP: no tesseract on this machine; the status bar's text is not read"
  readable=
}

folder="$(fresh_folder "$data")"
sed -i 's/^Colour main background=[0-9]*/Colour main background=0/' "$folder/Config.ini"
grep -q $'^Colour main background=0\r$' "$folder/Config.ini" || fail "Config.ini has no main background row"
# Cpu\Cpu mode reads the external phrase file, in the user's data folder at
# first.
mkdir "$XDG_DATA_HOME/lormika-cpu"
echo "Привет" | "$lormika_kb" put "$XDG_DATA_HOME/lormika-cpu/Txt.Dat" >/dev/null

start_chat "$folder" "$lormika"

# Checks the bar at the bottom of the window: silver beside the mode text,
# and the mode panel reading «Режим Cpu\<mode>».
check_status_bar() {
  local mode="$1" shot="$scratch/bar.png" x y w h top colour left text latin
  read -r x y w h < <(window_geometry "$window")
  top=$((y + h - bar_height))
  import -window root "$shot"
  colour="$(convert "$shot" -format "%[hex:u.p{$((x + w - 6)),$((top + bar_height / 2))}]" info:)"
  [ "$colour" = C0C0C0 ] || fail "the status bar is #$colour beside the mode text, not silver"
  [ -n "$readable" ] || return 0
  # The mode panel starts just after the white right edge of the panel before
  # it, which the counts in that panel move: the last white pixel of a row
  # above the text, short of the mode panel's own right edge.
  left="$(convert "$shot" -crop "$((w - 12))x1+$x+$((top + 3))" +repage txt:- |
    sed -n 's/^\([0-9]*\),0: .*#FFFFFF.*/\1/p' | tail -n 1)"
  [ -n "$left" ] || fail "the status bar shows no panel edge"
  left=$((left + 3))
  convert "$shot" -crop "$((w - left))x${bar_height}+$((x + left))+$top" +repage \
    -scale 300% "$scratch/mode.png"
  text="$(tesseract "$scratch/mode.png" - -l rus+eng --psm 7 2>/dev/null | head -n 1)"
  echo "mode panel reads: $text"
  # Latin words may come back in Cyrillic letters of the same shape, and a
  # "p" as an "o" now and then.
  # The crop starts where the mode panel starts with the shipped counts; a
  # larger knowledge base widens the panel before it, whose end may show.
  text="Режим ${text#*Режим }"
  latin="$(sed 'y/СсрРиуУоеЕх/CcpPuyUoeEx/' <<<"${text#Режим }")"
  [[ "$latin" =~ ^C[a-z]u\\$mode$ ]] ||
    fail "the mode panel reads '$text', not 'Режим Cpu\\$1'"
}

window_changed_from() { [ "$(window_geometry "$1")" != "$2" ]; }

check_status_bar User

# "Сервис" > "&Режим" (the item above "Ре&дактор") > "C&pu\Cpu".
before="$(display_pixels "$window")"
open_service_menu "$chat" "$window"
xdotool key Up Up Right
wait_until "the Режим menu to open" two_menus_shown "$chat" "$window"
xdotool key Down Return
wait_until "the Cpu\\Cpu service line" display_changed_from "$window" "$before"
wait_until "the menus to close" no_other_window_shown "$chat" "$window"
check_status_bar 'C[a-z]u'

# "Сервис" > "&Full Screen", the third item.
normal="$(window_geometry "$window")"
open_service_menu "$chat" "$window"
xdotool key Down Down Return
wait_until "the window to fill the screen" window_changed_from "$window" "$normal"
wait_until "the menus to close" no_other_window_shown "$chat" "$window"
wait_until "the display to be still" display_still "$window"
# With no window manager the window itself covers the whole screen.
[ "$(window_geometry "$window")" = "0 0 1024 768" ] ||
  fail "the full-screen window is at $(window_geometry "$window"), not the whole 1024 x 768 screen"
check_status_bar 'C[a-z]u'
screenshot "$artifacts/status-bar-full-screen.png"
echo "PASS"
