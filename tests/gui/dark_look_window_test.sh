#!/usr/bin/env bash
# The chat program in a real window with every background of Config.ini
# black and every text colour black too: the captions «<», «E/R» and
# «Сказать», the lines of the dialogue and the input line's text are drawn
# in colours that stand out, which the pixels of each place show; then the
# built-in look comes back through «Настройки», and the lines shown before
# take their own black on the silver display. In full screen under a window
# manager, no strip of another colour runs along the window's right and
# bottom edges. Leaves screenshots.
# Usage: dark_look_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
start_window_manager
shots="$artifacts/dark-look"
failure_screenshot="$shots-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
sed -i -e 's/^\(Visual effect\)=.*/\1=No/' -e 's/^\(Colour [^=]*\)=.*/\1=0/' "$folder/Config.ini"
start_chat "$folder" "$lormika"
say_in_window "$chat" "$window" "привет"
type_russian "как"
wait_until "the program to be idle" is_idle "$chat"
screenshot "$shots.png"

window_fills_screen() { [ "$(window_geometry "$window" | awk '{ print $3 }')" -ge 1020 ]; }
window_is_normal() { [ "$(window_geometry "$window" | awk '{ print $3 }')" -lt 1000 ]; }

# The share of the pixels of a place of the client area, given as WIDTH
# HEIGHT LEFT TOP, that are lighter than a quarter of white: none where
# black text lies on black.
light_share() {
  local height
  read -r _ _ _ height < <(window_geometry "$window")
  import -window "$window" png:- |
    convert png:- -crop "$1x$2+$3+$(($4 + height - 361))" +repage -colorspace Gray -threshold 25% \
      -format '%[fx:mean]' info:
}
# Fails unless at least the given share of the place's pixels is light.
check_light() {
  local what="$1" least="$2" share
  shift 2
  share="$(light_share "$@")"
  echo "$what: $share of the pixels light"
  awk -v share="$share" -v least="$least" 'BEGIN { exit !(share >= least) }' ||
    fail "$what is not drawn in a colour that stands out: $share of its pixels light"
}
check_display() {
  # RE1 at (3, 5), 581 by 304, without its frame and scroll bar.
  check_light "the dialogue's lines $1" 0.0005 560 290 8 10
}
check_light "«<»" 0.02 21 17 428 319
check_light "«E/R»" 0.02 37 17 455 319
check_light "«Сказать»" 0.02 81 17 498 319
check_light "the input line's text" 0.01 120 17 6 319
check_display "on black"

echo "== full screen"
# «Сервис» > «&Full Screen», the fifth item from the bottom.
open_service_menu "$chat" "$window"
xdotool key Up Up Up Up Up Return
wait_until "the window to fill the screen" window_fills_screen
sleep 0.5
screenshot "$shots-full-screen.png"
# The two pixels along the right and the bottom edge of the screen, below
# the title bar and the menu: none of the window's own light grey (#EFEFEF)
# there. The status bar runs to both edges, its panels' white edge along
# the bottom.
for strip in "2x600+1022+100" "900x2+50+766"; do
  share="$(import -window root png:- | convert png:- -crop "$strip" +repage -fuzz 2% -fill black +opaque '#EFEFEF' \
    -fill white -opaque '#EFEFEF' -colorspace Gray -format '%[fx:mean]' info:)"
  echo "the strip $strip: $share of the pixels the window's light grey"
  [ "$share" = 0 ] || fail "a light strip runs along the edge at $strip in full screen"
done
open_service_menu "$chat" "$window"
xdotool key Up Up Up Up Up Return
wait_until "the window to leave full screen" window_is_normal
wait_until "the display to be still" display_still "$window"

echo "== the built-in look brought back"
# «Настройки» > «Вернуть первоначальные настройки», its last item: the
# display turns silver, and the lines shown on black, drawn light there,
# are drawn in their own black again.
xdotool key alt+Cyrillic_en
wait_until "the Настройки menu to open" other_window_shown "$chat" "$window"
wait_until "the menu to be drawn" window_drawn "$(other_window "$chat" "$window")"
xdotool key Up Return
wait_until "the menu to close" no_other_window_shown "$chat" "$window"
wait_until "the display to be still" display_still "$window"
screenshot "$shots-built-in-look.png"
dark_share="$(light_share 560 290 8 10 | awk '{ print 1 - $1 }')"
echo "the dialogue's lines on silver: $dark_share of the pixels dark"
awk -v share="$dark_share" 'BEGIN { exit !(share >= 0.0005) }' ||
  fail "the lines shown before are not drawn in their own black on silver"
echo "PASS"
