#!/usr/bin/env bash
# An answer reaches a screen reader as it comes: typing «привет» and Enter
# in the chat window, with spoken answers off as they start, sends the
# accessibility bus the user's line and then the answer as text inserted
# into the display «Диалог», the answer being the display's last line.
# Usage: accessibility_answer_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
run_on_own_session_bus "$0" "$@"
start_display
start_accessibility_bus
failure_screenshot="$artifacts/accessibility-answer-failure.png"

folder="$(fresh_folder "$data")"
start_chat_on_accessibility_bus "$folder" "$lormika"
program=$chat

inserts="$scratch/inserts"
/usr/bin/python3 "$accessibility_script" inserts lormika "$inserts" &
pids+=($!)
wait_until "the listener to listen" grep -qx listening "$inserts"
say_in_window "$program" "$window" "привет"

# What the display took in after the user's line, paragraph breaks aside.
answer_inserted() {
  sed -n '/^text|Диалог|Привет\.$/,$p' "$inserts" | sed 1d | grep '^text|Диалог|' | grep -v $'^text|Диалог|\u2029$' |
    head -n 1 | cut -d'|' -f3-
}
answer_arrived() { [ -n "$(answer_inserted)" ]; }
wait_until "the user's line as inserted text" grep -qx 'text|Диалог|Привет\.' "$inserts"
wait_until "the answer as inserted text" answer_arrived
answer="$(answer_inserted)"
shown="$(at_spi text lormika 'Диалог' | tail -n 1)"
[ "$answer" = "$shown" ] || fail "the text event said '$answer', the display's last line is '$shown'"
echo "answer announced: $answer"
echo "PASS"
