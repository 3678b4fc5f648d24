#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer package as a school's deployment tools run it
# (msiexec /qn), under Wine on a desktop of its own: refused on Windows 8.1;
# over an older version (0.0.1, made here by msi.sh with one file more) it
# installs per machine into Program Files, leaving one uninstall entry, of its
# own version, with what Apps shows, and without the file it drops; the
# program starts from its Start-menu entry, and a whole problem is worked in
# Italian with real clicks and keys, read back from the screen; the
# older package over it refuses and changes nothing; msiexec /x leaves the
# prefix as it was before.
# Usage: msi_test.sh BUILD_DIR PACKAGE VERSION START_ENTRY DIGIT_PAD_ENTRY READ_ALOUD_ENTRY MSI_COMMAND...
#   MSI_COMMAND is msi.sh with its WiX source and icon (ADDIZIONE_MSI_COMMAND).
set -euo pipefail
build=$1 package=$2 version=$3
entries=("${@:4:3}")
start_entry=$4
shift 6
source "$(dirname "$0")/wine_desktop.sh"
msi=$build/$package.msi
[ -f "$msi" ] || { echo "FAIL: no $msi (scripts/windows makes it: cmake --build BUILD --target msi)"; exit 1; }

wine_desktop_begin

echo "making the older version's package"
older=$SESSION_DIR/older.msi
cmake --install "$build" --prefix "$SESSION_DIR/older" --strip >/dev/null
echo "a file the newer version no longer has" >"$SESSION_DIR/older/dropped.txt"
"$@" "$SESSION_DIR/older" 0.0.1 "$older"

folder=$WINEPREFIX/drive_c/Program\ Files/Addizione
# Wine's msiexec puts a per-machine package's Start-menu entries into the
# user's menu (Windows puts them into the one of all users).
menu=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The package's uninstall entries: Windows Installer names each by its
# product code.
entries() {
  local key
  for key in $(wine reg query "$uninstall" 2>/dev/null | tr -d '\r' | grep -o '{[-0-9A-F]*}$'); do
    [ "$(wine_desktop_registry_value "$uninstall\\$key" DisplayName)" = Addizione ] && echo "$uninstall\\$key"
  done
  return 0
}
msiexec() {
  local expected=$1 what=$2 status=0
  shift 2
  wine msiexec "$@" /qn || status=$?
  wineserver --wait
  case "$expected" in
    0) [ "$status" -eq 0 ] || fail "$what: exit code $status" ;;
    refused) [ "$status" -ne 0 ] || fail "$what: exit code 0, not a refusal" ;;
  esac
}

wine_desktop_prefix_state >"$SESSION_DIR/before"
wine_desktop_windows win81
msiexec refused "the install on Windows 8.1" /i "$msi"
wine_desktop_windows win10
wine_desktop_prefix_state | diff "$SESSION_DIR/before" - || fail "the refusal on Windows 8.1 changed the prefix"

msiexec 0 "the older version's install" /i "$older"
[ -f "$folder/dropped.txt" ] || fail "the older version did not install dropped.txt"
msiexec 0 "the upgrade" /i "$msi"
mapfile -t keys < <(entries)
if [ ${#keys[@]} -ne 1 ]; then
  fail "${#keys[@]} uninstall entries after the upgrade, not 1: ${keys[*]}"
else
  key=${keys[0]}
  [ "$(wine_desktop_registry_value "$key" DisplayVersion)" = "$version" ] ||
    fail "the entry gives version '$(wine_desktop_registry_value "$key" DisplayVersion)', not $version"
  for name in Publisher VersionMajor VersionMinor URLInfoAbout HelpLink NoModify NoRepair UninstallString; do
    [ -n "$(wine_desktop_registry_value "$key" "$name")" ] || fail "the uninstall entry has no $name"
  done
fi
installed=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(wine_desktop_program_files | LC_ALL=C sort)" ] ||
  fail "the program's folder holds other files than the program's: $(tr '\n' ' ' <<<"$installed")"
wine_desktop_start_entries "$menu" "$folder" "${entries[@]}"

echo "starting the program from its Start-menu entry"
wine start /unix "$menu/$start_entry.lnk"
if wine_desktop_wait "$(fact_caption cmdItaliano)" 90 && wine_desktop_wait "$(fact_caption cmdPortuguese)" 5; then
  wine_desktop_computer_problem 1 Italiano || fail "the computer's problem in Italian"
  wine_desktop_shot windows-msi-computer-problem
  wine_desktop_click "$(fact_caption esci)" || fail "no ESCI to click"
  wine_desktop_ended || fail "ESCI did not end the program within 10 s"
else
  fail "the language panel did not show"
fi
wineserver --kill || true

wine_desktop_prefix_state >"$SESSION_DIR/upgraded"
msiexec refused "the older version over the newer" /i "$older"
wine_desktop_prefix_state | diff "$SESSION_DIR/upgraded" - || fail "the refused downgrade changed the prefix"

echo "uninstalling"
msiexec 0 "the uninstall" /x "$msi"
wine_desktop_prefix_state | diff "$SESSION_DIR/before" - || fail "the uninstall did not leave the prefix as it was"

test_end "$(basename "$msi")"
