import struct, sys
def bmp(path, width, height, bits, palette, pixel):
    """pixel(x, y_from_top) -> palette index (bits<=8) or (r,g,b) for 24"""
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        if bits == 24:
            for x in range(width):
                r, g, b = pixel(x, y); row += bytes((b, g, r))
        elif bits == 8:
            row += bytes(pixel(x, y) for x in range(width))
        elif bits == 4:
            for x in range(0, width, 2):
                hi = pixel(x, y); lo = pixel(x + 1, y) if x + 1 < width else 0
                row.append((hi << 4) | lo)
        row += b'\0' * (stride - len(row))
        rows.append(bytes(row))
    table = b''.join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    data = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(data), 2835, 2835, len(palette) if bits <= 8 else 0, 0)
    offset = 14 + 40 + len(table)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + header + table + data)

vga = [(0,0,0),(128,0,0),(0,128,0),(128,128,0),(0,0,128),(128,0,128),(0,128,128),(192,192,192),
       (128,128,128),(255,0,0),(0,255,0),(255,255,0),(0,0,255),(255,0,255),(0,255,255),(255,255,255)]
which = sys.argv[1]
if which == 'library':
    # A base line: a dark-blue band under a light rule, fading dots towards the right.
    def base(x, y):
        if y < 2: return 15
        if y < 4: return 8
        if y < 16: return 4 if (x // 4 + y) % 7 else 12
        return 7
    bmp('resources/images/base_line.bmp', 440, 20, 4, vga, base)
    bmp('resources/images/separator.bmp', 352, 2, 4, vga, lambda x, y: 8 if y == 0 else 15)
else:
    grey = [(i, i, i) for i in range(256)]
    # Splash images 420 x 60: dark, light; the probe pixel (414, 6th row from the top).
    bmp('tests/data/splash_dark.bmp', 420, 60, 8, grey, lambda x, y: 235 if (x, y) != (414, 5) else 20)
    bmp('tests/data/splash_light.bmp', 420, 60, 8, grey, lambda x, y: 20 if (x, y) != (414, 5) else 235)
    bmp('tests/data/splash_true.bmp', 40, 30, 24, [], lambda x, y: (200, 10, 10))
    # A status-bar picture in the four button colours, 40 x 12.
    bmp('tests/data/status_picture.bmp', 40, 12, 4, vga, lambda x, y: [0, 8, 7, 15][x // 10])
    # A button image: a black square in light grey, 16 x 15.
    bmp('tests/data/button_square.bmp', 16, 15, 4, vga, lambda x, y: 0 if 4 <= x < 12 and 4 <= y < 11 else 7)
    # The background picture: the parity of its column and row in four colours.
    bmp('tests/data/background.bmp', 31, 21, 4, vga, lambda x, y: [[9, 12], [10, 14]][y % 2][x % 2])

if which == 'tests':
    # An icon of 32 x 32, 32 bits: a red disc on a transparent ground.
    w = h = 32
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 < 14 ** 2
            pixels += bytes((0, 0, 200, 255)) if inside else bytes((0, 0, 0, 0))
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = 0
        for x in range(w):
            inside = (x - 15.5) ** 2 + (y - 15.5) ** 2 < 14 ** 2
            row = (row << 1) | (0 if inside else 1)
        mask += row.to_bytes(4, 'big')
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    with open('tests/data/program.ico', 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', w, h, 0, 0, 1, 32, len(image), 22) + image)
