#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer over what a school's PC already has, silently (/S),
# under Wine, per user and for all users: an older version (0.0.1, made here
# by cpack with one file more) is upgraded in place: one uninstall entry is
# left, of the new version, and the file the new version drops is gone. The
# older installer refuses over the newer install; per user, the installer and
# the uninstaller refuse while the program runs, and the installer refuses on
# Windows 8.1: each with an exit code other than 0, and nothing changed. The
# uninstall removes only the folders the installer made: the per-user
# programs folder that another program made, and the empty folder a school
# chose to install into a folder of, stay.
# Usage: upgrade_test.sh BUILD_DIR PACKAGE VERSION
set -euo pipefail
build=$1 package=$2 version=$3
source "$(dirname "$0")/wine_desktop.sh"
installer=$build/$package-setup.exe
[ -f "$installer" ] || { echo "FAIL: no $installer (scripts/windows makes it with cpack)"; exit 1; }

wine_desktop_begin

echo "making the older version's installer"
mkdir "$SESSION_DIR/dropped"
echo "a file the newer version no longer has" >"$SESSION_DIR/dropped/dropped.txt"
cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$SESSION_DIR/older" -D CPACK_PACKAGE_VERSION=0.0.1 \
  -D "CPACK_INSTALLED_DIRECTORIES=$SESSION_DIR/dropped;." -D CPACK_NSIS_COMPRESSOR=zlib >/dev/null
older=$(echo "$SESSION_DIR"/older/*-setup.exe)

user=$(id -un)
drive=$WINEPREFIX/drive_c
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Runs the installer or uninstaller silently with OPTIONS; its exit code is
# checked against 0 (accepted) or a refusal.
run() {
  local expected=$1 what=$2 program=$3 status=0
  shift 3
  wine "$program" /S "$@" || status=$?
  wineserver --wait
  case "$expected" in
    0) [ "$status" -eq 0 ] || fail "$what: exit code $status" ;;
    refused) [ "$status" -ne 0 ] || fail "$what: exit code 0, not a refusal" ;;
  esac
}

# An upgrade in one mode: HIVE (HKCU or HKLM), the program's FOLDER (Linux
# path), the installer's OPTIONS for the older version, then for the newer.
# Where RUNNING is given, the refusals while the program runs and on Windows
# 8.1 are tried too. The uninstall leaves the prefix as before the install.
upgrade() {
  local mode=$1 hive=$2 folder=$3 older_options=$4 options=$5 running=${6:-}
  local key="$hive\\$uninstall\\Addizione"
  installed_version() { wine_desktop_registry_value "$key" DisplayVersion; }
  echo "== $mode"
  wine_desktop_prefix_state >"$SESSION_DIR/before"
  # shellcheck disable=SC2086 # the options are words
  run 0 "$mode: the older version's install" "$older" $older_options
  [ "$(installed_version)" = 0.0.1 ] || fail "$mode: the older version is not installed: '$(installed_version)'"
  [ -f "$folder/dropped.txt" ] || fail "$mode: the older version did not install dropped.txt"

  if [ -n "$running" ]; then
    echo "the program running: the installer and the uninstaller refuse"
    (cd "$folder" && wine addizione.exe >"$SESSION_DIR/program.log" 2>&1 &)
    SESSION_LOGS+=("$SESSION_DIR/program.log")
    session_wait 60 "the program's start" wine_desktop_program_running
    wine_desktop_prefix_state >"$SESSION_DIR/running"
    # Not waited for by wineserver, which would wait for the program too. The
    # uninstaller runs in place (_?=), so that its own exit code comes back:
    # elsewhere it hands over to a copy of itself and ends at once.
    local status=0
    # shellcheck disable=SC2086
    wine "$installer" /S $options || status=$?
    [ "$status" -ne 0 ] || fail "$mode: the install over the running program: exit code 0, not a refusal"
    status=0
    wine "$folder/Uninstall.exe" /S "_?=$(winepath -w "$folder")" || status=$?
    [ "$status" -ne 0 ] || fail "$mode: the uninstall of the running program: exit code 0, not a refusal"
    wine_desktop_prefix_state | diff "$SESSION_DIR/running" - || fail "$mode: a refusal changed the prefix"
    [ "$(installed_version)" = 0.0.1 ] || fail "$mode: a refusal changed the uninstall entry"
    # shellcheck disable=SC2046 # a pid a word
    kill $(wine_desktop_program_pids) 2>/dev/null || true
    wineserver --wait
  fi

  # shellcheck disable=SC2086
  run 0 "$mode: the upgrade" "$installer" $options
  [ "$(installed_version)" = "$version" ] ||
    fail "$mode: after the upgrade the entry gives '$(installed_version)', not $version"
  local entries
  entries=$(wine reg query "$hive\\$uninstall" 2>/dev/null | tr -d '\r' | grep -ci 'Addizione' || true)
  [ "$entries" -eq 1 ] || fail "$mode: $entries uninstall entries after the upgrade, not 1"
  [ -e "$folder/dropped.txt" ] && fail "$mode: the upgrade left the older version's dropped.txt"
  local installed
  installed=$(cd "$folder" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
  [ "$installed" = "$( (wine_desktop_program_files; echo Uninstall.exe) | LC_ALL=C sort)" ] ||
    fail "$mode: after the upgrade the folder holds other files than the program's: $(tr '\n' ' ' <<<"$installed")"

  wine_desktop_prefix_state >"$SESSION_DIR/upgraded"
  # shellcheck disable=SC2086
  run refused "$mode: the older version over the newer" "$older" $options
  if [ -n "$running" ]; then
    wine_desktop_windows win81
    # shellcheck disable=SC2086
    run refused "$mode: the install on Windows 8.1" "$installer" $options
    wine_desktop_windows win10
  fi
  wine_desktop_prefix_state | diff "$SESSION_DIR/upgraded" - || fail "$mode: a refusal changed the prefix"

  run 0 "$mode: the uninstall" "$folder/Uninstall.exe"
  wine_desktop_prefix_state | diff "$SESSION_DIR/before" - ||
    fail "$mode: the uninstall did not leave the prefix as it was before the install"
}

# Per user, where another program made the per-user programs folder: the
# uninstall keeps it.
mkdir -p "$drive/users/$user/AppData/Local/Programs"
upgrade "per user" HKCU "$drive/users/$user/AppData/Local/Programs/Addizione" /CurrentUser /CurrentUser running
# For all users, into a folder of the school's choosing, in a folder of its
# own: the uninstall keeps that folder. The newer version finds the older's.
mkdir -p "$drive/School/Apps"
upgrade "for all users, in C:\\School\\Apps" HKLM "$drive/School/Apps/Addizione" \
  '/AllUsers /D=C:\School\Apps\Addizione' /AllUsers

test_end "$(basename "$installer") over other versions"
