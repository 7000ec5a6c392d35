#!/usr/bin/env python3
"""Writes the references grid's type-code pictures (24 x 14, 24 bits): one per type code,
a coloured plate with a darker frame and a mark of its own. Run from this folder."""
import struct

W, H = 24, 14


def bmp(name, fill, frame, mark):
    rows = []
    for y in range(H):
        row = bytearray()
        for x in range(W):
            c = fill
            if x in (0, W - 1) or y in (0, H - 1):
                c = frame
            elif (x, y) in mark:
                c = frame
            row += bytes((c[2], c[1], c[0]))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        rows.append(bytes(row))
    data = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as f:
        f.write(header + info + data)


def bar(x0, x1, y0, y1):
    return {(x, y) for x in range(x0, x1) for y in range(y0, y1)}


bmp("refs_mag.bmp", (120, 200, 120), (0, 90, 0), bar(5, 19, 6, 8))          # in the store
bmp("refs_acc.bmp", (120, 160, 230), (0, 40, 140), bar(11, 13, 3, 11))      # in the network
bmp("refs_grf.bmp", (240, 200, 90), (140, 90, 0), bar(5, 19, 3, 5) | bar(5, 19, 9, 11))   # placed
bmp("refs_inc.bmp", (230, 230, 230), (120, 120, 120), set())               # no owner
bmp("refs_def.bmp", (230, 120, 120), (140, 0, 0), bar(11, 13, 3, 8) | bar(11, 13, 9, 11))  # other
