#!/usr/bin/env python3
"""Writes the hierarchy trees' folder pictures: folder_518.bmp (closed) and folder_519.bmp
(open), 15 x 15 pixels of 16 colours (the standard VGA palette) on white, the trees' mask
colour."""
import struct
import sys

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
W, K, Y, O = 15, 0, 11, 3  # white, black, yellow, olive

CLOSED = [
    "...............",
    "...............",
    "...............",
    ".KKKKK.........",
    "KYYYYYK........",
    "KKKKKKKKKKKKKK.",
    "KYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK.",
    "KYYYYYYYYYYYYK.",
    "KKKKKKKKKKKKKK.",
    "...............",
    "...............",
]
OPEN = [
    "...............",
    "...............",
    "...............",
    ".KKKKK.........",
    "KOOOOOK........",
    "KOKKKKKKKKKKK..",
    "KOKYYYYYYYYYYK.",
    "KOKYYYYYYYYYYK.",
    "KKYYYYYYYYYYK..",
    "KKYYYYYYYYYYK..",
    "KYYYYYYYYYYK...",
    "KYYYYYYYYYYK...",
    "KKKKKKKKKKK....",
    "...............",
    "...............",
]
COLOURS = {".": W, "K": K, "Y": Y, "O": O}


def bitmap(rows):
    stride = 8  # 15 pixels of 4 bits, rounded up to 4 bytes
    bits = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, c in enumerate(row):
            v = COLOURS[c]
            line[x // 2] |= v << (4 if x % 2 == 0 else 0)
        bits += bytes(line)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, 15, 15, 1, 4, 0, len(bits), 0, 0, 16, 0)
    return header + info + palette + bits


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, rows in (("folder_518.bmp", CLOSED), ("folder_519.bmp", OPEN)):
        with open(f"{folder}/{name}", "wb") as out:
            out.write(bitmap(rows))
