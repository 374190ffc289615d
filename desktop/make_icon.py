#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the suite's icon from one list of rectangles: a 32 x 32, 16-colour PNG
(the window icon) and the same picture as SVG for launchers at any size.
Run it again after changing the picture: python3 desktop/make_icon.py"""
import struct
import zlib
from pathlib import Path

PALETTE = [  # at most 16 colours
    (0, 0, 0, 0),          # 0 transparent
    (38, 50, 56, 255),     # 1 body
    (69, 90, 100, 255),    # 2 body edge
    (200, 230, 201, 255),  # 3 display
    (46, 125, 50, 255),    # 4 display bars
    (236, 239, 241, 255),  # 5 keys
    (229, 57, 53, 255),    # 6 the key that calculates
    (255, 193, 7, 255),    # 7 bar highlight
]

# (colour, x, y, width, height), painted in order on a 32 x 32 grid.
SHAPES = [
    (2, 4, 1, 24, 30),
    (1, 5, 2, 22, 28),
    (3, 7, 4, 18, 9),
    (4, 9, 9, 2, 3), (4, 12, 7, 2, 5), (4, 15, 8, 2, 4), (7, 18, 5, 2, 7), (4, 21, 6, 2, 6),
    (5, 7, 15, 4, 3), (5, 14, 15, 4, 3), (5, 21, 15, 4, 3),
    (5, 7, 20, 4, 3), (5, 14, 20, 4, 3), (5, 21, 20, 4, 3),
    (5, 7, 25, 4, 3), (5, 14, 25, 4, 3), (6, 21, 25, 4, 3),
]


def png(path: Path) -> None:
    pixels = [[0] * 32 for _ in range(32)]
    for colour, x, y, w, h in SHAPES:
        for row in range(y, y + h):
            for col in range(x, x + w):
                pixels[row][col] = colour

    def chunk(kind: bytes, data: bytes) -> bytes:
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes((a << 4) | b for a, b in zip(r[0::2], r[1::2])) for r in pixels)
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", 32, 32, 4, 3, 0, 0, 0))  # 4-bit palette
    data += chunk(b"PLTE", b"".join(bytes(c[:3]) for c in PALETTE))
    data += chunk(b"tRNS", bytes(c[3] for c in PALETTE))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    path.write_bytes(data)


def svg(path: Path) -> None:
    rects = "\n".join(
        f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#{PALETTE[c][0]:02x}{PALETTE[c][1]:02x}{PALETTE[c][2]:02x}"'
        + (' rx="1.5"' if c in (1, 2) else "") + "/>"
        for c, x, y, w, h in SHAPES)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n{rects}\n</svg>\n')


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    png(here / "unit-balance-calculators.png")
    svg(here / "unit-balance-calculators.svg")
