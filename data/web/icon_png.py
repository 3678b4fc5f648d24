#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's icon as a PNG picture from the desktop icon's pixels, as
the Windows icon is made (data/windows/icon_from_svg.py): SIZE a whole
multiple of its 32 x 32 grid, so that every pixel stays sharp.
    icon_png.py SVG SIZE PNG"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "windows"))
from icon_from_svg import GRID, pixels, png  # noqa: E402


def main(svg_path, size, png_path):
    size = int(size)
    if size % GRID:
        sys.exit(f"{size} is not a multiple of {GRID}")
    with open(svg_path, encoding="utf-8") as svg:
        grid = pixels(svg.read())
    with open(png_path, "wb") as picture:
        picture.write(png(grid, size))


if __name__ == "__main__":
    main(*sys.argv[1:])
