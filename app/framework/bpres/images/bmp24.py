"""Windows bitmap files (24-bit, and 16-colour over the VGA palette), shared by the picture scripts of this folder."""
import struct


def bitmap(name, width, height, colour_of):
    """Writes `name`: `colour_of(x, y)` gives the (r, g, b) of each pixel, y downward."""
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = colour_of(x, y)
            row += bytes([b, g, r])
        row += bytes(stride - len(row))
        pixels += row
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(name, 'wb') as f:
        f.write(header + info + pixels)


# The 16 colours of the standard VGA palette, in its order, each with the letter the
# picture scripts draw it with.
PALETTE16 = [
    ('k', (0, 0, 0)), ('r', (128, 0, 0)), ('G', (0, 128, 0)), ('o', (128, 128, 0)),
    ('b', (0, 0, 128)), ('m', (128, 0, 128)), ('c', (0, 128, 128)), ('.', (192, 192, 192)),
    ('g', (128, 128, 128)), ('R', (255, 0, 0)), ('L', (0, 255, 0)), ('y', (255, 255, 0)),
    ('B', (0, 0, 255)), ('M', (255, 0, 255)), ('C', (0, 255, 255)), ('w', (255, 255, 255)),
]


def bitmap16(name, rows):
    """Writes `name` as a 16-colour (4 bits a pixel) bottom-up bitmap: `rows` are strings of
    equal length, top row first, one palette letter a pixel."""
    index = {letter: i for i, (letter, _) in enumerate(PALETTE16)}
    width, height = len(rows[0]), len(rows)
    assert all(len(row) == width for row in rows), name + ': rows of different lengths'
    stride = ((width + 1) // 2 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        packed = bytearray(stride)
        for x, letter in enumerate(row):
            packed[x // 2] |= index[letter] << (0 if x % 2 else 4)
        pixels += packed
    palette = b''.join(bytes([b, g, r, 0]) for _, (r, g, b) in PALETTE16)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    offset = 14 + len(info) + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    with open(name, 'wb') as f:
        f.write(header + info + palette + pixels)
