#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the Wine prefix given, with the
# folders given on its PATH (where Qt's and MinGW's DLLs are): ctest's way to
# run the Windows build's tests (CMAKE_CROSSCOMPILING_EMULATOR). Exits with
# the program's exit code.
#   run_in_wine.sh --prefix PREFIX [--path FOLDER]... PROGRAM [ARGUMENTS...]
# Wine hands a Windows program none of the QT_* variables of its environment,
# only WINEQT_* as QT_*: each QT_* is passed on that way. Where
# ADDIZIONE_WINE_PLATFORM is set, it is the program's Qt platform instead of
# the one the test asks for (windows: Qt's own, through Wine's window system);
# where ADDIZIONE_WINE_PREFIX is set, it is the Wine prefix instead of the one
# given (scripts/windows: one at another display scale).
set -euo pipefail
prefix=
windows_path=
while [ $# -gt 0 ]; do
  case "$1" in
    --prefix) prefix=$2; shift 2 ;;
    --path) windows_path+="${windows_path:+;}Z:${2//\//\\}"; shift 2 ;;
    *) break ;;
  esac
done
prefix=${ADDIZIONE_WINE_PREFIX:-$prefix}
[ -n "$prefix" ] && [ $# -gt 0 ] || { echo "usage: run_in_wine.sh --prefix PREFIX [--path FOLDER]... PROGRAM [ARGUMENTS...]" >&2; exit 2; }
[ -d "$prefix/drive_c" ] || { echo "run_in_wine.sh: no Wine prefix at $prefix (tests/windows/wine_prefix.sh makes one)" >&2; exit 2; }

export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEPATH=$windows_path
# Qt on Windows writes a test's results to the debugger unless told to use
# standard error.
export QT_FORCE_STDERR_LOGGING=1
# Wine takes Windows' language from LANG even where LC_ALL names another
# locale: a test that means a locale (LC_ALL) gets it on Windows too, whatever
# the machine's.
if [ -n "${LC_ALL:-}" ]; then
  export LANG=$LC_ALL
fi
if [ -n "${ADDIZIONE_WINE_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=$ADDIZIONE_WINE_PLATFORM
fi
for name in $(compgen -e | grep '^QT_' || true); do
  export "WINE$name=${!name}"
done
exec wine "$@"
