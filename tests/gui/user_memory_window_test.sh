#!/usr/bin/env bash
# The name the user gives in a real window is there after a restart: the
# first run is told «Меня зовут Катюша» and writes User.ini; the second,
# started in the same folder, answers «Как меня зовут?» with the name. A
# misspelt «спосибо» there is answered from its key and not learned.
# Leaves a screenshot of each run.
# Usage: user_memory_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/lormika-user-memory-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$folder/Config.ini"

run_saying() {
  local shot="$1" phrase
  shift
  start_chat "$folder" "$lormika"
  for phrase in "$@"; do say_in_window "$chat" "$window" "$phrase"; done
  wait_until "the display to be still" display_still "$window"
  screenshot "$artifacts/$shot"
  exit_through_menu "$chat" "$window"
}

echo "== first run: the name"
run_saying lormika-name-given.png "Меня зовут Катюша"
[ -f "$folder/User.ini" ] || fail "no User.ini after the name was given"
grep -qx $'Name=Катюша\r' <(iconv -f CP1251 -t UTF-8 "$folder/User.ini") || fail "User.ini lacks the name: $(iconv -f CP1251 -t UTF-8 "$folder/User.ini")"

echo "== second run: the name remembered, a misspelling mended"
run_saying lormika-name-remembered.png "Как меня зовут?" "Спосибо"
mapfile -t log < <(file_lines "$folder/Base/Log.Tarvel")
printf '%s\n' "${log[@]}" | grep -qx 'CPU:     Тебя зовут Катюша.' || {
  printf '%s\n' "${log[@]}"
  fail "the second run did not answer with the name"
}
if file_lines "$folder/Base/Words.Dat" | grep -q '^СПОСИБО'; then fail "the misspelt phrase was learned"; fi
echo "PASS"
