# Shared by the window tests: a private X display, fresh working folders,
# the programs started in them, and waits that end when what the test waits
# for is there, each with a generous limit that only a hang reaches. Source
# it, then call start_display.
#
# Exit status 77 tells CTest the test was skipped: only when there is no
# Xvfb to run it on, or no tool of the desktop a test is about (a window
# manager, a Wayland compositor, a sound server).

set -euo pipefail
export LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM

# Seconds after which a wait gives up: far more than any step needs.
wait_limit=60

scratch="$(mktemp -d)"
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Where a failing test leaves a screenshot of what the screen showed.
failure_screenshot=""

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$failure_screenshot" ] && [ -n "${DISPLAY:-}" ]; then screenshot "$failure_screenshot" >&2 || true; fi
  local output
  for output in "$scratch"/*.out; do
    [ -s "$output" ] || continue
    echo "--- what $(basename "$output" .out) printed:" >&2
    tail -n 20 "$output" >&2
  done
  exit 1
}

# A window that must never show while waiting (an error box), as a title
# pattern; empty for none.
unexpected_window=

# Ends the test as skipped, saying why.
skip() {
  echo "SKIP: $*"
  exit 77
}

# Skips the test unless every named tool is on the PATH.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "no $tool on this machine (scripts/packages.sh installs it)"
  done
}

# Skips the test unless every named Debian package is installed.
require_packages() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      skip "$package is missing (scripts/packages.sh installs it)"
  done
}

# How many screen pixels the programs draw for one of their own: 2 under
# QT_SCALE_FACTOR=2, as on a screen of twice the density.
screen_scale=1

# Starts Xvfb on a free display (it picks the number itself), of the size
# given as WIDTHxHEIGHT or 1024x768, and points the programs at it.
start_display() {
  local size="${1:-1024x768}"
  command -v Xvfb >/dev/null || skip "no Xvfb on this machine"
  local tool
  for tool in xdotool xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages.sh installs it)"
  done
  local number_file="$scratch/display"
  # No autorepeat: on a busy machine xdotool may hold a key long enough. No
  # reset when the last client leaves: it would undo the keyboard map.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -ardelay 3600000 \
    3>"$number_file" 2>"$scratch/xvfb.log" &
  pids+=($!)
  wait_until "Xvfb to start" test -s "$number_file"
  export DISPLAY=":$(head -n 1 "$number_file")"
  # The Russian keyboard map, so that every Cyrillic letter has a key of its
  # own (see type_russian). Latin letters have none now: the tests type no
  # Latin text.
  setxkbmap -layout ru || fail "setxkbmap cannot set the Russian keyboard map"
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  # The user's data folder, where the Cpu\Cpu phrase file is at first: the
  # test's own, not the user's.
  export XDG_DATA_HOME="$scratch/data-home"
  mkdir -m 700 -p "$XDG_DATA_HOME"
}

# Starts a window manager, Openbox, on the display; the programs' windows
# then get frames, title bars and its placement and focus rules. Skips the
# test where Openbox is missing. REQUIRES: start_display.
start_window_manager() {
  require_tools openbox xprop
  # Its own configuration folders: Openbox's defaults, nothing of the user's.
  XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" openbox --sm-disable \
    >"$scratch/window-manager.out" 2>&1 &
  pids+=($!)
  wait_until "the window manager to start" window_manager_running
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# Starts Weston, the Wayland reference compositor, in a window of the X
# display, and points the programs at it; sets `compositor_window` to that
# window. Keys and clicks sent to it reach the programs through the
# compositor, which its headless back end would not take. Skips the test
# where Weston or Qt's Wayland plugin is missing. REQUIRES: start_display.
start_wayland_compositor() {
  require_tools weston
  require_packages qt6-wayland
  # No panel and no on-screen keyboard: the programs' windows alone, on a
  # background of one colour.
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'panel-position=none' 'background-color=0xff606060' \
    '[input-method]' 'path=' >"$scratch/weston.ini"
  export WAYLAND_DISPLAY=lormika-test
  weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket="$WAYLAND_DISPLAY" \
    --config="$scratch/weston.ini" >"$scratch/compositor.out" 2>&1 &
  pids+=($!)
  wait_until "the compositor to start" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  # It names its window in its log: "x11 output 800x600, window id 2097157".
  wait_until "the compositor's window" grep -q 'x11 output .* window id [0-9]' "$scratch/compositor.out"
  compositor_window="$(sed -n 's/.*x11 output .* window id \([0-9]*\).*/\1/p' "$scratch/compositor.out" | head -n 1)"
  xdotool windowfocus "$compositor_window"
  wait_until "the compositor's background" compositor_background_shown
}
compositor_background_shown() {
  [ "$(import -window "$compositor_window" png:- 2>/dev/null | convert png:- -format '%[hex:u.p{400,590}]' info:)" = 606060 ]
}

