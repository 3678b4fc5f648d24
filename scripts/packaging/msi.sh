#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows Installer package from the program's folder: wixl-heat
# lists the folder's files, wixl builds the package from them and the WiX
# source CMake configured, and msibuild adds what wixl cannot write: the
# launch conditions (no Windows older than 10; no older package over a newer
# one) and the lines of INI files (INI, a table CMake wrote: the Start-menu
# entries' names in desktop.ini), with the actions that write and remove
# them. Where a certificate is given, the package is signed
# (scripts/packaging/sign.sh).
# Usage: msi.sh WXS ICON INI FOLDER VERSION OUT.msi
#   FOLDER is a build folder, whose install rules are staged first (stripped,
#   as cpack does), or a folder of the program's files already staged.
set -euo pipefail
wxs=$(realpath "$1") icon=$(realpath "$2") ini=$(realpath "$3") folder=$(realpath "$4") version=$5 out=$(realpath -m "$6")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -f "$folder/cmake_install.cmake" ]; then
  cmake --install "$folder" --prefix "$work/program" --strip >/dev/null
else
  cp -a "$folder" "$work/program"
fi
# wixl takes the paths of the files relative to the folder it runs in.
cd "$work"
cp "$icon" program.ico
(find program -mindepth 1 | LC_ALL=C sort |
  wixl-heat --prefix program/ --directory-ref INSTALLDIR --component-group ProgramFiles --var var.Stage \
    --win64) >files.wxs
wixl --arch x64 -D Win64=yes -D Stage=program -D Version="$version" "$wxs" files.wxs -o package.msi
printf '%s\t%s\n' Condition Description s255 l255 LaunchCondition Condition \
  'NOT WIX_DOWNGRADE_DETECTED' 'A newer version of [ProductName] is already installed.' \
  'Installed OR WINDOWS10' '[ProductName] needs Windows 10 or later.' >LaunchCondition.idt
msibuild package.msi -i LaunchCondition.idt
cp "$ini" IniFile.idt
msiinfo export package.msi InstallExecuteSequence >InstallExecuteSequence.idt
printf 'RemoveIniValues\t\t3800\r\nWriteIniValues\t\t5100\r\n' >>InstallExecuteSequence.idt
msibuild package.msi -i IniFile.idt -i InstallExecuteSequence.idt
bash "$here/sign.sh" package.msi
mv package.msi "$out"
