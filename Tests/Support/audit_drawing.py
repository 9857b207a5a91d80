#!/usr/bin/python3
"""Prints what an independent reader (ezdxf) finds in a drawing: its faults, then its texts, attributes and XData.

The faults are those of its audit and those that its recovering reader, which checks the structure of each record
more strictly, has to repair."""
import sys

import ezdxf
from ezdxf import recover

sys.stdout.reconfigure(encoding="utf-8")
drawing = ezdxf.readfile(sys.argv[1])
audit = drawing.audit()
_, recovery = recover.readfile(sys.argv[1])
findings = audit.errors + audit.fixes + recovery.errors + recovery.fixes
for finding in findings:
    print("fault:", finding.message)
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
