#!/usr/bin/env bash
# The Debian package made from the build folder by cpack: it holds the
# programs, the launcher, the shipped data, the desktop entries, the icon,
# the AppStream metainfo, the compressed manual pages, the licence and the
# changelog under /usr and nothing else; its Depends name the libraries and
# the packages loaded at run time; lintian, where it is installed, finds no
# error and no warning in it; and,
# unpacked into a scratch root, its metainfo validates with the desktop
# entry it names and the commands of its desktop entries start both
# programs with a fresh home. Leaves a screenshot of the chat window.
# Usage: package_test.sh BUILD_DIR
build="$1"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/installed.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps file appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/packages.sh installs it)"
done
start_display
artifacts="$build/artifacts"
failure_screenshot="$artifacts/package-failure.png"
unexpected_window='^Лормика$'

(cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.out") || fail "cpack failed: $(cat "$scratch/cpack.out")"
deb="$(echo "$scratch"/deb/lormika_*.deb)"
[ -f "$deb" ] || fail "cpack made no lormika_*.deb"

# The package's files and folders, without the leading "./".
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||; s|/$||' | sort >"$scratch/contents"
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./||' | sort >"$scratch/files"
for file in usr/bin/lormika usr/bin/lormcfg usr/bin/lormika-kb usr/bin/lormika-launch \
            usr/share/applications/lormika.desktop usr/share/applications/lormcfg.desktop \
            usr/share/icons/hicolor/scalable/apps/lormika.svg \
            usr/share/metainfo/io.github.lormika.Lormika.metainfo.xml \
            usr/share/man/man1/lormika.1.gz usr/share/man/man1/lormika-launch.1.gz \
            usr/share/man/man1/lormcfg.1.gz usr/share/man/man1/lormika-kb.1.gz \
            usr/share/doc/lormika/copyright usr/share/doc/lormika/changelog.gz; do
  grep -qx "$file" "$scratch/files" || fail "the package lacks /$file"
done
outside="$(grep -v -e '^usr$' -e '^usr/' -e '^$' "$scratch/contents" || true)"
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"
diff <(cd "$build/data" && find . -type f | sed 's|^\./|usr/share/lormika/data/|' | sort) \
     <(grep '^usr/share/lormika/data/' "$scratch/files") ||
  fail "the package's data differs from the shipped data"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libqt6widgets6 libqt6multimedia6 qt6-translations-l10n fonts-dejavu-core wamerican; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done

# Debian's own checks: an "E:" or "W:" line is an error or a warning.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.out" 2>&1 || true
  cat "$scratch/lintian.out"
  ! grep -qE '^[EW]: ' "$scratch/lintian.out" || fail "lintian finds errors or warnings in the package"
else
  echo "lintian is missing (scripts/packages.sh installs it): the package is not checked by it"
fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
# The metainfo as installed, with the desktop entry it names.
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.out" ||
  fail "the installed metainfo does not validate: $(cat "$scratch/appstream.out")"
lormika_kb="$root/usr/bin/lormika-kb"
[ "$("$lormika_kb" --version)" = "lormika-kb $(dpkg-deb -f "$deb" Version)" ] ||
  fail "lormika-kb --version does not give the package's version"

# A desktop entry's command, found on PATH as the desktop finds it.
entry_command() { sed -n 's/^Exec=//p' "$root/usr/share/applications/$1"; }
home="$scratch/home"
read -r -a chat_command <<<"$(entry_command lormika.desktop)"
start_with_home "$home" 'ЛОРМИКА' env PATH="$root/usr/bin:$PATH" "${chat_command[@]}"
for phrase in "привет" "как дела?"; do say_in_window "$program" "$window" "$phrase"; done
import -window "$window" "$artifacts/lormika-window.png"
echo "screenshot: $artifacts/lormika-window.png"
leave_through_menu
check_prepared "$root/usr/share/lormika/data" "$(working_folder_in "$home")"

read -r -a editor_command <<<"$(entry_command lormcfg.desktop)"
start_with_home "$home" 'Конфигурация программы' env PATH="$root/usr/bin:$PATH" "${editor_command[@]}"
leave_through_menu
echo "PASS"
