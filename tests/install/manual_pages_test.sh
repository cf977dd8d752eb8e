#!/usr/bin/env bash
# The manual pages render at 80 columns without a warning, and the page of
# lormika-kb describes every command its --help lists.
# Usage: manual_pages_test.sh MAN_DIR LORMIKA_KB
set -euo pipefail
dir="$1" lormika_kb="$2"
export LC_ALL=C.UTF-8 MANWIDTH=80
command -v man >/dev/null || { echo "FAIL: man is missing (scripts/packages.sh installs it)"; exit 1; }
status=0
for page in lormika lormika-launch lormcfg lormika-kb; do
  warnings="$(man --warnings -l "$dir/$page.1" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "FAIL: $page.1 renders with warnings:"; echo "$warnings"; status=1; }
done
# Each command is a tag of its own, at the page's first indent.
rendered="$(man -l "$dir/lormika-kb.1" 2>/dev/null)"
while read -r command; do
  grep -qE "^ {7}$command( |\$)" <<<"$rendered" || { echo "FAIL: lormika-kb.1 does not describe $command"; status=1; }
done < <("$lormika_kb" --help | sed -n 's/^  \([a-z-]*\).*/\1/p')
[ "$status" -eq 0 ] && echo "PASS"
exit "$status"
