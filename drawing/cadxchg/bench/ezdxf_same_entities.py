#!/usr/bin/python3
"""Writes with ezdxf the 10,000 mixed entities that cadxchg_bench writes (see
bench/mixed_entities.h), as an R12 file, and prints the best time of several runs."""
import os
import sys
import tempfile
import time

import ezdxf

COUNT = 10000


def write(path):
    doc = ezdxf.new("R12")
    doc.layers.add("CALQUE1")
    doc.linetypes.add("CACHE", pattern=[0.375, 0.25, -0.125])
    block = doc.blocks.new("MOTEUR_G")
    block.add_line((-5, -5), (5, 5), dxfattribs={"layer": "CALQUE1", "color": 7})
    block.add_circle((0, 0), 5, dxfattribs={"layer": "CALQUE1", "color": 7})
    msp = doc.modelspace()
    layer = {"layer": "CALQUE1"}
    for i in range(COUNT):
        x = (i * 7919) % 31000 * 0.1
        y = (i * 104729) % 31000 * 0.1
        kind = i % 6
        if kind == 0:
            msp.add_line((x, y), (x + 60, y + 30), dxfattribs={**layer, "color": 1 + i % 7})
        elif kind == 1:
            msp.add_circle((x, y), 25, dxfattribs={**layer, "color": 5, "linetype": "CACHE"})
        elif kind == 2:
            msp.add_polyline2d([(x, y, 0, 0, 0), (x + 30, y, 0, 0, 0.414214), (x + 30, y + 30), (x, y + 30)],
                               format="xyseb", close=True,
                               dxfattribs={**layer, "color": 3, "default_start_width": 0.6,
                                           "default_end_width": 0.6})
        elif kind == 3:
            msp.add_solid([(x, y), (x + 40, y), (x, y + 40), (x + 40, y + 40)], dxfattribs={**layer, "color": 2})
        elif kind == 4:
            msp.add_text("Moteur M1", dxfattribs={**layer, "insert": (x, y), "height": 2.5, "width": 0.75})
        else:
            msp.add_blockref("MOTEUR_G", (x, y), dxfattribs={**layer, "xscale": 1.5, "yscale": 1.5,
                                                               "rotation": 90})
    doc.saveas(path)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "ezdxf.dxf")
        best = None
        for _ in range(runs):
            start = time.perf_counter()
            write(path)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
    print(f"ezdxf {ezdxf.__version__}: {COUNT} mixed entities written in {best * 1000:.1f} ms (best of {runs})")


if __name__ == "__main__":
    main()
