#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh Wine prefix for the Windows tests: a 64-bit Windows 10, Wine's
# own window frames (no window manager needed), and the layout's faces, which
# Wine lacks, stood in for by Liberation Sans and DejaVu Sans as Windows
# stands a missing face in: by its font substitutes.
# Usage: wine_prefix.sh PREFIX [SCALE]
#   PREFIX is removed first, if it exists. SCALE is the display's scale in
#   percent, as Windows' display settings give it (100 unless given; a
#   classroom PC often runs at 125 or 150), set as the user's LogPixels, in
#   dots per inch, 96 being 100 %: Wine 8 takes it from there (the machine's
#   LogPixels under HKLM's Hardware Profiles counts only where the user has
#   none), and Qt reports that many dots per inch for the screen.
# Where ADDIZIONE_WINE_TEMPLATE names a prefix this script made before, in the
# same run, at 100 %, the new one is a copy of it: Wine's first start takes far
# longer.
set -euo pipefail
prefix=$(realpath -m "$1")  # Wine takes an absolute path only
scale=${2:-100}
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
set_scale() {
  [ "$scale" -eq 100 ] && return
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * scale / 100)) /f >/dev/null
  wineserver --wait
}
template=${ADDIZIONE_WINE_TEMPLATE:-}
if [ -n "$template" ] && [ -f "$template/system.reg" ]; then
  cp -a "$template" "$prefix"
  set_scale
  exit 0
fi
wineboot --init >/dev/null 2>&1
wineserver --wait
# Windows 10, as classroom PCs run and the program needs (Wine plays
# Windows 7 until told).
wine winecfg /v win10

# Qt finds the faces of the prefix's own Fonts folder.
fonts=$prefix/drive_c/windows/Fonts
for face in LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic LiberationSans-BoldItalic \
            DejaVuSans DejaVuSans-Bold; do
  file=$(fc-list --format '%{file}\n' | grep "/$face\.ttf$" || true)
  [ -n "$file" ] || { echo "wine_prefix.sh: no $face.ttf" >&2; exit 1; }
  cp "${file%%$'\n'*}" "$fonts/"
done
# Wine's replacements make each stand-in a face of the missing name, which Qt
# lists among the system's faces (Windows' own font substitutes only steer the
# system's font mapper, not Qt's list).
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v "Microsoft Sans Serif" /d "Liberation Sans" /f >/dev/null
wine reg add "$replacements" /v "Verdana" /d "DejaVu Sans" /f >/dev/null
# Windows keeps a desktop.ini in each Start-menu Programs folder, with the
# folder's own name in the user's language; installers add their entries'
# names to it. Wine makes none.
for programs in "$prefix/drive_c/ProgramData" "$prefix/drive_c/users/$(id -un)/AppData/Roaming"; do
  programs="$programs/Microsoft/Windows/Start Menu/Programs"
  mkdir -p "$programs"
  printf '[.ShellClassInfo]\r\nLocalizedResourceName=@%%SystemRoot%%\\system32\\shell32.dll,-21782\r\n' \
    >"$programs/desktop.ini"
done
# Unmanaged: Wine draws and places the frames itself, as Windows does.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wineserver --wait
set_scale
