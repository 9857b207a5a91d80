#!/usr/bin/python3
"""Prints what an independent reader (ezdxf) makes of a drawing, one fact a line, for tests to look for:

    faults: 0
    header $INSUNITS 4
    vport *Active center=210,148.5 height=297 aspect=1.5     (in the order of the file)
    style Standard font=osifont.ttf width=1
    layer 0 color=7 linetype=Continuous lineweight=-3
    layout Лист1 viewports=1 sheet=210,148.5 size=420,297 view=210,148.5 height=297   (its first viewport's, if any)
    count model INSERT 0 8          (space or block, kind, layer, number)
    text model TEXT 0 +3.000 height=150 style=Standard
    insert model qnBlockPos at=-1200,1800 scale=-50,50 ПОЗИЦИЯ=1 НТЕКСТ= КОЛИЧЕСТВО=1
    xdata model INSERT qnBlockPos Quorin 1071:0 1071:0 1000: …   (the application, then its items)
    xdict model TEXT ACAD_FIELD
    field model TEXT %%u1 - 1 code=%%u%<\\_FldIdx 0>% - …
    leader model vertices=2 annotation=MTEXT shelf=toward
    hatch Лист1 ANSI31 paths=1 pattern-lines=1 angle=45
    dimension *U1 *D2 text= measurement=4050 style=Standard block=yes
    property model LINE lineweight=50
    dictionary QUORIN_DICT

A text is given as it is stored, control codes included; numbers are rounded to 6 digits.
"""
import logging
import sys
from collections import Counter

import ezdxf
from ezdxf import bbox, recover
from ezdxf.math import Vec2

import structure_faults

HEADER = ("$ACADVER", "$DWGCODEPAGE", "$INSUNITS", "$MEASUREMENT", "$LUNITS", "$LUPREC", "$AUNITS", "$LTSCALE",
          "$DIMSCALE", "$TEXTSTYLE", "$TEXTSIZE", "$CLAYER", "$CELTYPE", "$DIMSTYLE", "$ATTMODE", "$VIEWCTR",
          "$VIEWSIZE")


def number(value):
    return f"{value:.6g}"


def point(vector):
    return ",".join(number(coordinate) for coordinate in (vector.x, vector.y))


def where(drawing, block):
    """A block by its name, a space by the name of its layout."""
    if block.block_record.is_modelspace:
        return "model"
    layout = next((layout for layout in drawing.layouts if layout.block_record_handle == block.block_record_handle),
                  None)
    return layout.name if layout else block.name


def named(entity):
    """The kind, with the block for a reference."""
    return entity.dxftype() + (" " + entity.dxf.name if entity.dxftype() == "INSERT" else "")


def shelf(leader, text):
    """Where the reader draws the shelf that a leader adds under its text: toward the middle of the text, along the
    leader's horizontal direction, or away from it."""
    segments = [part for part in leader.virtual_entities() if part.dxftype() == "LINE"]
    if text is None or len(segments) < len(leader.vertices):
        return "none"
    along = leader.dxf.horizontal_direction
    run = along.dot(segments[-1].dxf.end - segments[-1].dxf.start)
    towards = along.dot(bbox.extents([text]).center - segments[-1].dxf.start)
    return "toward" if run * towards > 0 else "away"