# Runs the command until it succeeds; fails the test naming what it waited
# for when the limit passes, or as soon as the unexpected window shows.
wait_until() {
  local what="$1"
  shift
  local deadline=$((SECONDS + wait_limit))
  until "$@" >/dev/null 2>&1; do
    [ -z "$unexpected_window" ] || [ -z "${DISPLAY:-}" ] || ! window_shown "$unexpected_window" ||
      fail "a window titled '$unexpected_window' showed while waiting for $what"
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${wait_limit}s for $what"
    sleep 0.05
  done
}

# A new working folder holding a copy of the shipped one.
fresh_folder() {
  local folder
  folder="$(mktemp -d "$scratch/folder.XXXXXX")"
  cp -r "$1/." "$folder/"
  echo "$folder"
}

# Starts a program in a folder; its output goes to <folder>.out. Sets
# `started` to its process id.
start_in() {
  local folder="$1"
  shift
  (cd "$folder" && exec "$@") >"$folder.out" 2>&1 &
  started=$!
  pids+=("$started")
}

# Starts a program as start_in does, under a file-size limit (ulimit -f) far
# above the program's own files and below the 64 MB of the sound layer's
# shared memory, with the limit's signal as a login shell leaves it: the
# program must start and save as without the limit.
start_limited_in() {
  local folder="$1"
  shift
  start_in "$folder" env --default-signal=XFSZ bash -c 'ulimit -f 16384 && exec "$@"' limited "$@"
}

