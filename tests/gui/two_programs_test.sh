#!/usr/bin/env bash
# Two chat programs in real windows talk through one phrase file in Cpu\Cpu
# timer mode, each set up through its menus and its editor dialog: path,
# "По таймеру  каждые:", the interval of 1 s that the dialog starts with,
# "Хорошо", then "Сервис" > "&Режим" > "C&pu\Cpu". Proves that, for at least
# thirty exchanges, every answer of one is the other's next phrase and both
# logs hold the whole conversation, also when one reaches the file through a
# symbolic link, and that a watcher reading the file all the while never
# finds it half written: each read is a whole RTF document of one line.
# Once the second has left, the first program's editor dialog is opened and
# a path is half typed, "../п", which names a file of the user's: while the
# dialog is open the first program neither reads nor writes any file, and
# after "Отмена" it goes on through the link, the user's file untouched.
# Usage: two_programs_test.sh LORMIKA LORMIKA_KB SHIPPED_DATA ARTIFACTS
lormika="$1" lormika_kb="$2" data="$3" artifacts="$4"
source "$(dirname "$0")/session.sh"
start_display
failure_screenshot="$artifacts/two-programs-failure.png"
unexpected_window='^Лормика$'

# Each program's working folder is a folder of the scratch folder, so the
# phrase file beside them is "../обмен": a path the Russian keyboard map can
# type. The first program reaches it through a symbolic link, "../ссылка",
# which its saves must keep: the second reads the file itself and hears the
# first only if the link still leads there.
phrase_file="$scratch/обмен"
phrase_link="$scratch/ссылка"
echo "Привет" | "$lormika_kb" put "$phrase_file" >/dev/null
ln -s обмен "$phrase_link"

wanted_exchanges=30

# --- Driving one program -------------------------------------------------

# The editor dialog, through "Ре&дактор", the last item of "Сервис", given
# the path of the phrase file. With "cancel" in its place, the dialog is
# only opened: `cancel_editor` closes it.
set_up_editor() {
  local program="$1" window="$2" path="$3" dialog
  open_service_menu "$program" "$window"
  xdotool key Up Return
  dialog="$(wait_for_window '^Редактор$' "$program")"
  wait_for_focus "$dialog"
  wait_until "the editor dialog to be drawn" window_drawn "$dialog"
  [ "$path" != cancel ] || return 0
  # Edit1 has the focus: its text, the initial path, is replaced.
  xdotool key End shift+Home
  type_russian "$path"
  # RB2, at (18, 108) in the dialog, then "Хорошо" at (62, 151).
  click_at "$dialog" 25 116
  click_at "$dialog" 104 163
  wait_until "the editor dialog to close" no_other_window_shown "$program" "$window"
}
# "Отмена", at (158, 151) in the dialog. The dialog is centred on the screen,
# where the second window may cover it: it is raised first.
cancel_editor() {
  local program="$1" window="$2" dialog
  dialog="$(wait_for_window '^Редактор$' "$program")"
  xdotool windowraise "$dialog"
  wait_until "the editor dialog to be drawn" window_drawn "$dialog"
  click_at "$dialog" 200 163
  wait_until "the editor dialog to close" no_other_window_shown "$program" "$window"
}

# "Сервис" > "&Режим" (the item above "Ре&дактор") > "C&pu\Cpu" (the second
# item of its menu), all but the last key: `choose_cpu_cpu` presses it.
prepare_cpu_cpu() {
  local program="$1" window="$2"
  open_service_menu "$program" "$window"
  xdotool key Up Up Right
  wait_until "the Режим menu to open" two_menus_shown "$program" "$window"
  xdotool key Down
}
choose_cpu_cpu() { xdotool key Return; }

start_program() {
  local folder="$1" x="$2" y="$3"
  start_chat "$folder" "$lormika"
  program=$chat
  # Side by side, so that a click meets the window it is meant for.
  xdotool windowmove "$window" "$x" "$y"
  wait_until "the window to move" window_at "$window" "$x" "$y"
}
window_at() { [ "$(window_geometry "$1" | cut -d' ' -f1-2)" = "$2 $3" ]; }

