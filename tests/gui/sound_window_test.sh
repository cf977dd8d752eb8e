#!/usr/bin/env bash
# The chat program with a sound server: the answer sound really plays, in
# full. Every sound but the shipped answer sound is made silent, so that the
# sound server's recording holds the answer sounds alone; its energy must be
# that of the answer sound as many times as the log shows the program
# speaking, so a sound cut short, dropped or played twice shows.
# Usage: sound_window_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
start_sound_server
failure_screenshot="$artifacts/lormika-sound-failure.png"
unexpected_window='^Лормика$'

folder="$(fresh_folder "$data")"
answer_sound="$folder/Sound/CpuSound.wav"
for sound in "$folder"/Sound/*.wav; do
  [ "$sound" = "$answer_sound" ] || sox "$answer_sound" "$sound" vol 0
done

# A sound's energy: its mean square times its length.
energy() { sound_figures "$1" | awk '{ printf "%.6f\n", $1 * $1 * $2 }'; }
played="$(energy "$answer_sound")"

# From before the start: the greeting may come right after the intro.
recording="$scratch/recording.wav"
start_recording "$recording"
start_chat "$folder" "$lormika"
grep -q 'No sound output' "$folder.out" && fail "the program found no sound output"

# Sounds that overlap would not add up: each phrase comes after the sound
# before it has ended, the greeting's or the delayed remark's, which comes
# one or two seconds after an answer.
quiet_time=3
for phrase in "привет" "как дела?"; do
  sleep "$quiet_time"
  say_in_window "$chat" "$window" "$phrase"
done
sleep "$quiet_time"
screenshot "$artifacts/lormika-sound.png"
stop_recording
exit_through_menu "$chat" "$window"

# Every line the program says comes with the answer sound: the greeting,
# the answers and the delayed remarks, logged in the block of this run.
spoken="$(file_lines "$folder/Base/Log.Tarvel" | awk '/^\/\/Загружено/ { n = 0 } /^CPU: / { n++ } END { print n + 0 }')"
[ "$spoken" -ge 2 ] || fail "the log shows $spoken lines of the program, not the two answers at least"
read -r rms seconds < <(sound_figures "$recording")
heard="$(energy "$recording")"
echo "recorded ${seconds}s, RMS $rms; energy $heard for $spoken sounds of energy $played each"
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the recording is silent"
awk -v heard="$heard" -v played="$played" -v n="$spoken" 'BEGIN { ratio = heard / (n * played); exit !(ratio > 0.9 && ratio < 1.1) }' ||
  fail "the recording does not hold $spoken whole answer sounds"
echo "PASS"
