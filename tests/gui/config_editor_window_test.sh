#!/usr/bin/env bash
# The configuration editor in a real window, under a file-size limit that
# its files respect: a click on the check box "Визуальные эффекты" rewrites
# Config.ini with the flag turned, and a second click turns it back; every
# other line stays as it was. Leaves a screenshot of the window.
# Usage: config_editor_window_test.sh LORMCFG SHIPPED_DATA ARTIFACTS
lormcfg="$1" data="$2" artifacts="$3"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormcfg-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
grep -q $'^Visual effect=Yes\r$' "$folder/Config.ini" || fail "the shipped Config.ini does not have the shake on"
cp "$folder/Config.ini" "$scratch/shipped.ini"
start_limited_in "$folder" "$lormcfg"
editor=$started
window="$(wait_for_window 'Конфигурация программы' "$editor")"

# The check box's place in the window: its bounds in the panel (11, 8, 134
# wide, 17 high), below the menu bar, which is as high as the window is
# higher than the panel (154).
read -r _ _ _ height < <(window_geometry "$window")
menu_bar=$((height - 154))
box_x=$((11 + 8)) box_y=$((menu_bar + 8 + 8))

visual_effect() { grep -a '^Visual effect=' "$folder/Config.ini" | tr -d '\r'; }
visual_effect_is() { [ "$(visual_effect)" = "Visual effect=$1" ]; }

click_at "$window" "$box_x" "$box_y"
wait_until "Config.ini to say 'Visual effect=No'" visual_effect_is No
screenshot "$artifacts/lormcfg.png"
diff <(grep -av '^Visual effect=' "$scratch/shipped.ini") <(grep -av '^Visual effect=' "$folder/Config.ini") ||
  fail "lines other than the flag changed"

click_at "$window" "$box_x" "$box_y"
wait_until "Config.ini to say 'Visual effect=Yes' again" visual_effect_is Yes
cmp -s "$scratch/shipped.ini" "$folder/Config.ini" || fail "the second click did not restore the file"
is_running "$editor" || fail "the editor ended"
echo "PASS"
