#!/usr/bin/env bash
# The launcher's preparation of the working folder, with a stand-in for the
# program it starts: stale temporary files are removed, a file that takes a
# target's name while the shipped one is copied stays the user's, and a copy
# that fails is told through the desktop's notification, or by the program
# where none can be shown, leaves nothing behind and still starts the
# program.
# Usage: launcher_test.sh LAUNCHER
set -euo pipefail
launcher="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The launcher finds the data at ../data from its own folder.
mkdir -p "$scratch/bin" "$scratch/data/Base" "$scratch/tools"
cp "$launcher" "$scratch/bin/lormika-launch"
# The stand-ins write past any file-size limit the launcher runs under.
printf '#!/bin/sh\nulimit -f unlimited\npwd >"%s/started"\nprintf "%%s" "${LORMIKA_LAUNCH_FAILURE-(unset)}" >"%s/handed"\n' \
  "$scratch" "$scratch" >"$scratch/bin/lormika"
chmod +x "$scratch/bin/lormika"
printf 'база\r\n' >"$scratch/data/Base/Words.Dat"
printf 'журнал\r\n' >"$scratch/data/Base/Log.Tarvel"
printf '[Эффекты]\r\n' >"$scratch/data/Config.ini"
# What a desktop notification would show, one line per notification.
printf '#!/bin/sh\nulimit -f unlimited\nprintf "%%s\\n" "$*" >>"%s/notified"\n' "$scratch" >"$scratch/tools/notify-send"
chmod +x "$scratch/tools/notify-send"

folder="$scratch/home/.local/share/lormika"
# A message left in the environment by whatever started the launcher is not
# this start's.
launch() {
  env -u XDG_DATA_HOME HOME="$scratch/home" PATH="$scratch/tools:$PATH" LORMIKA_LAUNCH_FAILURE=stale \
    "$scratch/bin/lormika-launch"
}
fresh() { rm -rf "$scratch/home" "$scratch/started" "$scratch/notified" "$scratch/handed"; mkdir -p "$folder/Base"; }
temporaries() { find "$folder" -name '*.launch*' | sort; }

echo "== stale temporary files are removed"
fresh
touch "$folder/Base/.Words.Dat.launch.AbC123" "$folder/Base/Words.Dat.launch-4242"
launch
[ -z "$(temporaries)" ] || fail "temporary files are left: $(temporaries)"
cmp -s "$scratch/data/Base/Words.Dat" "$folder/Base/Words.Dat" || fail "Words.Dat was not prepared"
[ "$(cat "$scratch/started")" = "$folder" ] || fail "the program did not start in the working folder"
[ ! -e "$scratch/notified" ] || fail "a notification for a preparation that succeeded: $(cat "$scratch/notified")"
[ "$(cat "$scratch/handed")" = "(unset)" ] || fail "the program was handed a failure: $(cat "$scratch/handed")"

echo "== a file that appears during the copy stays"
fresh
# A cp that lets another program write the target just after copying.
cat >"$scratch/tools/cp" <<'RACER'
#!/bin/sh
/bin/cp "$@" || exit
for last; do :; done
name="$(basename "$last")"
name="${name#.}"
printf 'the user\n' >"$(dirname "$last")/${name%.launch.*}"
RACER
chmod +x "$scratch/tools/cp"
launch
rm "$scratch/tools/cp"
[ "$(cat "$folder/Base/Words.Dat")" = "the user" ] || fail "the launcher replaced a file that appeared meanwhile"
[ -z "$(temporaries)" ] || fail "temporary files are left: $(temporaries)"
[ ! -e "$scratch/notified" ] || fail "the user's own file was reported: $(cat "$scratch/notified")"

echo "== a copy that fails is told and leaves nothing"
fresh
# No room for any byte: every copy fails as on a full disk.
# Its output goes through a pipe, which the limit does not stop.
printed="$( (trap '' XFSZ && ulimit -S -f 0 && launch) 2>&1)" ||
  fail "the launcher did not start the program after a failed copy: $printed"
[ -s "$scratch/notified" ] || fail "the failure was not told through a notification"
cat "$scratch/notified"
grep -q 'Base/Words.Dat' "$scratch/notified" || fail "the notification does not name the file"
grep -q 'Не удаётся подготовить рабочую папку' "$scratch/notified" || fail "the notification does not say what failed"
[ ! -e "$folder/Base/Words.Dat" ] || fail "a file was installed from a failed copy"
[ -z "$(temporaries)" ] || fail "temporary files are left: $(temporaries)"
[ -e "$scratch/started" ] || fail "the program did not start"
[ "$(cat "$scratch/handed")" = "(unset)" ] || fail "a failure notified was handed to the program too"

# No room for any byte, and no notification shown: the program is handed
# the message. The stand-in notify-send fails as it does without a
# notification service; a missing one is tried where the system has none.
fail_without_notification() {
  fresh
  (trap '' XFSZ && ulimit -S -f 0 && launch) >/dev/null 2>&1 || fail "the launcher did not start the program ($1)"
  grep -q 'Не удаётся подготовить рабочую папку' "$scratch/handed" && grep -q 'Base/Words.Dat' "$scratch/handed" ||
    fail "the program was not handed the failure ($1): $(cat "$scratch/handed")"
}
echo "== a failure no notification shows is handed to the program"
printf '#!/bin/sh\nexit 1\n' >"$scratch/tools/notify-send"
fail_without_notification "notify-send fails"
rm "$scratch/tools/notify-send"
if command -v notify-send >/dev/null; then
  echo "skipped: a missing notify-send, since the system has one"
else
  fail_without_notification "no notify-send"
fi
echo "PASS"
