#!/usr/bin/env bash
# Answers spoken aloud, heard: the chat program, with «Озвучивать ответы»
# kept on in Service.ini, answers a phrase in a real window while PulseAudio
# plays into a null sink and parecord records that sink's monitor. The six
# sounds are silent and the intro (and with it the greeting) is off, so all
# that can be heard is the voice: the recording is silent before the answer
# and holds voiced sound after it. Skipped where the speech or sound packages
# are missing.
# Usage: spoken_answer_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"

require_tools speech-dispatcher
require_packages qt6-speech-speechd-plugin speech-dispatcher-espeak-ng

start_display
failure_screenshot="$artifacts/lormika-spoken-answer-failure.png"
unexpected_window='^Лормика$'

# The library starts the speech daemon under XDG_RUNTIME_DIR; it outlives
# the program, so the test ends it, by the process id the daemon leaves.
end_speech_daemon() {
  local pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" pid
  [ -s "$pid_file" ] || return 0
  pid="$(cat "$pid_file")"
  kill "$pid" 2>/dev/null || return 0
  # A daemon left without a sound server may not answer a polite request.
  for _ in $(seq 20); do is_running "$pid" || return 0; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
}
trap 'end_speech_daemon; cleanup' EXIT

start_sound_server
recording="$scratch/rec.wav"
start_recording "$recording"
rms() { sound_figures "$recording" | awk '{ print $1 }'; }
voiced() { awk -v rms="$(rms)" 'BEGIN { exit !(rms > 0.01) }'; }

folder="$(fresh_folder "$data")"
printf 'Speak answers=Yes\r\n' >"$folder/Service.ini"
sed -i 's/^Visual effect=.*/Visual effect=No\r/' "$folder/Config.ini"
for sound in "$folder"/Sound/*.wav; do sox -n -r 22050 -c 1 -b 16 "$sound" trim 0 0.3; done

start_chat "$folder" "$lormika"
voiced && fail "the recording holds sound before any answer (RMS $(rms))"
silent_rms="$(rms)"

say_in_window "$chat" "$window" "привет"
wait_until "the answer to be heard" voiced
echo "RMS before the answer $silent_rms, after it $(rms)"
screenshot "$artifacts/lormika-spoken-answer.png"
exit_through_menu "$chat" "$window"
echo "PASS"
