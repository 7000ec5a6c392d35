#!/usr/bin/env python3
"""Writes the welcome dialog's two button pictures (32 x 32, 24 bits): a film strip with a
play sign for the video (377) and a page with a red band for the documentation (393). Run
from this folder."""
from bmp24 import bitmap

GREY = (192, 192, 192)


def video(x, y):
    if not (4 <= y <= 27 and 2 <= x <= 29):
        return GREY
    if (x <= 5 or x >= 26) and y % 4 in (1, 2):
        return (255, 255, 255)
    if x <= 5 or x >= 26:
        return (0, 0, 0)
    # The play sign: a triangle pointing right.
    if 11 <= x <= 21 and abs(y - 15.5) <= (21 - x) / 2 + 0.5:
        return (255, 255, 255)
    return (32, 32, 96)


def document(x, y):
    if not (6 <= x <= 25 and 2 <= y <= 29):
        return GREY
    if x in (6, 25) or y in (2, 29):
        return (0, 0, 0)
    if 18 <= y <= 24:
        return (200, 0, 0)
    if y % 3 == 0 and 9 <= x <= 22 and y < 17:
        return (96, 96, 96)
    return (255, 255, 255)


bitmap('accueil_377.bmp', 32, 32, video)
bitmap('accueil_393.bmp', 32, 32, document)
