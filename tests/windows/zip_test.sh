#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows zip, as a teacher uses it from a USB stick on a classroom's
# whiteboard PC, a 1920x1080 screen with Windows' display at 150 %: unpacked
# into a fresh folder, its one folder holds the program and all it loads, and
# the program started from there under Wine, with nothing installed, shows the
# language panel in a window that covers the screen; a whole problem in the
# computer's mode is worked with real clicks and keys and read back from the
# screen, as at 100 %; ESCI ends it.
# Usage: zip_test.sh BUILD_DIR PACKAGE   (PACKAGE: addizione-1.0.0-win64)
set -euo pipefail
build=$1 package=$2
source "$(dirname "$0")/wine_desktop.sh"
zip=$build/$package.zip
[ -f "$zip" ] || { echo "FAIL: no $zip (scripts/windows makes it with cpack)"; exit 1; }

wine_desktop_begin 150 1920x1080
stick=$SESSION_DIR/stick
mkdir "$stick"
unzip -q "$zip" -d "$stick"

unpacked=$(cd "$stick" && find . -mindepth 1 | sed 's|^\./||' | sort)
expected=$(wine_desktop_program_files | sed "s|^|$package/|")
[ "$unpacked" = "$(printf '%s\n' "$package" "$expected" | sort)" ] ||
  fail "the zip holds other files than the program's: $(tr '\n' ' ' <<<"$unpacked")"

(cd "$stick/$package" && wine addizione.exe >"$SESSION_DIR/program.log" 2>&1 &)
SESSION_LOGS+=("$SESSION_DIR/program.log")
if wine_desktop_wait "$(fact_caption cmdItaliano)" 90 && wine_desktop_wait "$(fact_caption cmdPortuguese)" 5; then
  wine_desktop_shot windows-zip-language-panel
  wine_desktop_covers_screen || fail "the window does not cover the screen"
  wine_desktop_computer_problem 1 || fail "the computer's problem"
  wine_desktop_shot windows-zip-computer-problem
  wine_desktop_click "$(fact_caption esci)" || fail "no ESCI to click"
  wine_desktop_ended || fail "ESCI did not end the program within 10 s"
  wineserver --kill
else
  fail "the language panel did not show"
  session_print_logs
fi

test_end "$(basename "$zip")"
