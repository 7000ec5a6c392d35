#!/usr/bin/env python3
"""Writes the node grids' and the product-code tree's small pictures (15 x 15, 16 colours,
white is transparent): grid_104.bmp (a model), grid_131.bmp (a data sheet), grid_177.bmp (a
new node) and grid_194.bmp (a new family). Run from navigator/resources/images."""
import struct

# The 16 colours of the standard palette, in their usual order.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
WHITE, BLACK, RED, YELLOW, BLUE, GREY, NAVY = 15, 0, 9, 11, 12, 8, 4
SIZE = 15


def write(name, pixels):
    row_bytes = ((SIZE * 4 + 31) // 32) * 4
    bits = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        row = bytearray(row_bytes)
        for x in range(SIZE):
            value = pixels[y][x]
            row[x // 2] |= value << 4 if x % 2 == 0 else value
        bits += row
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(bits), 0, 0, 16, 0)
    with open(name, "wb") as out:
        out.write(header + info + colours + bits)


def canvas():
    return [[WHITE] * SIZE for _ in range(SIZE)]


def box(pixels, left, top, right, bottom, frame, fill=None):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            edge = y in (top, bottom) or x in (left, right)
            if edge:
                pixels[y][x] = frame
            elif fill is not None:
                pixels[y][x] = fill


def model():
    p = canvas()
    box(p, 2, 2, 12, 12, NAVY, BLUE)
    box(p, 5, 5, 9, 9, WHITE, YELLOW)
    return p


def data_sheet():
    p = canvas()
    box(p, 3, 1, 11, 13, BLACK, WHITE)
    for y in (4, 6, 8, 10):
        for x in range(5, 10):
            p[y][x] = GREY
    p[2][9] = p[2][10] = RED
    return p


def new_node():
    p = canvas()
    box(p, 1, 1, 13, 13, RED, YELLOW)
    for y in range(4, 11):  # an "N"
        p[y][4] = RED
        p[y][10] = RED
        p[y][4 + (y - 4)] = RED
    return p


def new_family():
    p = canvas()
    box(p, 1, 4, 13, 12, BLACK, YELLOW)
    box(p, 1, 2, 6, 4, BLACK, YELLOW)
    box(p, 9, 6, 12, 9, RED, RED)
    return p


if __name__ == "__main__":
    write("grid_104.bmp", model())
    write("grid_131.bmp", data_sheet())
    write("grid_177.bmp", new_node())
    write("grid_194.bmp", new_family())
