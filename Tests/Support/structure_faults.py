"""What an independent reader's audit does not look at, but another program relies on: each record has a handle of
its own, below the header's seed, each reference leads to a record of the file, and each entity, dictionary entry and
layout is owned by what holds it. Used by audit_drawing.py and describe_drawing.py; `faults` returns one message a
fault.

The reader's own objects are left out: it gives every block reference a SEQEND and adds dictionaries that it wants,
with handles from the seed on."""
import re

# The codes whose values are handles: references, owners, and those of XData.
REFERENCE = re.compile(r"^(3[2-6][0-9]|39[0-9]|48[01]|1005)$")
# A record's own handle: 5, and 105 for a dimension style.
OWN = {"5", "105"}


def raw_tags(path):
    with open(path, encoding="utf-8", errors="replace") as file:
        lines = file.read().splitlines()
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def file_faults(path):
    """Handles and references as the file writes them."""
    faults = []
    tags = raw_tags(path)
    handles, seed = {}, None
    for i, (code, value) in enumerate(tags):
        if code == "9" and value == "$HANDSEED" and i + 1 < len(tags):
            seed = int(tags[i + 1][1], 16)
        # The handle of a record comes right after its type, or after the name of a table.
        if code in OWN and i > 0 and (tags[i - 1][0] == "0" or (tags[i - 1][0] == "2" and tags[i - 2][1] == "TABLE")):
            handle = int(value, 16)
            if handle in handles:
                faults.append(f"handle {value} of {tags[i - 1][1]} is also that of {handles[handle]}")
            handles[handle] = tags[i - 1][1]
    if seed is not None and handles and seed <= max(handles):
        faults.append(f"the seed {seed:X} is not above the handle {max(handles):X}")
    for code, value in tags:
        if REFERENCE.match(code) and value.strip() not in ("", "0") and int(value, 16) not in handles:
            faults.append(f"code {code} refers to {value}, which no record has")
    return faults


def ownership_faults(drawing):
    """Who holds what, as the reader sees it."""
    faults = []
    database = drawing.entitydb
    for block in drawing.blocks:
        record = block.block_record
        for entity in block:
            if entity.dxf.owner != record.dxf.handle:
                faults.append(f"{entity.dxftype()} {entity.dxf.handle} lies in {block.name}, owned by {entity.dxf.owner}")
            if record.is_any_layout and bool(entity.dxf.get("paperspace", 0)) != bool(record.is_any_paperspace):
                faults.append(f"{entity.dxftype()} {entity.dxf.handle} in {block.name} says the wrong space")
            for name, table in (("layer", drawing.layers), ("style", drawing.styles)):
                value = entity.dxf.get(name) if entity.dxf.is_supported(name) else None
                if value and value not in table:
                    faults.append(f"{entity.dxftype()} {entity.dxf.handle} names the {name} {value}, which is missing")
    seen = set()

    def walk(dictionary, path):
        if dictionary.dxf.handle in seen:
            return
        seen.add(dictionary.dxf.handle)
        for key, entry in dictionary.items():
            target = database.get(entry) if isinstance(entry, str) else entry
            if target is None:
                faults.append(f"the entry {path}/{key} leads nowhere")
                continue
            if target.dxf.get("owner") != dictionary.dxf.handle:
                faults.append(f"the entry {path}/{key} is owned by {target.dxf.get('owner')}")
            if target.dxftype() == "DICTIONARY":
                walk(target, f"{path}/{key}")

    walk(drawing.rootdict, "")
    for layout in drawing.layouts:
        if layout.block_record.dxf.get("layout") != layout.dxf_layout.dxf.handle:
            faults.append(f"the block of the layout {layout.name} names another layout")
    return faults


def faults(path, drawing):
    return file_faults(path) + ownership_faults(drawing)
