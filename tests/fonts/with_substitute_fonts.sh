#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a machine that lacks the faces the layout was drawn for:
# fontconfig is given a configuration of its own whose only font folder holds a
# copy of the Go fonts (Debian's fonts-go), and so neither Liberation nor
# DejaVu, nor any rule of the system's. Fails before the program runs unless
# fontconfig then finds some font but neither family.
# Usage: with_substitute_fonts.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"

session_begin
workdir=$SESSION_DIR

mapfile -t faces < <(dpkg -L fonts-go 2>/dev/null | grep -E '\.(ttf|otf)$' || true)
[ ${#faces[@]} -gt 0 ] || { echo "fonts-go is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
mkdir "$workdir/fonts"
cp "${faces[@]}" "$workdir/fonts/"

cat >"$workdir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$workdir/fonts</dir>
  <cachedir>$workdir/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$workdir/fonts.conf

families=$(fc-list : family)
[ -n "$families" ] || { echo "fontconfig finds no font at all in $workdir/fonts" >&2; exit 1; }
if grep -Ei 'liberation|dejavu' <<<"$families"; then
  echo "fontconfig still finds the faces above" >&2
  exit 1
fi
echo "Fonts: $(tr '\n' ',' <<<"$families" | sed 's/,$//;s/,/, /g')"
for family in "Liberation Sans" "DejaVu Sans"; do
  echo "fc-match '$family': $(fc-match "$family")"
done

"$@"
