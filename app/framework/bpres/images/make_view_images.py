#!/usr/bin/env python3
"""Writes the pictures of the views' resource script: the split frame's four drag cursors
(32 x 32 monochrome, hot spot at the arrow's tip: an arrow alone, with a plus, with a box,
with a no-entry sign), the view palette's and the topology palette's button strips (16 x 15
images, 24 bits) and the status bar's picture. Run from this folder."""
import struct

from bmp24 import bitmap


def cursor(name, extra):
    # Rows top-down of 32 characters: '#' black, '.' white, ' ' transparent.
    rows = [[' '] * 32 for _ in range(32)]
    for y in range(16):
        for x in range(y + 1):
            if x < 11 or y < 11:
                rows[y][x] = '#' if x in (0, y) or y == 15 else '.'
    for x, y, c in extra:
        rows[y][x] = c
    xor = bytearray()
    andm = bytearray()
    for row in reversed(rows):
        xr = bytearray(4)
        ar = bytearray(4)
        for x, c in enumerate(row):
            bit = 0x80 >> (x % 8)
            if c == ' ':
                ar[x // 8] |= bit
            elif c == '.':
                xr[x // 8] |= bit
        xor += xr
        andm += ar
    header = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, len(xor) + len(andm), 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    image = header + palette + bytes(xor) + bytes(andm)
    directory = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', 32, 32, 2, 0, 0, 0, len(image), 22)
    with open(name, 'wb') as f:
        f.write(directory + image)


def square(x0, y0, size):
    points = []
    for i in range(size):
        points += [(x0 + i, y0, '#'), (x0 + i, y0 + size - 1, '#'), (x0, y0 + i, '#'), (x0 + size - 1, y0 + i, '#')]
    return points


def plus(x0, y0):
    return [(x0 + i, y0 + 4, '#') for i in range(9)] + [(x0 + 4, y0 + i, '#') for i in range(9)]


def no_entry(x0, y0):
    points = []
    for i in range(10):
        points += [(x0 + i, y0 + i, '#'), (x0 + 9 - i, y0 + i, '#')]
    return points


def strip(count, colours):
    def colour_of(x, y):
        image, xi = divmod(x, 16)
        if 3 <= xi <= 12 and 3 <= y <= 11:
            return colours[image % len(colours)]
        return (192, 192, 192)
    return colour_of


cursor('drag_1011.cur', [])
cursor('drag_1012.cur', plus(18, 18))
cursor('drag_1013.cur', square(17, 17, 10))
cursor('drag_1014.cur', no_entry(18, 18))
bitmap('palette_303.bmp', 3 * 16, 15, strip(3, [(0, 128, 128), (128, 0, 128), (0, 0, 0)]))
bitmap('palette_304.bmp', 3 * 16, 15, strip(3, [(255, 255, 0), (0, 0, 0), (255, 255, 255)]))
bitmap('status_301.bmp', 24, 16, lambda x, y: (0, 0, 128) if (x + y) % 4 else (255, 255, 255))
