# Shared by the tests of an installed copy of the programs: the launcher
# started with a home folder of its own, as from the desktop menu. Source it
# after session.sh and call start_display first.

# The working folder the launcher prepares in a home folder.
working_folder_in() { echo "$1/.local/share/lormika"; }

# Starts the chat program through the launcher with HOME set to the folder,
# waits for its window and leaves through the menu; the program must end
# with status 0.
chat_through_launcher() {
  local launcher="$1" home="$2" chat window status=0
  mkdir -p "$home"
  start_in "$home" env -u XDG_DATA_HOME HOME="$home" "$launcher" lormika
  chat=$started
  window="$(wait_for_window 'ЛОРМИКА' "$chat")"
  wait_for_focus "$window"
  wait_until "the display to be still" display_still "$window"
  exit_through_menu "$chat" "$window"
  wait "$chat" || status=$?
  [ "$status" -eq 0 ] || fail "the chat program started by $launcher ended with status $status"
}

# The number of session blocks in a dialogue log.
log_blocks() { file_lines "$1" | grep -c '^=====' || true; }

# Fails unless the working folder holds exactly the shipped files, each as
# shipped but the dialogue log, which has gained the block of one session.
check_prepared() {
  local shipped="$1" folder="$2"
  diff -r -q --exclude=Log.Tarvel "$shipped" "$folder" || fail "$folder differs from the shipped data"
  [ "$(log_blocks "$folder/Base/Log.Tarvel")" -eq $(($(log_blocks "$shipped/Base/Log.Tarvel") + 1)) ] ||
    fail "the dialogue log has not gained exactly one session's block"
}
