#!/usr/bin/env python3
"""Writes the installation's splash picture data/splash.bmp (400 x 240, 24 bits): a grey
field with the yellow AS-i flat cable across it and a black auxiliary cable below. Run from
this folder."""
import sys

sys.path.insert(0, '../../framework/bpres/images')
from bmp24 import bitmap  # noqa: E402

GREY = (212, 208, 200)
YELLOW = (255, 204, 0)
BLACK = (24, 24, 24)
NAVY = (32, 32, 96)


def splash(x, y):
    if x < 3 or y < 3 or x > 396 or y > 236:
        return NAVY
    if 150 <= y <= 171 and not (y in (150, 171) and x % 2):
        return YELLOW
    if 186 <= y <= 199:
        return BLACK
    if 40 <= y <= 110 and 40 <= x <= 360 and (x // 20 + y // 20) % 2 == 0:
        return (224, 224, 232)
    return GREY


bitmap('data/splash.bmp', 400, 240, splash)
