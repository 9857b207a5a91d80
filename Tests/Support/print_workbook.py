"""Prints the filled cells of a workbook as another program reads them: place, type (s, n or f), value and font."""
import sys

import openpyxl

for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    for cell in row:
        if cell.value is not None:
            font = " bold" * bool(cell.font.b) + " italic" * bool(cell.font.i)
            print(f"{cell.coordinate} {cell.data_type} {cell.value}{font}")
