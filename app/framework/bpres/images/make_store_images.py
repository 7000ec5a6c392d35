#!/usr/bin/env python3
"""Writes the AS-i store's two pictures (13 x 16, 24 bits, blue as the mask colour): a
closed and an open box of yellow cable. Run from this folder."""
import struct

W, H = 13, 16
BLUE, BLACK, YELLOW, WHITE = (0, 0, 255), (0, 0, 0), (255, 220, 0), (255, 255, 255)


def write(name, rows):
    stride = (W * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for c in row:
            line += bytes((c[2], c[1], c[0]))
        pixels += line + bytes(stride - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    with open(name, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', 14 + len(header) + len(pixels), 0, 0, 54) + header + pixels)


def picture(open_box):
    rows = [[BLUE] * W for _ in range(H)]
    top = 6 if open_box else 4
    for y in range(top, 14):
        for x in range(1, 12):
            edge = y in (top, 13) or x in (1, 11)
            rows[y][x] = BLACK if edge else YELLOW
    if open_box:
        for x in range(2, 11):
            rows[top - 2 + (x % 2)][x] = BLACK
    for x in range(4, 9):
        rows[9][x] = WHITE
    return rows


write('store_384.bmp', picture(False))
write('store_385.bmp', picture(True))
