# Shared by the tests of an installed copy of the programs: a program started
# through the launcher with a home folder of its own, as the desktop menu
# starts it. Source it after session.sh and call start_display first.

# The working folder the launcher prepares in a home folder.
working_folder_in() { echo "$1/.local/share/lormika"; }

# Runs the command (the launcher and its arguments) with HOME set to the
# folder and waits until a window with the title shows and is idle. Sets
# `program` and `window`.
start_with_home() {
  local home="$1" title="$2"
  shift 2
  mkdir -p "$home"
  start_in "$home" env -u XDG_DATA_HOME HOME="$home" "$@"
  program=$started
  window="$(wait_for_window "$title" "$program")"
  wait_for_focus "$window"
  wait_until "the display to be still" display_still "$window"
}

# Leaves the program started last through its menu; it must end with status 0.
leave_through_menu() {
  local status=0
  exit_through_menu "$program" "$window"
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Starts the chat program through the launcher and leaves it at once.
chat_through_launcher() {
  local launcher="$1" home="$2"
  start_with_home "$home" 'ЛОРМИКА' "$launcher" lormika
  leave_through_menu
}

# The number of session blocks in a dialogue log.
log_blocks() { file_lines "$1" | grep -c '^=====' || true; }

# Fails unless the working folder holds exactly the shipped files, each as
# shipped but the dialogue log, which has gained the block of one session.
check_prepared() {
  local shipped="$1" folder="$2"
  # The lock file that the programs and the launcher take turns by is no data.
  diff -r -q --exclude=Log.Tarvel --exclude=.lormika.lock "$shipped" "$folder" || fail "$folder differs from the shipped data"
  [ "$(log_blocks "$folder/Base/Log.Tarvel")" -eq $(($(log_blocks "$shipped/Base/Log.Tarvel") + 1)) ] ||
    fail "the dialogue log has not gained exactly one session's block"
}