# --- The watcher ---------------------------------------------------------

# Reads the phrase file over and over, each time through one descriptor,
# and keeps every read that is not one whole document of one line: it
# starts with "{\rtf", ends with its closing "}", holds one paragraph end
# ("\par" and the line break the writer puts after it), and the program's
# reader finds one line in it (asked once per new text).
watch_phrase_file() {
  local reads=0 text previous="" paragraph_end=$'\\par\r\n'
  while [ ! -e "$scratch/stop-watching" ]; do
    text=""
    IFS= read -r -d '' text <"$phrase_file" || true
    reads=$((reads + 1))
    if [[ "$text" != '{\rtf'* || "$text" != *'}' || "$text" != *"$paragraph_end"* ||
          "$text" == *"$paragraph_end"*"$paragraph_end"* ]] ||
       { [ "$text" != "$previous" ] && printf '%s' "$text" >"$scratch/read" &&
         [ "$("$lormika_kb" cat "$scratch/read" | wc -l)" -ne 1 ]; }; then
      printf '%s' "$text" >"$scratch/bad-read-$reads"
      echo "read $reads" >>"$scratch/bad-reads"
    fi
    previous="$text"
    sleep 0.01
  done
  echo "$reads" >"$scratch/reads"
}

# --- The conversation ----------------------------------------------------

mkdir -p "$scratch/first" "$scratch/second"
first_folder="$scratch/first" second_folder="$scratch/second"
cp -r "$data/." "$first_folder/"
cp -r "$data/." "$second_folder/"

start_program "$first_folder" 0 0
first=$program first_window=$window
set_up_editor "$first" "$first_window" "../ссылка"
start_program "$second_folder" 437 388
second=$program second_window=$window
set_up_editor "$second" "$second_window" "../обмен"

watch_phrase_file &
watcher=$!
pids+=("$watcher")

phrase_file_changed() { ! cmp -s "$phrase_file" "$scratch/before"; }
cp "$phrase_file" "$scratch/before"
prepare_cpu_cpu "$first" "$first_window"
choose_cpu_cpu
first_started=$EPOCHREALTIME
# The first program answers at once, then once a second. The second joins
# half a second after one of those answers, so the two take turns.
wait_until "the first program to answer the phrase file" phrase_file_changed
prepare_cpu_cpu "$second" "$second_window"
cp "$phrase_file" "$scratch/before"
wait_until "the first program to answer again" phrase_file_changed
sleep 0.5
choose_cpu_cpu

# Each program logs its exchanges only at Exit, so the turns are counted in
# the file: every change is one answer.
changes=0
while [ "$changes" -lt $((wanted_exchanges + 2)) ]; do
  cp "$phrase_file" "$scratch/before"
  wait_until "the next answer in the phrase file" phrase_file_changed
  changes=$((changes + 1))
done
screenshot "$artifacts/two-programs.png"
exit_through_menu "$second" "$second_window"

echo "== a path half typed in the first program's editor dialog"
users_file="$scratch/п"
echo "Моё письмо" | "$lormika_kb" put "$users_file" >/dev/null
cp "$users_file" "$scratch/users-file"
set_up_editor "$first" "$first_window" cancel
# "Хорошо" kept the keyboard when the dialog closed: the path field, at
# (18, 23) in the dialog, takes it back with a click.
click_at "$(wait_for_window '^Редактор$' "$first")" 150 33
xdotool key End shift+Home
type_russian "../п"
cp "$phrase_file" "$scratch/before"
sleep 3
screenshot "$artifacts/two-programs-editor-half-typed-path.png"
! phrase_file_changed || fail "the phrase file changed while the editor dialog was open"
cmp -s "$users_file" "$scratch/users-file" || fail "the half-typed path's file was overwritten"
cancel_editor "$first" "$first_window"
wait_until "the first program to answer after Отмена" phrase_file_changed
cmp -s "$users_file" "$scratch/users-file" || fail "the half-typed path's file was overwritten after Отмена"
exit_through_menu "$first" "$first_window"
first_seconds=$(awk -v from="$first_started" -v to="$EPOCHREALTIME" 'BEGIN { printf "%d", to - from + 1 }')
touch "$scratch/stop-watching"
wait "$watcher"

