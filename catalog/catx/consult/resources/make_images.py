# Writes the pictures of the consultation lists and the paging buttons of the part-number
# dialog into images/: 16-colour bitmaps, light grey (192, 192, 192) the transparent colour.
# Run from catalog/catx/consult/resources.
import struct

VGA = [(0,0,0),(128,0,0),(0,128,0),(128,128,0),(0,0,128),(128,0,128),(0,128,128),(192,192,192),
       (128,128,128),(255,0,0),(0,255,0),(255,255,0),(0,0,255),(255,0,255),(0,255,255),(255,255,255)]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, GREY, DARK, RED, LIME, YELLOW, BLUE, PINK, CYAN, WHITE = range(16)

def bmp4(path, width, height, pixel):
    stride = (width * 4 + 31) // 32 * 4
    data = b''
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(0, width, 2):
            row.append((pixel(x, y) << 4) | (pixel(x + 1, y) if x + 1 < width else 0))
        data += bytes(row) + b'\0' * (stride - len(row))
    table = b''.join(bytes((b, g, r, 0)) for (r, g, b) in VGA)
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    offset = 14 + 40 + len(table)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + header + table + data)

W, H = 16, 15

def closed_book(cover):
    def pixel(x, y):
        if 3 <= x <= 12 and 1 <= y <= 13:
            if x == 3 or y == 1 or y == 13 or x == 12: return BLACK
            if x == 4: return DARK
            if 10 <= x <= 11 and y >= 11: return WHITE
            return cover
        return GREY
    return pixel

def open_book(cover):
    def pixel(x, y):
        if 1 <= x <= 14 and 3 <= y <= 12:
            if y == 12 or x in (1, 14): return cover
            if x in (7, 8): return BLACK
            if y == 3: return BLACK
            if y in (5, 7, 9) and x not in (2, 13): return DARK
            return WHITE
        return GREY
    return pixel

def page(body, lines):
    def pixel(x, y):
        if 3 <= x <= 12 and 1 <= y <= 13:
            if x in (3, 12) or y in (1, 13): return BLACK
            if lines is not None and y in (4, 6, 8, 10) and 5 <= x <= 10: return lines
            return body
        return GREY
    return pixel

def shelf(x, y):
    colours = [RED, BLUE, OLIVE, GREEN, PURPLE, TEAL]
    if y == 13 or y == 14: return DARK if 0 <= x <= 15 else GREY
    if 2 <= y <= 12 and 1 <= x <= 14:
        book = (x - 1) // 2
        if (x - 1) % 2 == 1 and y < 4 + (book % 3): return GREY
        return colours[book % len(colours)] if (x - 1) % 2 == 0 or y >= 4 else GREY
    return GREY

def folder(open_):
    def pixel(x, y):
        if 1 <= x <= 6 and y == 3: return OLIVE
        if 1 <= x <= 14 and 4 <= y <= 12:
            if open_ and y >= 7 and x >= 2 + (12 - y) // 3: return YELLOW
            if x in (1, 14) or y in (4, 12): return OLIVE
            return YELLOW if not open_ else WHITE
        return GREY
    return pixel

def model(x, y):
    # A small module: a grey box with a yellow label and two connectors.
    if 2 <= x <= 13 and 2 <= y <= 12:
        if x in (2, 13) or y in (2, 12): return BLACK
        if 4 <= x <= 11 and 4 <= y <= 6: return YELLOW
        if y == 9 and x in (5, 10): return BLUE
        return WHITE
    return GREY

def mark(x, y):
    # The current-row mark of the grid: a small right-pointing arrow, drawn by XOR.
    if 0 <= y <= 8 and 0 <= x <= 4 and abs(y - 4) <= 4 - x: return WHITE
    return BLACK

images = {
    '400': shelf, '401': closed_book(OLIVE), '403': open_book(OLIVE), '132': closed_book(RED),
    '133': open_book(RED), '134': page(RED, None), '135': page(WHITE, YELLOW), '136': model,
    '304': folder(True), '305': folder(False), '306': page(WHITE, BLUE),
}
for name, pixel in images.items():
    bmp4('images/bitmap_%s.bmp' % name, W, H, pixel)
bmp4('images/bitmap_137.bmp', 5, 9, mark)

# Paging buttons: a frame, a triangle per direction and a bar at the ends.
S = 20
def button(kind, state):
    def pixel(x, y):
        pressed = state == 'D'
        if x == 0 or y == 0: return WHITE if not pressed else DARK
        if x == S - 1 or y == S - 1: return BLACK
        if x == S - 2 or y == S - 2: return DARK if not pressed else GREY
        if state == 'F' and (x == 2 or y == 2 or x == S - 3 or y == S - 3): return BLACK
        ink = DARK if state == 'X' else BLACK
        o = 1 if pressed else 0
        cx, cy = x - o, y - o
        up = kind in ('BEGIN', 'PREV')
        # Triangle pointing up (BEGIN, PREV) or down (NEXT, END), centred.
        top, bottom = 8, 13
        if top <= cy <= bottom:
            half = (cy - top) if up else (bottom - cy)
            if abs(cx - 9.5) <= half + 0.5: return ink
        if kind == 'BEGIN' and cy == 6 and 5 <= cx <= 14: return ink
        if kind == 'END' and cy == 15 and 5 <= cx <= 14: return ink
        return GREY
    return pixel

for kind in ('BEGIN', 'PREV', 'NEXT', 'END'):
    for state in 'UDFX':
        bmp4('images/%s%s.bmp' % (kind.lower(), state.lower()), S, S, button(kind, state))
