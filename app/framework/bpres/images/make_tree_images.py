#!/usr/bin/env python3
"""Writes the network tree's fixed pictures: 32 x 32, 16 colours, white as the see-through
colour (the tree's image list masks it). One picture a kind of product: the network (the
root), a master, a slave, an A/B slave, a power supply, a repeater, an extension cable, a
tap (passive distributor), a non-AS-i product, a module, an addressing console, and the
empty picture. Letters are the colours of bmp24.PALETTE16. Run from this folder."""
from bmp24 import bitmap16

SIZE = 32


class Canvas:
    """A square of palette letters, white at first; coordinates from the top left."""

    def __init__(self):
        self.rows = [['w'] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.rows[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        """The rectangle from (x0, y0) to (x1, y1), both included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def box(self, x0, y0, x1, y1, inside, edge='k'):
        self.fill(x0, y0, x1, y1, edge)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)

    def raised(self, x0, y0, x1, y1, inside, light='w', dark='g'):
        """A box with a black outline and a lit top-left edge inside it."""
        self.box(x0, y0, x1, y1, inside)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y0 + 1, light)
        self.fill(x0 + 1, y0 + 1, x0 + 1, y1 - 1, light)
        self.fill(x0 + 2, y1 - 1, x1 - 1, y1 - 1, dark)
        self.fill(x1 - 1, y0 + 2, x1 - 1, y1 - 1, dark)

    def text(self, x, y, letters, c):
        """Letters of a 3 x 5 pixel font."""
        for letter in letters:
            for row, bits in enumerate(FONT[letter]):
                for col in range(3):
                    if bits[col] == '#':
                        self.dot(x + col, y + row, c)
            x += 4

    def write(self, name):
        bitmap16(name, [''.join(row) for row in self.rows])


FONT = {
    'A': ['.#.', '#.#', '###', '#.#', '#.#'],
    'B': ['##.', '#.#', '##.', '#.#', '##.'],
    'M': ['#.#', '###', '###', '#.#', '#.#'],
    'S': ['.##', '#..', '.#.', '..#', '##.'],
    '/': ['..#', '..#', '.#.', '#..', '#..'],
    '+': ['...', '.#.', '###', '.#.', '...'],
    '-': ['...', '...', '###', '...', '...'],
}


def flat_cable(c, x0, y0, x1):
    """The yellow flat cable seen from the side: a band with its black outline."""
    c.fill(x0, y0, x1, y0 + 4, 'k')
    c.fill(x0, y0 + 1, x1, y0 + 3, 'y')
    c.fill(x0, y0 + 2, x1, y0 + 2, 'o')


def leds(c, x, y, colours):
    for i, colour in enumerate(colours):
        c.fill(x + 3 * i, y, x + 3 * i + 1, y + 1, colour)


def network():
    # The master on top, the flat cable below it with three slaves on it.
    c = Canvas()
    c.raised(9, 1, 22, 10, 'B', light='C', dark='b')
    c.text(12, 3, 'M', 'w')
    c.text(16, 3, 'S', 'w')
    c.fill(15, 11, 16, 15, 'k')
    flat_cable(c, 1, 16, 30)
    for x in (2, 12, 22):
        c.fill(x + 3, 21, x + 4, 23, 'k')
        c.raised(x, 24, x + 7, 30, 'y', dark='o')
        c.fill(x + 2, 26, x + 3, 27, 'L')
    return c


def master():
    # A controller card: a grey housing, its display and its two AS-i terminals.
    c = Canvas()
    c.raised(4, 2, 27, 29, '.')
    c.box(7, 5, 24, 12, 'b')
    c.text(9, 6, 'M', 'L')
    c.text(13, 6, 'S', 'L')
    c.text(17, 6, '+', 'L')
    leds(c, 8, 15, ['L', 'L', 'R', 'y'])
    c.fill(7, 19, 24, 19, 'g')
    c.box(8, 22, 14, 27, 'y')
    c.box(17, 22, 23, 27, 'k', edge='k')
    c.fill(10, 24, 12, 25, 'k')
    c.fill(19, 24, 21, 25, 'g')
    return c


def slave_body(c):
    # A yellow module on its flat cable base with two round sockets and its lamps.
    c.raised(5, 1, 26, 24, 'y', dark='o')
    leds(c, 8, 4, ['L', 'R'])
    for x in (8, 18):
        c.fill(x + 1, 14, x + 5, 20, 'k')
        c.fill(x, 15, x + 6, 19, 'k')
        c.fill(x + 2, 15, x + 4, 19, 'g')
        c.fill(x + 1, 16, x + 5, 18, 'g')
        c.dot(x + 3, 17, 'k')
    flat_cable(c, 1, 26, 30)


def slave():
    c = Canvas()
    slave_body(c)
    c.text(16, 4, 'S', 'k')
    return c


def ab_slave():
    c = Canvas()
    slave_body(c)
    c.text(14, 4, 'A', 'b')
    c.text(18, 4, '/', 'k')
    c.text(22, 4, 'B', 'b')
    return c


def supply():
    # A grey power supply block with the lightning of its output.
    c = Canvas()
    c.raised(4, 1, 27, 30, '.')
    c.box(7, 4, 24, 24, 'w')
    bolt = [(17, 6), (16, 7), (15, 8), (14, 9), (13, 10), (12, 11), (11, 12), (12, 13), (13, 13),
            (14, 13), (15, 13), (16, 13), (17, 13), (16, 14), (15, 15), (14, 16), (13, 17), (12, 18),
            (11, 19), (10, 20)]
    for x, y in bolt:
        c.fill(x, y, x + 2, y, 'R')
    c.fill(11, 12, 19, 13, 'R')
    leds(c, 8, 26, ['L'])
    c.text(18, 26, '+', 'k')
    c.text(22, 26, '-', 'k')
    return c


def repeater():
    # A module joining two cable segments: arrows both ways between two cable ends.
    c = Canvas()
    c.raised(6, 3, 25, 20, 'y', dark='o')
    for i in range(4):
        c.fill(9 + i, 10 - i, 9 + i, 11 + i, 'k')
        c.fill(22 - i, 10 - i, 22 - i, 11 + i, 'k')
    c.fill(12, 10, 19, 11, 'k')
    leds(c, 9, 16, ['L', 'L'])
    flat_cable(c, 0, 24, 13)
    flat_cable(c, 18, 24, 31)
    c.fill(15, 21, 16, 23, 'k')
    return c


def cable():
    # A coil of yellow flat cable with its free end.
    c = Canvas()
    for r, colour in ((13, 'k'), (12, 'y'), (10, 'o'), (9, 'y'), (7, 'k'), (6, 'w')):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - 14) ** 2 + (y - 13) ** 2 <= r * r:
                    c.dot(x, y, colour)
    c.fill(14, 24, 31, 28, 'k')
    c.fill(14, 25, 31, 27, 'y')
    c.fill(14, 26, 31, 26, 'o')
    return c


def tap():
    # A passive distributor: a T of cable housing with the branch's socket below.
    c = Canvas()
    c.raised(2, 6, 29, 15, 'k', light='g', dark='k')
    flat_cable(c, 0, 8, 31)
    c.raised(11, 15, 20, 25, 'k', light='g', dark='k')
    c.fill(13, 26, 18, 30, 'k')
    c.fill(14, 27, 17, 29, 'g')
    c.dot(15, 28, 'k')
    return c


def non_asi():
    # Another product: a grey box with a plain socket, no AS-i cable.
    c = Canvas()
    c.raised(4, 4, 27, 27, '.')
    c.box(8, 8, 23, 15, 'w')
    c.fill(10, 10, 21, 10, 'g')
    c.fill(10, 13, 18, 13, 'g')
    leds(c, 8, 20, ['R'])
    c.box(18, 19, 23, 24, 'g')
    return c


def module():
    # A module card: green board with its chips and its contacts.
    c = Canvas()
    c.box(3, 5, 28, 24, 'G')
    c.box(7, 8, 14, 15, 'k')
    c.box(17, 8, 24, 12, 'k')
    for x in range(5, 27, 3):
        c.fill(x, 25, x + 1, 28, 'o')
    c.fill(17, 16, 24, 16, 'y')
    c.fill(17, 19, 24, 19, 'y')
    return c


def console():
    # The addressing console: a handheld with its display, keys and its cable plug.
    c = Canvas()
    c.raised(7, 1, 24, 30, 'y', dark='o')
    c.box(10, 4, 21, 11, 'c')
    c.text(11, 5, 'A', 'w')
    c.text(15, 5, '+', 'w')
    for row in range(3):
        for col in range(3):
            x, y = 10 + col * 4, 15 + row * 4
            c.box(x, y, x + 2, y + 2, 'g' if (row, col) != (2, 2) else 'R')
    c.fill(15, 27, 16, 31, 'k')
    return c


def empty():
    return Canvas()


PICTURES = {
    'tree_119.bmp': empty, 'tree_121.bmp': cable, 'tree_122.bmp': tap, 'tree_124.bmp': network,
    'tree_134.bmp': non_asi, 'tree_135.bmp': slave, 'tree_352.bmp': module,
    'tree_master.bmp': master, 'tree_supply.bmp': supply, 'tree_repeater.bmp': repeater,
    'tree_ab_slave.bmp': ab_slave, 'tree_console.bmp': console,
}

for name, draw in PICTURES.items():
    draw().write(name)
