#!/usr/bin/python3
"""Prints what an independent reader (ezdxf) finds in a drawing: its faults, then its texts, attributes and XData.

The faults are those of its audit, those that its recovering reader, which checks the structure of each record
more strictly, has to repair, and those of handles and owners that neither looks at (structure_faults.py)."""
import sys

import ezdxf
from ezdxf import bbox, recover

import structure_faults

sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
audit = drawing.audit()
_, recovery = recover.readfile(sys.argv[1])
findings = [finding.message for finding in audit.errors + audit.fixes + recovery.errors + recovery.fixes]
findings += structure_faults.faults(sys.argv[1], drawing)
for finding in findings:
    print("fault:", finding)
print("faults:", len(findings))
print("layouts:", *drawing.layout_names_in_taborder())
print("kinds:", *sorted({entity.dxftype() for layout in drawing.layouts for entity in layout}))

for entity in drawing.modelspace():
    if entity.dxftype() == "TEXT":
        print("text:", entity.dxf.text)
    elif entity.dxftype() == "MTEXT":
        print("mtext:", entity.text)
    for attribute in getattr(entity, "attribs", ()):
        print("attribute:", attribute.dxf.tag, attribute.dxf.text)
    for application, tags in (entity.xdata.data.items() if entity.xdata else ()):
        print("xdata:", *(tag.value for tag in tags), "" if application in drawing.appids else "(not registered)")

# Where the other reader draws the shelf that a leader adds under its text: from the last vertex toward the middle of
# the text, along the leader's horizontal direction, or away from it.
for leader in drawing.modelspace().query("LEADER"):
    text = drawing.entitydb.get(leader.dxf.get("annotation_handle", "0"))
    segments = [part for part in leader.virtual_entities() if part.dxftype() == "LINE"]
    if text is None or len(segments) < len(leader.vertices):
        print("leader: no shelf")
        continue
    along = leader.dxf.horizontal_direction
    shelf = along.dot(segments[-1].dxf.end - segments[-1].dxf.start)
    towards = along.dot(bbox.extents([text]).center - segments[-1].dxf.start)
    print("leader: shelf", "toward its text" if shelf * towards > 0 else "away from its text")
