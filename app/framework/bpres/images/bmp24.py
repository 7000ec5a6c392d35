"""One 24-bit bottom-up Windows bitmap file, shared by the picture scripts of this folder."""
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
