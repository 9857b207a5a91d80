// The row that the row editor holds, as plain values. The arithmetic, the names and the attribute texts of a row are
// computed from it, so they can be worked out without a dialog. The names are those of the editor's state keys.
#pragma once

#include <string>
#include <vector>

namespace tabulon {

// Where the element of a row comes from.
enum SourceKind { kFromMaterialBase = 0, kFromItem = 1, kFromMesh = 2 };

struct RowFields {
    std::wstring Pos;
    std::wstring Zona;
    std::wstring Format;
    std::wstring Oboz;  // two lines joined by "|"
    std::wstring Name;
    std::wstring NProf;                  // number, dimensions or grade; a mesh holds its parts joined by "|"
    std::wstring Len;                    // millimetres; of an area element, square metres
    std::wstring Kol;                    // two parts joined by "|" in the KMD form
    std::wstring Total;                  // the sum of all quantity columns, while the row has extra ones
    std::vector<std::wstring> ExtraKol;  // the texts of the extra quantity columns, from the second column on
    std::wstring Mas;                    // unit mass
    std::wstring MasV;                   // total mass
    std::wstring UnitMass;               // the text kept in the XData of the attribute МАССА
    std::wstring Prim;
    std::wstring Steel;  // of a cable row, its start and end joined by "|"
    std::wstring GOST;
    std::wstring Razdel;
    std::wstring NameT;  // name template
    std::wstring FILE;
    std::wstring CLASS;
    std::wstring REC;
    std::wstring FILEIZD;
    std::wstring IZD;

    // > 0 a mass per metre, < 0 minus the mass of one piece, 0 the typed mass counts.
    double MasL = 0;
    int SourceKind = kFromMaterialBase;

    bool PosVisible = true;
    bool DesignationVisible = true;
    bool Designation2Visible = false;
    bool RunningMetres = false;  // "м. п."
    bool MassVisible = true;
    bool NoteVisible = true;
    bool FormatVisible = true;
    bool ZoneVisible = true;
    bool TotalVisible = true;
    bool MassInNote = false;     // the box "Масса": the total mass is the note, and the row's XData says so
    bool LengthEditable = true;  // the length box is enabled and not read-only
};

}  // namespace tabulon