def describe_entity(drawing, space, entity):
    kind = entity.dxftype()
    if kind == "TEXT":
        print("text", space, kind, entity.dxf.layer, entity.dxf.text, "height=" + number(entity.dxf.height),
              "style=" + entity.dxf.style)
    elif kind == "MTEXT":
        print("text", space, kind, entity.dxf.layer, entity.text, "height=" + number(entity.dxf.char_height),
              "style=" + entity.dxf.style)
    elif kind == "ATTDEF":
        print("attdef", space, entity.dxf.tag, entity.dxf.text, "prompt=" + entity.dxf.prompt)
    elif kind == "DIMENSION":
        print("dimension", space, entity.dxf.geometry, "text=" + entity.dxf.get("text", ""),
              "measurement=" + number(entity.dxf.get("actual_measurement", 0)), "style=" + entity.dxf.dimstyle,
              "block=" + ("yes" if entity.dxf.geometry in drawing.blocks else "missing"))
    elif kind == "HATCH":
        lines = entity.pattern.lines if entity.pattern else []
        print("hatch", space, entity.dxf.pattern_name, "paths=" + str(len(entity.paths)),
              "pattern-lines=" + str(len(lines)), *(f"angle={number(line.angle)}" for line in lines))
    elif kind == "LEADER":
        annotation = drawing.entitydb.get(entity.dxf.get("annotation_handle", "0"))
        print("leader", space, "vertices=" + str(len(entity.vertices)),
              "annotation=" + (annotation.dxftype() if annotation else "none"), "shelf=" + shelf(entity, annotation))
    elif kind == "INSERT":
        scale = ",".join(number(entity.dxf.get(axis, 1)) for axis in ("xscale", "yscale"))
        attributes = [f"{attribute.dxf.tag}={attribute.dxf.text}" for attribute in entity.attribs]
        print("insert", space, entity.dxf.name, "at=" + point(entity.dxf.insert), "scale=" + scale,
              "block=" + ("yes" if entity.dxf.name in drawing.blocks else "missing"), *attributes)
    for part in [entity, *getattr(entity, "attribs", ())]:
        for application, tags in (part.xdata.data.items() if part.xdata else ()):
            items = [f"{tag.code}:{number(tag.value) if isinstance(tag.value, float) else tag.value}" for tag in tags]
            registered = "" if application in drawing.appids else "(not registered)"
            print("xdata", space, named(part), application, *items[1:], registered)
        if part.has_extension_dict:
            dictionary = part.get_extension_dict().dictionary
            print("xdict", space, named(part), *dictionary.keys())
            fields = dictionary.get("ACAD_FIELD")
            text_field = fields.get("TEXT") if fields is not None and fields.dxftype() == "DICTIONARY" else None
            if text_field is not None:
                code = next((tag.value for tags in text_field.xtags.subclasses for tag in tags if tag.code == 2), "")
                shown = part.text if part.dxftype() == "MTEXT" else part.dxf.text
                print("field", space, part.dxftype(), shown, "code=" + code)


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    logging.disable(logging.WARNING)  # what the reader adds of its own, such as missing standard dictionaries
    drawing = ezdxf.readfile(sys.argv[1])
    audit = drawing.audit()
    _, recovery = recover.readfile(sys.argv[1])  # checks the structure of each record more strictly
    findings = [finding.message for finding in audit.errors + audit.fixes + recovery.errors + recovery.fixes]
    findings += structure_faults.faults(sys.argv[1], drawing)
    for finding in findings:
        print("fault:", finding)
    print("faults:", len(findings))
    for name in HEADER:
        if name in drawing.header:
            value = drawing.header[name]
            is_point = isinstance(value, tuple) or hasattr(value, "x")
            shown = number(value) if isinstance(value, float) else point(Vec2(value)) if is_point else value
            print("header", name, shown)
    for vport in drawing.viewports:
        print("vport", vport.dxf.name, "center=" + point(vport.dxf.center), "height=" + number(vport.dxf.height),
              "aspect=" + number(vport.dxf.aspect_ratio))
    for style in drawing.styles:
        print("style", style.dxf.name, "font=" + style.dxf.font, "width=" + number(style.dxf.width))
    for layer in drawing.layers:
        print("layer", layer.dxf.name, f"color={layer.dxf.color}", "linetype=" + layer.dxf.linetype,
              f"lineweight={layer.dxf.get('lineweight', -3)}")
    print("appids", *(application.dxf.name for application in drawing.appids))
    for layout in drawing.layouts:
        viewports = [entity for entity in layout if entity.dxftype() == "VIEWPORT"]
        sheet = []
        if viewports and not layout.is_modelspace:
            main = layout.main_viewport()  # the one that stands for the sheet
            sheet = [f"sheet={point(main.dxf.center)}", f"size={number(main.dxf.width)},{number(main.dxf.height)}",
                     f"view={point(main.dxf.view_center_point)}", f"height={number(main.dxf.view_height)}"]
        print("layout", layout.name, f"viewports={len(viewports)}", *sheet)
    counts = Counter()
    for block in drawing.blocks:
        if block.name.upper().startswith("*D"):
            continue  # a dimension's picture is checked by its dimension
        space = where(drawing, block)
        for entity in block:
            counts[(space, entity.dxftype(), entity.dxf.layer)] += 1
            describe_entity(drawing, space, entity)
    for (space, kind, layer), count in sorted(counts.items()):
        print("count", space, kind, layer, count)
    for entity in drawing.modelspace():
        for name, value in (("color", entity.dxf.get("color")), ("linetype", entity.dxf.get("linetype")),
                            ("lineweight", entity.dxf.get("lineweight"))):
            if value is not None:
                print("property model", named(entity), f"{name}={value}")
    for key in drawing.rootdict.keys():
        print("dictionary", key)


main()
