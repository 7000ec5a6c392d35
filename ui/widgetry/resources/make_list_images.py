# Writes the check boxes (bitmaps 98 and 99) and the drag cursors of the lists into
# resources/images. Run from ui/widgetry.
import struct

VGA = [(0,0,0),(128,0,0),(0,128,0),(128,128,0),(0,0,128),(128,0,128),(0,128,128),(192,192,192),
       (128,128,128),(255,0,0),(0,255,0),(255,255,0),(0,0,255),(255,0,255),(0,255,255),(255,255,255)]

def bmp4(path, size, pixel):
    stride = (size * 4 + 31) // 32 * 4
    data = b''
    for y in range(size - 1, -1, -1):
        row = bytearray()
        for x in range(0, size, 2):
            row.append((pixel(x, y) << 4) | pixel(x + 1, y))
        data += bytes(row) + b'\0' * (stride - len(row))
    table = b''.join(bytes((b, g, r, 0)) for (r, g, b) in VGA)
    header = struct.pack('<IiiHHIIiiII', 40, size, size, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    offset = 14 + 40 + len(table)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + header + table + data)

def box(x, y, cross):
    # A sunken 13 x 13 box at (1, 1) on light grey, framed in grey and dark grey only:
    # dark grey on the outer top and left edges, white on the outer bottom and right ones,
    # a grey inner ring, white inside. Black is the cross's alone.
    if not (1 <= x <= 13 and 1 <= y <= 13): return 7
    if x == 1 or y == 1: return 8
    if x == 13 or y == 13: return 15
    if x in (2, 12) or y in (2, 12): return 7
    if cross and 4 <= x <= 10 and (x - y in (0, 1) or x + y in (14, 15)): return 0
    return 15

# Cursors: 32 x 32, monochrome. Each picture is a set of black outline pixels and white
# fill pixels; everything else is transparent.
def arrow():
    inside = set()
    for y in range(0, 12):
        for x in range(0, min(y, 7) + 1): inside.add((x, y))
    for y in range(9, 18):           # the tail, down and to the right
        for x in range(3 + (y - 9) // 2, 6 + (y - 9) // 2): inside.add((x, y))
    return inside

def plus(cx, cy):
    inside = set()
    for d in range(-4, 5):
        for w in (-1, 0, 1): inside.add((cx + d, cy + w)); inside.add((cx + w, cy + d))
    return inside

def rect(l, t, r, b):
    return {(x, y) for x in range(l, r + 1) for y in range(t, b + 1)}

def ring():
    inside = set()
    for y in range(32):
        for x in range(32):
            d = ((x - 15.5) ** 2 + (y - 15.5) ** 2) ** 0.5
            on_bar = abs((x - 15.5) - (y - 15.5)) < 2.2 and d < 12
            if 8.5 <= d <= 12.5 or on_bar: inside.add((x, y))
    return inside

def shapes(*parts):
    # Each part drawn over the previous ones, its edge in black and its inside in white.
    black, white = set(), set()
    for part in parts:
        for (x, y) in part:
            edge = any((x + dx, y + dy) not in part for dx, dy in ((1,0),(-1,0),(0,1),(0,-1)))
            (black if edge else white).add((x, y)); (white if edge else black).discard((x, y))
    return black, white

def cursor(path, hot, black, white):
    xor_rows, and_rows = [], []
    for y in range(31, -1, -1):
        xr = ar = 0
        for x in range(32):
            bit = 1 << (31 - x)
            if (x, y) in white: xr |= bit
            elif (x, y) not in black: ar |= bit
        xor_rows.append(struct.pack('>I', xr)); and_rows.append(struct.pack('>I', ar))
    header = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, 256, 0, 0, 2, 0)
    image = header + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + b''.join(xor_rows) + b''.join(and_rows)
    directory = struct.pack('<HHH', 0, 2, 1) + struct.pack('<BBBBHHII', 32, 32, 2, 0, hot[0], hot[1], len(image), 22)
    with open(path, 'wb') as f: f.write(directory + image)

bmp4('resources/images/check_off.bmp', 16, lambda x, y: box(x, y, False))
bmp4('resources/images/check_on.bmp', 16, lambda x, y: box(x, y, True))
stack = [rect(14, 20, 24, 27), rect(17, 17, 27, 24), rect(20, 14, 30, 21)]
cursor('resources/images/hier_copy.cur', (0, 0), *shapes(arrow(), rect(14, 16, 26, 28), plus(20, 22)))
cursor('resources/images/hier_move.cur', (0, 0), *shapes(arrow(), rect(14, 18, 26, 28)))
cursor('resources/images/hier_not.cur', (15, 15), *shapes(ring()))
cursor('resources/images/copy_drag.cur', (0, 0), *shapes(arrow(), rect(14, 16, 26, 28), plus(20, 22)))
cursor('resources/images/no_drop.cur', (15, 15), *shapes(ring()))
cursor('resources/images/multi_drag.cur', (0, 0), *shapes(*stack, arrow()))
cursor('resources/images/multi_copy.cur', (0, 0), *shapes(*stack, arrow(), plus(24, 26)))
