#!/usr/bin/env bash
# The speech daemon the program starts ends with it: the chat program, with
# «Озвучивать ответы» kept on in Service.ini and no sound server to speak
# to, answers a phrase, so that the speech library starts the daemon; once
# the program has exited through its menu, no daemon runs. Skipped where
# the speech packages are missing.
# Usage: speech_daemon_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"

require_tools speech-dispatcher
require_packages qt6-speech-speechd-plugin speech-dispatcher-espeak-ng

start_display
failure_screenshot="$artifacts/lormika-speech-daemon-failure.png"
unexpected_window='^Лормика$'
pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
daemon_running() { [ -s "$pid_file" ] && is_running "$(cat "$pid_file")"; }
# Should the program fail, the test does not leave the daemon behind either.
end_daemon() { daemon_running && kill -9 "$(cat "$pid_file")" 2>/dev/null; cleanup; }
trap end_daemon EXIT
daemon_running && fail "a speech daemon runs before the program starts"

folder="$(fresh_folder "$data")"
printf 'Speak answers=Yes\r\n' >"$folder/Service.ini"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$folder/Config.ini"
start_chat "$folder" "$lormika"
say_in_window "$chat" "$window" "привет"
wait_until "the speech daemon to start" daemon_running
daemon="$(cat "$pid_file")"
sleep 2
exit_through_menu "$chat" "$window"
wait_until "the program to end" has_ended "$chat"
wait_until "the speech daemon to end" has_ended "$daemon"
echo "PASS"
