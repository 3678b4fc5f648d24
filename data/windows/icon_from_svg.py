#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program's Windows icon (.ico) from its desktop icon: the marker
arrow, drawn in the SVG one square per pixel of a 32 x 32 picture, each path a
run of squares ("M x y h w v1 h-w z"). Each size is a whole multiple or half of
that grid, so that every pixel stays sharp.
    icon_from_svg.py SVG ICO"""
import re
import struct
import sys
import zlib

GRID = 32
SIZES = (16, 32, 64, 128, 256)


def pixels(svg):
    grid = [[(0, 0, 0, 0)] * GRID for _ in range(GRID)]
    for fill, path in re.findall(r'<path fill="#([0-9a-fA-F]{6})" d="([^"]*)"', svg):
        colour = tuple(bytes.fromhex(fill)) + (255,)
        for x, y, width in re.findall(r"M(\d+) (\d+)h(\d+)v1h-\d+z", path):
            for column in range(int(x), int(x) + int(width)):
                grid[int(y)][column] = colour
    return grid


def png(grid, size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(
        b"\0" + b"".join(bytes(grid[y * GRID // size][x * GRID // size]) for x in range(size)) for y in range(size)
    )
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main(svg_path, ico_path):
    with open(svg_path, encoding="utf-8") as svg:
        grid = pixels(svg.read())
    images = [png(grid, size) for size in SIZES]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(SIZES, images):
        side = size % 256  # 0 means 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(ico_path, "wb") as ico:
        ico.write(struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images))


if __name__ == "__main__":
    main(*sys.argv[1:])
