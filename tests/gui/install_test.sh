#!/usr/bin/env bash
# The installed programs, started through the installed launcher as the
# desktop menu starts them: installed under a prefix and staged under
# DESTDIR, the launcher finds its programs and data, prepares the working
# folder in a fresh home and the chat program runs there. A second start
# keeps everything of the user's, names in other letter case included: the
# user's base/WORDS.DAT is the knowledge base the program reads, and only a
# shipped file missing from the user's folder is added, into that folder.
# Usage: install_test.sh BUILD_DIR
build="$1"
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/installed.sh"
start_display
failure_screenshot="$build/artifacts/install-failure.png"
unexpected_window='^Лормика$'

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install under a prefix failed"
lormika_kb="$prefix/bin/lormika-kb"
shipped="$prefix/share/lormika/data"
home="$scratch/home"
folder="$(working_folder_in "$home")"
chat_through_launcher "$prefix/bin/lormika-launch" "$home"
check_prepared "$shipped" "$folder"

# The user's own knowledge base of two phrases under other letter case, and
# a shipped file deleted.
mv "$folder/Base" "$folder/base"
rm "$folder/base/Words.Dat" "$folder/base/Pause.Dat"
printf '%s\n' "Моя база" "ПРИВЕТ^Здравствуй!;" "ПОКА^До встречи!;" | "$lormika_kb" put "$folder/base/WORDS.DAT"
cp "$folder/base/WORDS.DAT" "$scratch/words.user"
chat_through_launcher "$prefix/bin/lormika-launch" "$home"
[ ! -e "$folder/Base" ] || fail "the launcher made a Base folder beside the user's base"
[ "$(find "$folder" -iname words.dat)" = "$folder/base/WORDS.DAT" ] || fail "the user's WORDS.DAT is shadowed: $(find "$folder" -iname words.dat)"
cmp -s "$scratch/words.user" "$folder/base/WORDS.DAT" || fail "the user's WORDS.DAT changed"
cmp -s "$shipped/Base/Pause.Dat" "$folder/base/Pause.Dat" || fail "the missing Pause.Dat was not added to the user's base"
[ "$(log_blocks "$folder/base/Log.Tarvel")" -eq $(($(log_blocks "$shipped/Base/Log.Tarvel") + 2)) ] ||
  fail "the dialogue log lost the first session's block"
[ "$(file_lines "$folder/base/Log.Tarvel" | grep '^//Загружено' | tail -n 1)" = "//Загружено фраз выученных программой: 2" ] ||
  fail "the program did not read the user's WORDS.DAT"

# Staged under DESTDIR for a prefix that does not exist on this machine.
stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /opt/lormika >/dev/null || fail "cmake --install under DESTDIR failed"
chat_through_launcher "$stage/opt/lormika/bin/lormika-launch" "$scratch/home-staged"
check_prepared "$stage/opt/lormika/share/lormika/data" "$(working_folder_in "$scratch/home-staged")"
echo "PASS"
