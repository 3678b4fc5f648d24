#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a staging folder, as `cmake --install` does
# for a packager, and checks what a desktop finds there: a launcher that runs
# the installed executable and names an installed icon, with two more actions,
# one that reads aloud and one that shows the digit pad, each named in the five
# languages; metadata that points at that launcher, and both accepted by the
# freedesktop validators; and the speech plugin, which the installed program
# finds when it is to read aloud.
# Usage: installed_files.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../session/services.sh"
build=$1
id=$2
version=$3
# A session's folder holds the stage, and is removed with every process
# started here; it has no speech service.
session_begin
session_no_speech_service
stage=$SESSION_DIR/stage

cmake --install "$build" --prefix "$stage" >/dev/null

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
icon=$stage/share/icons/hicolor/scalable/apps/$id.svg

copyright=$stage/share/doc/addizione/copyright
for file in "$stage/bin/addizione" "$desktop" "$metainfo" "$icon" "$copyright" "$stage/share/doc/addizione/LICENSE"; do
  [ -f "$file" ] || fail "not installed: ${file#"$stage"/}"
done
[ -x "$stage/bin/addizione" ] || fail "bin/addizione is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the launcher"
# Pedantic hints too (an id with capitals is one): they do not change the exit
# status, so any issue line printed fails the check.
if ! report=$(appstreamcli validate --pedantic --no-net --strict "$metainfo") ||
  grep -qE '^[EWIP]: ' <<<"$report"; then
  echo "$report"
  fail "appstreamcli does not pass the metadata cleanly, pedantic hints included"
fi

# A key of the launcher's main group, or of the group given.
key() {
  awk -v key="$1" -v group="[${2:-Desktop Entry}]" '
    /^\[/ { inside = ($0 == group); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$desktop"
}
[ "$(key Exec)" = addizione ] || fail "the launcher runs '$(key Exec)', not addizione"
[ "$(key Icon)" = "$id" ] || fail "the launcher names icon '$(key Icon)', not $id"
[ "$(key Actions)" = "read-aloud;digit-pad;" ] ||
  fail "the launcher's actions are '$(key Actions)', not read-aloud;digit-pad;"
# Each action: its id, its name and the option it starts the program with.
for action in "read-aloud:Read aloud" "digit-pad:Digit pad"; do
  option=${action%%:*}
  name=${action#*:}
  group="Desktop Action $option"
  [ "$(key Exec "$group")" = "addizione --$option" ] ||
    fail "the action $name runs '$(key Exec "$group")', not addizione --$option"
  [ "$(key Name "$group")" = "$name" ] || fail "the action is named '$(key Name "$group")', not $name"
  for language in it fr es pt; do
    [ -n "$(key "Name[$language]" "$group")" ] || fail "the action $name has no name in $language"
  done
done

# The speech plugin, among the libraries, in a folder of the program's own;
# the installed program loads it when it is to read aloud (here it then finds
# no speech service, and says so).
plugins=$(find "$stage" -name 'libaddizione_speech.so' -path '*/addizione/*')
[ -n "$plugins" ] || fail "the speech plugin is not installed"
QT_QPA_PLATFORM=offscreen "$stage/bin/addizione" --read-aloud 2>"$SESSION_DIR/stderr.txt" &
session_pids+=($!)
session_wait 20 "the installed program's word on reading aloud" grep -q "cannot read aloud" "$SESSION_DIR/stderr.txt" ||
  fail "the installed program says nothing of reading aloud without a speech service"
grep -q "speech service is not reachable" "$SESSION_DIR/stderr.txt" ||
  fail "the installed program did not reach its speech plugin: $(cat "$SESSION_DIR/stderr.txt")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not point at $id.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the metadata does not give the licence GPL-3.0-or-later"
grep -qx "License: GPL-3.0-or-later" "$copyright" || fail "the copyright file does not give GPL-3.0-or-later"

# The newest release, listed first, is the project's version, with a date.
newest=$(grep -m1 "<release " "$metainfo" || true)
grep -qE "<release version=\"${version//./\\.}\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" <<<"$newest" ||
  fail "the newest release is not version $version with a date: ${newest:-none}"

# A children's program states its content rating: nothing violent, nothing to
# buy, no advertising, no contact with anyone, nothing about the pupil shared.
grep -q '<content_rating type="oars-1.1">' "$metainfo" || fail "the metadata has no oars-1.1 content rating"
for attribute in violence-cartoon violence-fantasy violence-realistic violence-bloodshed violence-sexual \
                 money-purchasing money-advertising money-gambling \
                 social-chat social-audio social-contacts social-info social-location; do
  grep -q "<content_attribute id=\"$attribute\">none</content_attribute>" "$metainfo" ||
    fail "the content rating does not state $attribute as none"
done

test_end "installed files"
