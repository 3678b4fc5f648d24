#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the given programs links a Qt library that draws (Gui,
# Widgets, OpenGL, ...): the logic tests link Qt Core and Qt Test alone.
set -euo pipefail
status=0
for program in "$@"; do
  qt=$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(libQt6[A-Za-z]*\)\.so.*/\1/p')
  for library in $qt; do
    case "$library" in
      libQt6Core | libQt6Test) ;;
      *) echo "$(basename "$program") links $library"; status=1 ;;
    esac
  done
done
exit $status