echo "the watcher read the phrase file $(cat "$scratch/reads") times"
[ ! -e "$scratch/bad-reads" ] || fail "half-written phrase file: $(head -n 3 "$scratch/bad-reads" | tr '\n' ' ')"
[ -L "$phrase_link" ] && [ "$(readlink "$phrase_link")" = обмен ] || fail "the first program's saves replaced the link"

# --- Both logs against each other ------------------------------------------

# The phrase as the reply engine shows it: a lower-case Russian first letter
# made upper case, a final "," made ".", "." added after anything else.
normalised() {
  local phrase="$1" first="${1:0:1}" lower="абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
  if [ -n "$first" ] && [[ "$lower" == *"$first"* ]]; then phrase="${first^}${phrase:1}"; fi
  case "$phrase" in
    *,) phrase="${phrase%,}." ;;
    *. | *! | *\?) ;;
    *) phrase="$phrase." ;;
  esac
  printf '%s' "$phrase"
}

# The exchanges of a log, as "phrase<TAB>answer" lines: a USER line and the
# CPU line right after it (a delayed remark is a CPU line on its own).
exchanges() {
  file_lines "$1/Base/Log.Tarvel" | awk '
    previous ~ /^USER:     / && /^CPU:     / { print substr(previous, 11) "\t" substr($0, 10) }
    { previous = $0 }'
}
mapfile -t first_exchanges < <(exchanges "$first_folder")
mapfile -t second_exchanges < <(exchanges "$second_folder")
# Both logs, for reading when a turn does not match.
{
  echo "== first"
  printf '%s\n' "${first_exchanges[@]}"
  echo "== second"
  printf '%s\n' "${second_exchanges[@]}"
} >"$artifacts/two-programs-exchanges.txt"
[ ${#second_exchanges[@]} -gt 0 ] || fail "the second program logged no exchange"
# One answer a second at most, the editor dialog's time included.
echo "the first program answered ${#first_exchanges[@]} times in ${first_seconds}s"
[ ${#first_exchanges[@]} -le $((first_seconds + 1)) ] ||
  fail "the first program answered ${#first_exchanges[@]} times in ${first_seconds}s"

# The exchanges in turn when the second program's first phrase is the
# first one's answer number `start`: the first's answer is the second's next
# phrase and the other way round, until the first left. Sets `turns` and
# `mismatch`.
turns_from() {
  local start="$1" j said heard
  turns=0 mismatch=""
  for ((j = 0; start + j + 1 < ${#first_exchanges[@]} && j < ${#second_exchanges[@]}; j++)); do
    said="${first_exchanges[start + j]#*$'\t'}"
    heard="${second_exchanges[j]%%$'\t'*}"
    [ "$(normalised "$said")" = "$heard" ] || { mismatch="the first said '$said', the second heard '$heard'"; return 1; }
    turns=$((turns + 1))
    said="${second_exchanges[j]#*$'\t'}"
    heard="${first_exchanges[start + j + 1]%%$'\t'*}"
    [ "$(normalised "$said")" = "$heard" ] || { mismatch="the second said '$said', the first heard '$heard'"; return 1; }
    turns=$((turns + 1))
  done
}
# The answers repeat, so the second's first phrase may match several of the
# first's answers; the one from which every turn matches is where it joined.
joined=""
for ((i = 0; i < ${#first_exchanges[@]}; i++)); do
  if turns_from "$i"; then
    joined=$i
    break
  fi
  [ "$turns" -eq 0 ] || echo "from the first's answer $i: turn $turns: $mismatch"
done
[ -n "$joined" ] || fail "the two logs do not take turns from any answer on"
echo "$turns exchanges in turn"
[ "$turns" -ge "$wanted_exchanges" ] || fail "only $turns exchanges in turn"
echo "PASS"
