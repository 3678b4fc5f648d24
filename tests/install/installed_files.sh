#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a staging folder, as `cmake --install` does
# for a packager, and checks what a desktop finds there: a launcher that runs
# the installed executable and names an installed icon, metadata that points at
# that launcher, and both accepted by the freedesktop validators.
# Usage: installed_files.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage" >/dev/null

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
icon=$stage/share/icons/hicolor/scalable/apps/$id.svg
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

copyright=$stage/share/doc/addizione/copyright
for file in "$stage/bin/addizione" "$desktop" "$metainfo" "$icon" "$copyright" "$stage/share/doc/addizione/LICENSE"; do
  [ -f "$file" ] || fail "not installed: ${file#"$stage"/}"
done
[ -x "$stage/bin/addizione" ] || fail "bin/addizione is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects the metadata"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = addizione ] || fail "the launcher runs '$(key Exec)', not addizione"
[ "$(key Icon)" = "$id" ] || fail "the launcher names icon '$(key Icon)', not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not point at $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the metadata does not give the licence GPL-3.0-or-later"
grep -qx "License: GPL-3.0-or-later" "$copyright" || fail "the copyright file does not give GPL-3.0-or-later"

[ "$failures" -eq 0 ] && echo "installed files: all checks passed"
exit "$failures"
