#!/usr/bin/env python3
"""Writes the pictures of the decor's attribute dialogs: the line styles ("BMPTRAIT*",
48 x 12), the fill patterns ("BMPMOTIF*", 24 x 24) and the arrow kinds ("BMPFLECHE*",
48 x 12), 24-bit pictures in black on white. Run from this folder."""
import struct


def write_bmp(name, width, height, black):
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            row += b'\x00\x00\x00' if black(x, y) else b'\xff\xff\xff'
        pixels += row + bytes(stride - len(row))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    file_header = struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(pixels), 0, 0, 14 + len(header))
    with open(name, 'wb') as f:
        f.write(file_header + header + pixels)


def line(name, thickness, dashes):
    # dashes: a pattern of on/off lengths repeated along the line, empty for a solid line.
    def black(x, y):
        if abs(y - 6) * 2 >= thickness + (thickness % 2 == 0):
            return False
        if not dashes:
            return 2 <= x < 46
        period = sum(dashes)
        at = (x - 2) % period
        for i, length in enumerate(dashes):
            if at < length:
                return i % 2 == 0 and 2 <= x < 46
            at -= length
        return False
    write_bmp(name, 48, 12, black)


def pattern(name, rule):
    write_bmp(name, 24, 24, lambda x, y: x in (0, 23) or y in (0, 23) or rule(x, y))


def arrow(name, at_end, at_start, filled):
    def head(x, y, tip, direction):
        dx = (tip - x) * direction
        if not 0 <= dx <= 5:
            return False
        spread = dx
        return (abs(y - 6) <= spread) if filled else abs(y - 6) == spread
    def black(x, y):
        if y == 6 and 3 <= x <= 44:
            return True
        return (at_end and head(x, y, 44, -1)) or (at_start and head(x, y, 3, 1))
    write_bmp(name, 48, 12, black)


line('trait_fin.bmp', 1, [])
line('trait_moyen.bmp', 2, [])
line('trait_epais.bmp', 3, [])
line('trait_pointilles.bmp', 1, [1, 2])
line('trait_tirets.bmp', 1, [6, 3])
line('trait_axes.bmp', 1, [10, 2, 2, 2])
line('trait_dblaxes.bmp', 1, [10, 2, 2, 2, 2, 2])
pattern('motif_vide.bmp', lambda x, y: False)
pattern('motif_plein.bmp', lambda x, y: True)
pattern('motif_diag45.bmp', lambda x, y: (x + y) % 4 == 0)
pattern('motif_diag135.bmp', lambda x, y: (x - y) % 4 == 0)
pattern('motif_croises.bmp', lambda x, y: (x + y) % 4 == 0 or (x - y) % 4 == 0)
pattern('motif_horizontal.bmp', lambda x, y: y % 4 == 0)
pattern('motif_vertical.bmp', lambda x, y: x % 4 == 0)
pattern('motif_carreaux.bmp', lambda x, y: x % 4 == 0 or y % 4 == 0)
arrow('fleche_nulle.bmp', False, False, False)
arrow('fleche_d.bmp', True, False, False)
arrow('fleche_g.bmp', False, True, False)
arrow('fleche_dbl.bmp', True, True, False)
arrow('fleche_dpleine.bmp', True, False, True)
arrow('fleche_gpleine.bmp', False, True, True)
arrow('fleche_dblpleine.bmp', True, True, True)
