#!/usr/bin/env python3
"""Draws k316's icon, a clipboard with a coordinate cross on it, and writes k316.ico.

The icon holds 16, 32 and 48 pixel images in 32-bit colour with alpha. Run it again only to
change the icon; the build uses the committed k316.ico.
"""
import struct
import sys
from pathlib import Path

BOARD = (150, 105, 60)      # the clipboard's board
CLIP = (120, 120, 130)      # its metal clip
PAPER = (250, 250, 245)
GREEN = (60, 140, 60)       # the coordinate lines written on the paper
CROSS = (30, 60, 170)       # the crosshair of a coordinate point


def pixel(x, y):
    """Colour (r, g, b, a) at (x, y) of a 1x1 square, y growing downwards."""
    def inside(x0, y0, x1, y1):
        return x0 <= x < x1 and y0 <= y < y1

    if inside(0.36, 0.04, 0.64, 0.16):
        return CLIP + (255,)
    if inside(0.18, 0.22, 0.82, 0.92):
        # A crosshair at (0.58, 0.68) on the paper, with a ring around the point.
        dx, dy = x - 0.58, y - 0.68
        ring = 0.09 < (dx * dx + dy * dy) ** 0.5 < 0.14
        if ring or abs(dx) < 0.03 and abs(dy) < 0.2 or abs(dy) < 0.03 and abs(dx) < 0.2:
            return CROSS + (255,)
        for line in (0.32, 0.44):
            if abs(y - line) < 0.03 and 0.26 < x < 0.74:
                return GREEN + (255,)
        return PAPER + (255,)
    if inside(0.10, 0.10, 0.90, 0.98):
        return BOARD + (255,)
    return (0, 0, 0, 0)


def image(size):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then an empty AND mask."""
    rows = []
    for row in range(size - 1, -1, -1):
        line = bytearray()
        for col in range(size):
            r, g, b, a = pixel((col + 0.5) / size, (row + 0.5) / size)
            line += bytes((b, g, r, a))
        rows.append(bytes(line))
    mask_stride = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b"".join(rows) + bytes(mask_stride * size)


def icon(sizes):
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("k316.ico")
    target.write_bytes(icon((16, 32, 48)))
