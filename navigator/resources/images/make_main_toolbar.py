#!/usr/bin/env python3
"""Writes the navigator window's toolbar strip main_toolbar.bmp: 36 pictures of 18 x 18
(16 colours; the light grey of the background turns into the button face when the strip is
loaded): 0 to 16 the commands' pictures, 17 to 33 the same in grey for disabled buttons,
34 and 35 two forms of the bill-of-materials button. Also writes navigator.ico, the
window's icon (32 x 32 and 16 x 16). Run from navigator/resources/images."""
import struct

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, FACE, GREY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(16)
SIZE = 18
# Every colour's grey form: dark colours become the dark grey, light ones white, the face stays.
GREY_OF = {c: (FACE if c == FACE else WHITE if c in (WHITE, YELLOW, CYAN, LIME) else GREY) for c in range(16)}


def canvas(size=SIZE):
    return [[FACE] * size for _ in range(size)]


def rect(p, left, top, right, bottom, frame, fill=None):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if y in (top, bottom) or x in (left, right):
                p[y][x] = frame
            elif fill is not None:
                p[y][x] = fill


def line(p, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        p[round(y0 + (y1 - y0) * i / steps)][round(x0 + (x1 - x0) * i / steps)] = colour


def page(p, left, top, right, bottom, lines=True):
    rect(p, left, top, right, bottom, BLACK, WHITE)
    if lines:
        for y in range(top + 3, bottom - 1, 2):
            line(p, left + 2, y, right - 2, y, GREY)


def star(p, cx, cy, colour):
    for dy in range(-4, 5):
        width = 4 - abs(dy) if dy < 0 else (2 if dy < 3 else 3 - (dy - 3))
        for dx in range(-max(width, 0), max(width, 0) + 1):
            p[cy + dy][cx + dx] = colour
    line(p, cx - 5, cy - 1, cx + 5, cy - 1, colour)
    line(p, cx - 4, cy, cx + 4, cy, colour)


def new_list():
    p = canvas(); page(p, 4, 2, 13, 15, False); return p


def open_list():
    p = canvas()
    rect(p, 2, 5, 14, 14, OLIVE, YELLOW)
    rect(p, 2, 4, 7, 5, OLIVE, YELLOW)
    line(p, 5, 9, 16, 9, OLIVE)
    return p


def save_list():
    p = canvas()
    rect(p, 2, 2, 15, 15, BLACK, NAVY)
    rect(p, 5, 2, 12, 7, BLACK, WHITE)
    rect(p, 5, 10, 12, 15, BLACK, GREY)
    return p


def print_list():
    p = canvas()
    page(p, 5, 2, 12, 8, False)
    rect(p, 2, 8, 15, 13, BLACK, GREY)
    page(p, 5, 12, 12, 16, False)
    p[10][13] = LIME
    return p


def cut():
    p = canvas()
    line(p, 5, 2, 11, 11, BLACK); line(p, 12, 2, 6, 11, BLACK)
    rect(p, 3, 11, 7, 15, NAVY); rect(p, 10, 11, 14, 15, NAVY)
    return p


def copy():
    p = canvas(); page(p, 2, 2, 10, 12); page(p, 7, 6, 15, 16); return p


def paste():
    p = canvas()
    rect(p, 2, 3, 12, 15, MAROON, OLIVE)
    rect(p, 5, 2, 9, 4, BLACK, GREY)
    page(p, 8, 7, 15, 16)
    return p


def picture_view():
    p = canvas()
    for left in (2, 10):
        for top in (2, 10):
            rect(p, left, top, left + 5, top + 5, NAVY, CYAN)
    return p


def go_up():
    p = canvas()
    for i in range(6):
        line(p, 8 - i, 3 + i, 9 + i, 3 + i, GREEN)
    rect(p, 7, 9, 10, 15, GREEN, GREEN)
    return p


def search():
    p = canvas()
    rect(p, 2, 2, 10, 10, BLACK, CYAN)
    for i in range(5):
        line(p, 10 + i, 10 + i, 11 + i, 10 + i, BLACK)
    return p


def detail():
    p = canvas()
    for y in (3, 7, 11, 15):
        rect(p, 2, y - 1, 4, y + 1, NAVY, NAVY)
        line(p, 6, y, 15, y, BLACK)
    return p


def refine():
    p = canvas(); page(p, 3, 2, 14, 15)
    line(p, 8, 6, 8, 12, RED); line(p, 5, 9, 11, 9, RED)
    return p


def remove_results():
    p = canvas(); page(p, 3, 2, 14, 15)
    line(p, 4, 4, 13, 13, RED); line(p, 13, 4, 4, 13, RED)
    return p


def favourite_with(mark):
    p = canvas(); star(p, 8, 8, YELLOW)
    line(p, 3, 7, 13, 7, OLIVE)
    mark(p)
    return p


def new_favourite():
    return favourite_with(lambda p: (line(p, 14, 11, 14, 17, GREEN), line(p, 11, 14, 17, 14, GREEN)))


def delete_favourite():
    return favourite_with(lambda p: (line(p, 11, 11, 16, 16, RED), line(p, 16, 11, 11, 16, RED)))


def rename_favourite():
    return favourite_with(lambda p: (line(p, 10, 17, 16, 11, BLACK), line(p, 11, 17, 17, 11, BLUE)))


def add_favourite():
    return favourite_with(lambda p: None)


def bill_of_materials(accent):
    p = canvas(); page(p, 2, 1, 12, 16)
    for i in range(4):
        line(p, 10 + i, 12 - i, 17, 12 - i, accent)
    return p


PICTURES = [new_list, open_list, save_list, print_list, cut, copy, paste, picture_view, go_up, search, detail,
            refine, remove_results, new_favourite, delete_favourite, rename_favourite, add_favourite]


def grey(p):
    return [[GREY_OF[c] for c in row] for row in p]


def bits_4(pixels, width, height):
    row_bytes = ((width * 4 + 31) // 32) * 4
    out = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(width):
            row[x // 2] |= pixels[y][x] << 4 if x % 2 == 0 else pixels[y][x]
        out += row
    return out


def colours():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)


def write_strip(name, images):
    width = SIZE * len(images)
    pixels = [[images[x // SIZE][y][x % SIZE] for x in range(width)] for y in range(SIZE)]
    bits = bits_4(pixels, width, SIZE)
    offset = 14 + 40 + 64
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 4, 0, len(bits), 0, 0, 16, 0)
    with open(name, "wb") as out:
        out.write(header + info + colours() + bits)


def icon_image(size):
    """The window's icon: a catalogue (a blue book with its white pages and label) under a
    magnifying glass (a yellow rim round a cyan glass, a black handle), drawn for each size so
    that the 16-pixel caption icon keeps its shapes; the rest is transparent (mask bits)."""
    clear = -1
    p = [[clear] * size for _ in range(size)]
    s = size / 32

    def at(v):
        return int(round(v * s))

    rect(p, at(3), at(2), at(21), at(27), BLACK, WHITE)        # the pages
    rect(p, at(3), at(2), at(19), at(25), BLACK, BLUE)         # the cover
    line(p, at(6), at(2) + 1, at(6), at(25) - 1, NAVY)         # its spine
    rect(p, at(9), at(6), at(16), at(10), BLACK, WHITE)        # its label
    cx, cy, r = at(20), at(18), max(at(7), 4)
    rim = max(at(2), 1)
    for y in range(size):
        for x in range(size):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r - rim:
                p[y][x] = CYAN
            elif d <= r:
                p[y][x] = YELLOW
            elif d <= r + 0.8:
                p[y][x] = BLACK
    p[cy - r // 2][cx - r // 2] = WHITE                        # a glint on the glass
    for w in range(max(at(3), 2)):                             # the handle
        line(p, cx + at(5) + w, cy + at(5), min(cx + at(11) + w, size - 1), min(cy + at(11), size - 1), BLACK)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray(mask_row * size)
    for y in range(size):
        for x in range(size):
            if p[y][x] == clear:
                mask[(size - 1 - y) * mask_row + x // 8] |= 0x80 >> (x % 8)
                p[y][x] = BLACK
    bits = bits_4(p, size, size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(bits) + len(mask), 0, 0, 16, 0)
    return info + colours() + bits + bytes(mask)


def write_icon(name):
    images = [icon_image(32), icon_image(16)]
    offset = 6 + 16 * len(images)
    entries = b""
    for size, data in zip((32, 16), images):
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    with open(name, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images))


if __name__ == "__main__":
    drawn = [make() for make in PICTURES]
    write_strip("main_toolbar.bmp", drawn + [grey(p) for p in drawn] +
                [bill_of_materials(GREEN), bill_of_materials(BLUE)])
    write_icon("navigator.ico")
