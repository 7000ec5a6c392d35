#!/usr/bin/env python3
"""Writes the grid's zone cursors (32 x 32 monochrome, hot spot at the centre) and the
editors' button bitmaps (20 x 20, 16 colours). Run from ui/widgetry/resources/images."""
import struct

# Zone cursors: black shapes with a white outline.
def cursor_pixels(kind):
    black = set()
    c = 16
    def hline(x0, x1, y):
        for x in range(x0, x1 + 1): black.add((x, y))
    def vline(x, y0, y1):
        for y in range(y0, y1 + 1): black.add((x, y))
    if kind == 28001:  # vertical bar, arrows left and right
        vline(c - 1, 6, 25); vline(c, 6, 25)
        hline(5, 26, c)
        for i in range(5):
            vline(5 + i, c - i, c + i); vline(26 - i, c - i, c + i)
    elif kind == 28002:  # horizontal bar, arrows up and down
        hline(6, 25, c - 1); hline(6, 25, c)
        vline(c, 5, 26)
        for i in range(5):
            hline(c - i, c + i, 5 + i); hline(c - i, c + i, 26 - i)
    elif kind == 28003:  # arrow pointing right
        for y in range(c - 2, c + 2): hline(6, 20, y)
        for i in range(8): vline(20 + i, c - 8 + i, c + 7 - i)
    elif kind == 28004:  # arrow pointing down
        for x in range(c - 2, c + 2): vline(x, 6, 20)
        for i in range(8): hline(c - 8 + i, c + 7 - i, 20 + i)
    elif kind == 28005:  # four-way arrow
        hline(5, 26, c); vline(c, 5, 26)
        for i in range(4):
            vline(5 + i, c - i, c + i); vline(26 - i, c - i, c + i)
            hline(c - i, c + i, 5 + i); hline(c - i, c + i, 26 - i)
    elif kind == 28006:  # thick cross
        for d in range(-2, 2):
            hline(6, 25, c + d); vline(c + d, 6, 25)
    white = set()
    for (x, y) in black:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in black and 0 <= p[0] < 32 and 0 <= p[1] < 32: white.add(p)
    return black, white

def write_cursor(kind):
    black, white = cursor_pixels(kind)
    xor_rows, and_rows = [], []
    for y in range(31, -1, -1):
        xr = ar = 0
        for x in range(32):
            bit = 1 << (31 - x)
            if (x, y) in black: pass
            elif (x, y) in white: xr |= bit
            else: ar |= bit
        xor_rows.append(struct.pack('>I', xr)); and_rows.append(struct.pack('>I', ar))
    header = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, 256, 0, 0, 2, 0)
    palette = bytes([0, 0, 0, 0, 255, 255, 255, 0])
    image = header + palette + b''.join(xor_rows) + b''.join(and_rows)
    directory = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', 32, 32, 0, 0, 16, 16, len(image), 22)
    with open('zone_%d.cur' % kind, 'wb') as f: f.write(directory + image)

# Button bitmaps: the standard 16 colours.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
       (0, 255, 255), (255, 255, 255)]
BLACK, DGREEN, DRED, FACE, SHADOW, WHITE = 0, 2, 1, 7, 8, 15

def glyph(kind):
    if kind == 'dialog':
        return {(x + dx, 12 + dy) for x in (5, 9, 13) for dx in (0, 1) for dy in (0, 1)}, BLACK
    if kind == 'valide':
        pts = set()
        for i in range(4): pts |= {(5 + i, 9 + i), (5 + i, 10 + i)}
        for i in range(7): pts |= {(8 + i, 12 - i), (8 + i, 13 - i)}
        return pts, DGREEN
    pts = set()
    for i in range(9): pts |= {(5 + i, 5 + i), (6 + i, 5 + i), (13 - i, 5 + i), (14 - i, 5 + i)}
    return pts, DRED

def button(kind, state):
    px = [[FACE] * 20 for _ in range(20)]
    down = state == 'd'
    light, dark = (SHADOW, WHITE) if down else (WHITE, SHADOW)
    for i in range(20):
        px[0][i] = light; px[i][0] = light
        px[19][i] = BLACK; px[i][19] = BLACK
        px[18][i] = dark if i > 0 else px[18][i]; px[i][18] = dark if i > 0 else px[i][18]
    pts, colour = glyph(kind)
    off = 1 if down else 0
    for (x, y) in pts:
        if state == 'x':
            if 0 <= x + 1 < 19 and 0 <= y + 1 < 19: px[y + 1][x + 1] = WHITE
            px[y][x] = SHADOW
        else:
            px[y + off][x + off] = colour
    if state == 'f':
        for i in range(3, 17):
            if i % 2: px[3][i] = BLACK; px[16][i] = BLACK; px[i][3] = BLACK; px[i][16] = BLACK
    return px

def write_bmp(name, px):
    rows = []
    for y in range(19, -1, -1):
        line = bytearray()
        for x in range(0, 20, 2): line.append((px[y][x] << 4) | px[y][x + 1])
        while len(line) % 4: line.append(0)
        rows.append(bytes(line))
    data = b''.join(rows)
    palette = b''.join(bytes([b, g, r, 0]) for (r, g, b) in VGA)
    info = struct.pack('<IiiHHIIiiII', 40, 20, 20, 1, 4, 0, len(data), 0, 0, 16, 0)
    offset = 14 + len(info) + len(palette)
    head = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    with open(name, 'wb') as f: f.write(head + info + palette + data)

for k in range(28001, 28007): write_cursor(k)
for kind, prefix in (('dialog', 'dialog'), ('valide', 'valide'), ('invalide', 'invalide')):
    for state in 'udfx': write_bmp('%s_%s.bmp' % (prefix, state), button(kind, state))
