#!/usr/bin/env python3
"""Writes the document list's and the drawing viewer's pictures (16 colours, white or light
grey transparent): the list's 15 x 15 images doc_<id>.bmp (117 drawings, 7 closed folder,
6 open folder, 124 picture, 520 to 522 special entries, 109 a labelled data sheet, 125 the
nomenclature's check mark) and the viewer's toolbar strip viewer_tools.bmp (eight 18 x 18
images: zoom in, zoom out, check, uncheck, copy, save as, print, close). Run from
navigator/resources/images."""
import struct

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREEN, NAVY, SILVER, GREY, RED, YELLOW, BLUE, TEAL, WHITE = 0, 2, 4, 7, 8, 9, 11, 12, 6, 15


def write(name, pixels):
    height, width = len(pixels), len(pixels[0])
    row_bytes = ((width * 4 + 31) // 32) * 4
    bits = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(width):
            row[x // 2] |= pixels[y][x] << 4 if x % 2 == 0 else pixels[y][x]
        bits += row
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(bits), 0, 0, 16, 0)
    with open(name, "wb") as out:
        out.write(header + info + colours + bits)


def canvas(width, height, back):
    return [[back] * width for _ in range(height)]


def box(p, x0, y0, x1, y1, colour, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge:
                p[y][x] = colour
            elif fill is not None:
                p[y][x] = fill


def folder(back, open_):
    p = canvas(15, 15, back)
    box(p, 1, 2, 6, 4, BLACK, YELLOW)
    box(p, 1, 4, 13, 12, BLACK, YELLOW)
    if open_:
        for x in range(3, 15):
            p[7][x] = BLACK
    return p


def sheet(mark, colour):
    p = canvas(15, 15, WHITE)
    box(p, 2, 0, 12, 14, BLACK, SILVER)
    for y, x0, x1 in mark:
        for x in range(x0, x1 + 1):
            p[y][x] = colour
    return p


def lines(rows):
    return [(y, 4, 10) for y in rows]


def check(width, height, back):
    p = canvas(width, height, back)
    for i in range(4):
        p[height // 2 + i - 1][width // 2 - 4 + i] = GREEN
        p[height // 2 + i][width // 2 - 4 + i] = GREEN
    for i in range(6):
        p[height // 2 + 2 - i][width // 2 + i] = GREEN
        p[height // 2 + 3 - i][width // 2 + i] = GREEN
    return p


write("doc_117.bmp", sheet([(4, 4, 10), (4, 4, 4), (10, 4, 10), (7, 7, 7), (4, 10, 10)] + [(y, 4, 4) for y in range(4, 11)]
                           + [(y, 10, 10) for y in range(4, 11)], BLUE))
write("doc_7.bmp", folder(SILVER, False))
write("doc_6.bmp", folder(SILVER, True))
write("doc_124.bmp", sheet([(y, 4, 10) for y in range(4, 11)], TEAL))
write("doc_520.bmp", sheet(lines([3, 6, 9]), RED))
write("doc_521.bmp", sheet(lines([4, 8]), GREEN))
write("doc_522.bmp", sheet(lines([5, 10]), NAVY))
write("doc_109.bmp", sheet(lines([3, 5, 7, 9, 11]), GREY))
write("doc_125.bmp", check(15, 15, WHITE))

strip = canvas(8 * 18, 18, SILVER)


def put(index, pixels):
    for y, row in enumerate(pixels):
        for x, value in enumerate(row):
            strip[y][index * 18 + x] = value


def glass(plus):
    p = canvas(18, 18, SILVER)
    box(p, 2, 2, 10, 10, BLACK, WHITE)
    for i in range(5):
        p[11 + i][11 + i] = BLACK
        p[11 + i][12 + i] = BLACK
    for x in range(4, 9):
        p[6][x] = BLACK
    if plus:
        for y in range(4, 9):
            p[y][6] = BLACK
    return p


def uncheck():
    p = canvas(18, 18, SILVER)
    for i in range(10):
        p[4 + i][4 + i] = RED
        p[4 + i][13 - i] = RED
    return p


def pages():
    p = canvas(18, 18, SILVER)
    box(p, 2, 2, 10, 12, BLACK, WHITE)
    box(p, 7, 5, 15, 15, BLACK, WHITE)
    return p


def disk():
    p = canvas(18, 18, SILVER)
    box(p, 2, 2, 15, 15, BLACK, NAVY)
    box(p, 5, 3, 12, 7, BLACK, WHITE)
    return p


def printer():
    p = canvas(18, 18, SILVER)
    box(p, 5, 2, 12, 7, BLACK, WHITE)
    box(p, 2, 7, 15, 13, BLACK, GREY)
    return p


def door():
    p = canvas(18, 18, SILVER)
    box(p, 4, 2, 13, 15, BLACK, TEAL)
    p[9][11] = YELLOW
    return p


for i, image in enumerate([glass(True), glass(False), check(18, 18, SILVER), uncheck(), pages(), disk(), printer(), door()]):
    put(i, image)
write("viewer_tools.bmp", strip)
