#!/usr/bin/env bash
# The desktop entries and the AppStream metainfo pass their validators.
# Usage: metadata_test.sh INSTALL_SOURCE_DIR
set -euo pipefail
dir="$1"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/packages.sh installs it)"; exit 1; }
done
desktop-file-validate "$dir"/*.desktop
appstreamcli validate --no-net "$dir"/*.metainfo.xml
echo "PASS"
