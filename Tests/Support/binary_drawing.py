#!/usr/bin/python3
"""Makes one drawing with an independent writer (ezdxf) in the version given, as FOLDER/binary.dxf and FOLDER/text.dxf."""
import sys

import ezdxf

version, folder = sys.argv[1], sys.argv[2]
drawing = ezdxf.new(version)
space = drawing.modelspace()
space.add_line((0, 0), (10, 5.125), dxfattribs={"layer": "Walls", "color": 3})
space.add_text("Ось Б", dxfattribs={"height": 2.5, "layer": "Text"})
space.add_circle((1, 2), 3.5)
polyline = space.add_polyline2d([(0, 0), (1, 1), (2, 0)])
if version != "R12":
    space.add_mtext("Line one\\Psecond ^a")
    space.add_lwpolyline([(0, 0, 0.5), (1, 1), (2, 0)], format="xyb")
    drawing.appids.new("QUORIN")
    line = space.add_line((0, 0), (1, 1))
    line.set_xdata("QUORIN", [(1000, "Балка"), (1070, 5), (1040, 2.5), (1071, 100000), (1004, b"\x01\xFF")])
    drawing.layers.add("Hidden").off()
drawing.saveas(folder + "/binary.dxf", fmt="bin")
drawing.saveas(folder + "/text.dxf")
