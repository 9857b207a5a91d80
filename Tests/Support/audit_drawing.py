#!/usr/bin/python3
"""Prints what an independent reader (ezdxf) finds in a drawing: its faults, then its texts, attributes and XData."""
import sys

import ezdxf

sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
audit = drawing.audit()
for finding in audit.errors + audit.fixes:
    print("fault:", finding.message)
print("faults:", len(audit.errors) + len(audit.fixes))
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