# A process that has ended but is not yet waited for is a zombie ("Z").
is_running() { [ -r "/proc/$1/stat" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
has_ended() { ! is_running "$1"; }

# The id of the first shown window whose title matches the pattern; with a
# process id, only that process's windows count.
shown_window() {
  if [ -n "${2:-}" ]; then
    xdotool search --all --onlyvisible --pid "$2" --name "$1" 2>/dev/null | head -n 1
  else
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
  fi
}
window_shown() { [ -n "$(shown_window "$1")" ]; }
no_window_shown() { ! window_shown "$1"; }

# Waits for a window and prints its id; with a process id, for a window of
# that process, failing as soon as the process has ended.
wait_for_window() {
  local name="$1" pid="${2:-}"
  local deadline=$((SECONDS + wait_limit))
  until [ -n "$(shown_window "$name" "$pid")" ]; do
    [ -z "$pid" ] || is_running "$pid" || fail "the program ended before a window titled '$name' showed"
    [ -z "$unexpected_window" ] || ! window_shown "$unexpected_window" ||
      fail "a window titled '$unexpected_window' showed while waiting for a window titled '$name'"
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${wait_limit}s for a window titled '$name'"
    sleep 0.05
  done
  shown_window "$name" "$pid"
}

# The shown windows of a process.
program_windows() { xdotool search --all --onlyvisible --pid "$1" --classname . 2>/dev/null; }

# A shown window of the process other than the given one: an open menu,
# which has no title.
other_window() { program_windows "$1" | grep -vx "$2" | head -n 1; }
other_window_shown() { [ -n "$(other_window "$1" "$2")" ]; }
no_other_window_shown() { ! other_window_shown "$1" "$2"; }

# Without a window manager the program gives its window the keyboard focus
# itself, once it is placed; keys typed before that go nowhere.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_for_focus() { wait_until "the keyboard focus in window $1" has_focus "$1"; }

# The window's position on the screen and its size as "x y width height";
# under a window manager, of the window without the manager's frame.
window_geometry() {
  xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
    /^ *Width/ { w = $2 + 0 } /^ *Height/ { h = $2 + 0 } END { print x, y, w, h }'
}

# The value of a property of a window as xprop prints it, a window as its
# number; empty when the window has none.
window_property() { xprop -id "$1" "$2" | sed -n 's/^[^=:]*\(: window id # \| = \)//p'; }

# The centre of a window with its window manager's frame, doubled so that it
# stays whole: "x y".
frame_centre() {
  local x y w h left right top bottom
  read -r x y w h < <(window_geometry "$1")
  IFS=', ' read -r left right top bottom < <(window_property "$1" _NET_FRAME_EXTENTS)
  echo $((2 * x + w + ${right:-0} - ${left:-0})) $((2 * y + h + ${bottom:-0} - ${top:-0}))
}
# True when two doubled centres are at most two pixels apart either way.
centred_alike() {
  local ax ay bx by
  read -r ax ay <<<"$1"
  read -r bx by <<<"$2"
  [ $(((ax - bx) * (ax - bx))) -le 16 ] && [ $(((ay - by) * (ay - by))) -le 16 ]
}
window_moved_from() { [ "$(window_geometry "$1")" != "$2" ]; }

# Clicks at a point of a window, counted from its top left corner.
click_at() {
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# Types Russian text into the focused window. Every character must be on
# the Russian keyboard map: for one that is not, xdotool lends it a key for
# a moment, and a program that reads the key a moment late reads nothing.
type_russian() { xdotool type --delay 30 "$1"; }

# A window is drawn a moment after it is shown: true once it holds more
# than one colour.
window_drawn() {
  local colours
  colours="$(import -window "$1" png:- 2>/dev/null | identify -format '%k' png:- 2>/dev/null)"
  [ "${colours:-0}" -gt 1 ]
}

# A digest of the pixels of the chat window's dialogue display: RE1 at (3, 5)
# of the client area, 581 by 304, below the menu bar, which is as high as
# the window is higher than its client area (361); in screen pixels.
display_pixels() {
  local height s=$screen_scale
  read -r _ _ _ height < <(window_geometry "$1")
  import -window "$1" -crop "$((571 * s))x$((294 * s))+$((8 * s))+$((height - (361 - 10) * s))" +repage rgb:- 2>/dev/null |
    md5sum
}
display_changed_from() { [ "$(display_pixels "$1")" != "$2" ]; }
display_still() {
  local before
  before="$(display_pixels "$1")"
  sleep 0.2
  [ "$(display_pixels "$1")" = "$before" ]
}

# True when the process used (almost) no processor time for a fifth of a
# second: its start-up timers are over and it waits for input.
is_idle() {
  local before after
  before="$(awk '{ print $14 + $15 }' "/proc/$1/stat")"
  sleep 0.2
  after="$(awk '{ print $14 + $15 }' "/proc/$1/stat")"
  [ $((after - before)) -le 1 ]
}

# Starts the chat program, the executable given, in a folder and waits until
# its main window has the keyboard and a display that stands still (an
# intro, when Config.ini has one, shakes the window first). Sets `chat` to
# its process id and `window` to its main window. REQUIRES: start_display.
start_chat() {
  start_in "$1" "$2"
  chat=$started
  window="$(wait_for_window 'ЛОРМИКА' "$chat")"
  wait_for_focus "$window"
  wait_until "the display to be still" display_still "$window"
}

# Says a phrase in the chat window once the program is idle, and waits until
# the display shows more: then the answer has been handled. Keys that reach
# a busy program queue up and are handled in one go, Enter among them before
# the poll timer has enabled it for the new text; and keys are only sent
# while no menu is open, since a closing menu can take the next key with it.
# REQUIRES: the display is still (wait_until ... display_still).
say_in_window() {
  local program="$1" window="$2" phrase="$3" before
  wait_until "the program to be idle" is_idle "$program"
  before="$(display_pixels "$window")"
  type_russian "$phrase"
  xdotool key Return
  wait_until "the answer to '$phrase'" display_changed_from "$window" "$before"
}

# The whole screen as a PNG, for the people who read the test's results.
screenshot() {
  mkdir -p "$(dirname "$1")"
  import -window root "$1"
  echo "screenshot: $1"
}

# The lines of a program file as UTF-8.
file_lines() { "$lormika_kb" cat "$1"; }

# Opens "&Система", the first title of the menu bar, with a click, and
# prints its window once it is drawn.
open_system_menu() {
  local program="$1" window="$2" menu
  click_at "$window" 20 8
  wait_until "the menu to open" other_window_shown "$program" "$window"
  menu="$(other_window "$program" "$window")"
  wait_until "the menu to be drawn" window_drawn "$menu"
  echo "$menu"
}

# Clicks Exit, the last item of "&Система", and waits for the program to end.
exit_through_menu() {
  local program="$1" window="$2" menu menu_height
  menu="$(open_system_menu "$program" "$window")"
  read -r _ _ _ menu_height < <(window_geometry "$menu")
  click_at "$menu" 30 $((menu_height - 12))
  wait_until "the program to end after Exit" has_ended "$program"
}

# Opens "Сервис", the third title of the menu bar: "&Система" first, then
# the arrow keys move on. Every key waits until the menu it goes to is drawn.
open_service_menu() {
  local program="$1" window="$2" menu
  menu="$(open_system_menu "$program" "$window")"
  xdotool key Right Right
  wait_until "the Сервис menu to open" other_window_is_not "$program" "$window" "$menu"
  wait_until "the Сервис menu to be drawn" window_drawn "$(other_window "$program" "$window")"
}
other_window_is_not() { other_window_shown "$1" "$2" && [ "$(other_window "$1" "$2")" != "$3" ]; }
# A menu and its submenu are open.
two_menus_shown() { [ "$(program_windows "$1" | grep -cvx "$2")" -ge 2 ]; }

# The sink of the test's own sound server; its monitor hears all it plays.
sound_sink=testnull

# Starts a sound server of the test's own, PulseAudio with one null sink,
# and points the programs at it. Skips the test where PulseAudio or the
# tools that record and measure its sound are missing.
start_sound_server() {
  require_tools pulseaudio pactl parecord sox
  local runtime="$scratch/pulse"
  mkdir -m 700 -p "$runtime"
  export PULSE_RUNTIME_PATH="$runtime" PULSE_STATE_PATH="$runtime" PULSE_COOKIE="$runtime/cookie"
  export PULSE_SERVER="unix:$runtime/native"
  # A session bus that is not there: without one the daemon would start a
  # bus of its own through the X display, and leave it running.
  DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus" pulseaudio --daemonize=no --system=false -n \
    --exit-idle-time=-1 --use-pid-file=no -L "module-null-sink sink_name=$sound_sink" \
    -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1 auth-cookie=$runtime/cookie" \
    >"$scratch/sound-server.out" 2>&1 &
  pids+=($!)
  wait_until "the sound server to start" pactl info
}

# Records what the sound server plays into a WAV file, from the moment the
# first sound data arrives until stop_recording. A short latency, so that
# stopping loses no more than a twentieth of a second.
start_recording() {
  parecord --latency-msec=50 -d "$sound_sink.monitor" --file-format=wav "$1" &
  recorder=$!
  pids+=("$recorder")
  wait_until "the recording to start" recording_has_data "$1"
}
recording_has_data() { [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt 44 ]; }
stop_recording() {
  kill -INT "$recorder"
  wait "$recorder" || true
}

# A WAV file's RMS amplitude (0 for silence, about 0.1 for speech) and its
# length in seconds, as "rms seconds"; 0 0 before any sound data. The
# length is that of the sound data, not the wall time it was recorded in.
# A recording still being written counts up to where it has got: its
# header gives its length only at the end.
sound_figures() {
  sox --ignore-length "$1" -n stat 2>&1 | awk '
    $1 == "Length" { seconds = $3 } $1 == "RMS" && $2 == "amplitude:" { rms = $3 }
    END { print rms + 0, seconds + 0 }'
}

# Runs the test again on a session bus of its own, which ends with it: the
# accessibility bus registers there. Call it right after sourcing this file,
# with the script and its arguments. Skips the test where there is no
# dbus-run-session.
run_on_own_session_bus() {
  [ -z "${LORMIKA_OWN_SESSION_BUS:-}" ] || return 0
  require_tools dbus-run-session dbus-send
  trap - EXIT
  rm -rf "$scratch"
  LORMIKA_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$@"
}

# The accessibility interface of the desktop (AT-SPI) as a screen reader
# reads it, through the system Python's pyatspi: tests/gui/accessibility.py
# says what each command prints.
# Started in the background, it is the process whose id $! gives.
accessibility_script="$(dirname "${BASH_SOURCE[0]}")/accessibility.py"
at_spi() { /usr/bin/python3 "$accessibility_script" "$@"; }

# Starts the accessibility bus and has the programs started afterwards offer
# their windows on it, as they do where a screen reader runs. Skips the test
# where the bus or pyatspi is missing, or the bus does not start.
# REQUIRES: start_display, run_on_own_session_bus.
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || skip "no $launcher on this machine (at-spi2-core; scripts/packages.sh installs it)"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    skip "the system Python has no pyatspi (python3-pyatspi; scripts/packages.sh installs it)"
  "$launcher" --launch-immediately >"$scratch/accessibility-bus.out" 2>&1 &
  pids+=($!)
  local deadline=$((SECONDS + 10))
  until dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || skip "the accessibility bus did not start: $(tail -n 3 "$scratch/accessibility-bus.out")"
    sleep 0.1
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts a program in a folder, as start_in does, and waits until its
# window titled as the pattern says has the keyboard and the program is on
# the accessibility bus under its executable's name. Sets `started` to its
# process id and `started_window` to the window. REQUIRES:
# start_accessibility_bus.
start_on_accessibility_bus() {
  local folder="$1" program="$2" title="$3"
  start_in "$folder" "$program"
  started_window="$(wait_for_window "$title" "$started")"
  wait_for_focus "$started_window"
  wait_until "$(basename "$program") on the accessibility bus" at_spi ready "$(basename "$program")"
}

# Starts the chat program as start_chat does and waits until it is on the
# accessibility bus too. REQUIRES: start_accessibility_bus.
start_chat_on_accessibility_bus() {
  start_chat "$1" "$2"
  wait_until "$(basename "$2") on the accessibility bus" at_spi ready "$(basename "$2")"
}
