#!/usr/bin/env bash
# The launcher's preparation of the working folder, with a stand-in for the
# program it starts: stale temporary files are removed, a file that takes a
# target's name while the shipped one is copied stays the user's, and a copy
# that fails is told through the desktop's notification, leaves nothing
# behind and still starts the program.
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
printf '#!/bin/sh\nulimit -f unlimited\npwd >"%s/started"\n' "$scratch" >"$scratch/bin/lormika"
chmod +x "$scratch/bin/lormika"
printf 'база\r\n' >"$scratch/data/Base/Words.Dat"
printf 'журнал\r\n' >"$scratch/data/Base/Log.Tarvel"
printf '[Эффекты]\r\n' >"$scratch/data/Config.ini"
# What a desktop notification would show, one line per notification.
printf '#!/bin/sh\nulimit -f unlimited\nprintf "%%s\\n" "$*" >>"%s/notified"\n' "$scratch" >"$scratch/tools/notify-send"
chmod +x "$scratch/tools/notify-send"

folder="$scratch/home/.local/share/lormika"
launch() { env -u XDG_DATA_HOME HOME="$scratch/home" PATH="$scratch/tools:$PATH" "$scratch/bin/lormika-launch"; }
fresh() { rm -rf "$scratch/home" "$scratch/started" "$scratch/notified"; mkdir -p "$folder/Base"; }
temporaries() { find "$folder" -name '*.launch*' | sort; }

echo "== stale temporary files are removed"
fresh
touch "$folder/Base/.Words.Dat.launch.AbC123" "$folder/Base/Words.Dat.launch-4242"
launch
[ -z "$(temporaries)" ] || fail "temporary files are left: $(temporaries)"
cmp -s "$scratch/data/Base/Words.Dat" "$folder/Base/Words.Dat" || fail "Words.Dat was not prepared"
[ "$(cat "$scratch/started")" = "$folder" ] || fail "the program did not start in the working folder"
[ ! -e "$scratch/notified" ] || fail "a notification for a preparation that succeeded: $(cat "$scratch/notified")"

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
echo "PASS"
