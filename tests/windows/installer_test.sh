#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a school's IT runs it, under Wine on a desktop of
# its own: a silent install (/S) into a fresh Wine prefix, for the current user
# or for all users; the folder holds the program and all it loads; the two
# Start-menu entries and the uninstall entry, with what Apps shows, are there;
# each Start-menu entry of an action starts the program with the action's
# switch; the installer and its uninstaller ask for no rights and carry their
# version;
# the program, started from its Start-menu entry, shows the language panel,
# and a whole problem is worked with real clicks and keys, read back from the
# screen: the pupil's numbers after a per-user install, the computer's after
# one for all users (the same program runs in both: each install works one);
# ESCI ends it; the silent uninstall leaves the prefix's files and its
# programs' registry keys as they were before.
# Usage: installer_test.sh BUILD_DIR PACKAGE current-user|all-users START_ENTRY DIGIT_PAD_ENTRY READ_ALOUD_ENTRY
#   PACKAGE is the packages' name without its ending (addizione-1.0.0-win64).
set -euo pipefail
build=$1 package=$2 mode=$3
entries=("${@:4:3}")
start_entry=$4
source "$(dirname "$0")/wine_desktop.sh"
installer=$build/$package-setup.exe
[ -f "$installer" ] || { echo "FAIL: no $installer (scripts/windows makes it with cpack)"; exit 1; }

wine_desktop_begin
drive=$WINEPREFIX/drive_c
user=$(id -un)  # Wine's user is the Linux one
case "$mode" in
  current-user)
    option=/CurrentUser
    folder=$drive/users/$user/AppData/Local/Programs/Addizione
    menu=$drive/users/$user/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
    root=HKCU ;;
  all-users)
    option=/AllUsers
    folder=$drive/Program\ Files/Addizione
    menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs
    root=HKLM ;;
  *) echo "installer_test.sh: unknown mode $mode" >&2; exit 2 ;;
esac
key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Addizione"


wine_desktop_prefix_state >"$SESSION_DIR/before"

echo "installing silently, $option"
wine "$installer" /S "$option"
wineserver --wait

if [ -d "$folder" ]; then
  installed=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||' | sort)
  [ "$installed" = "$( (wine_desktop_program_files; echo Uninstall.exe) | sort)" ] ||
    fail "the program's folder holds other files than the program's: $(tr '\n' ' ' <<<"$installed")"
else
  fail "nothing installed in $folder"
fi
wine_desktop_start_entries "$menu" "$folder" "${entries[@]}"
location=$(wine_desktop_registry_value "$key" InstallLocation)
[ -n "$location" ] || fail "no uninstall entry $key"
# What Apps and a school's inventory tools read of the entry.
for name in DisplayName DisplayVersion VersionMajor VersionMinor Publisher DisplayIcon EstimatedSize URLInfoAbout \
            HelpLink NoModify NoRepair UninstallString QuietUninstallString; do
  [ -n "$(wine_desktop_registry_value "$key" "$name")" ] || fail "the uninstall entry has no $name"
done
[ "$(wine_desktop_registry_value "$key" EstimatedSize)" != 0x0 ] || fail "the uninstall entry's EstimatedSize is 0"
# The installer and the uninstaller ask for no rights of their own, and say
# what they are in their version information.
version=${package#*-}
version=${version%-win64}
for file in "$installer" "$folder/Uninstall.exe"; do
  grep -aq 'requestedExecutionLevel level="asInvoker"' "$file" ||
    fail "$(basename "$file") asks for rights: its manifest is not asInvoker"
  for name in ProductVersion FileVersion; do
    [ "$(strings -el "$file" | grep -m1 -A1 -x "$name" | tail -n1)" = "$version" ] ||
      fail "$(basename "$file"): the version information gives no $name $version"
  done
  strings -el "$file" | grep -m1 -A1 -x LegalCopyright | tail -n1 | grep -q '^Copyright ' ||
    fail "$(basename "$file"): the version information gives no copyright line"
done
[ "$test_failures" -eq 0 ] || test_end "$(basename "$installer") ($mode)"

echo "starting the program from its Start-menu entry"
wine start /unix "$menu/$start_entry.lnk"
if wine_desktop_wait "$(fact_caption cmdItaliano)" 90 && wine_desktop_wait "$(fact_caption cmdPortuguese)" 5; then
  wine_desktop_shot "windows-$mode-language-panel"
  if [ "$mode" = current-user ]; then
    wine_desktop_pupil_problem 1 || fail "the pupil's problem"
    wine_desktop_shot "windows-$mode-pupil-problem"
  else
    wine_desktop_computer_problem 1 || fail "the computer's problem"
    wine_desktop_shot "windows-$mode-computer-problem"
  fi
  wine_desktop_click "$(fact_caption esci)" || fail "no ESCI to click"
else
  fail "the language panel did not show"
fi
if ! wine_desktop_ended; then
  fail "ESCI did not end the program within 10 s"
  wineserver --kill
fi

echo "uninstalling silently"
wine "$folder/Uninstall.exe" /S
# The uninstaller runs on from a copy of itself in the temporary folder.
wineserver --wait
[ -e "$folder" ] && fail "the uninstaller left $folder: $(find "$folder" | tr '\n' ' ')"
for entry in "${entries[@]}"; do
  [ -e "$menu/$entry.lnk" ] && fail "the uninstaller left the Start-menu entry \"$entry\""
done
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left $key"
wine_desktop_prefix_state | diff "$SESSION_DIR/before" - ||
  fail "the prefix's files or its programs' registry keys differ after the uninstall"

test_end "$(basename "$installer") ($mode)"
