// The one record through which a position mark, an item, a construction or a cable becomes a row of a specification,
// and back. The comments name the attribute tags that the fields come from.
#pragma once

#include <string>
#include <vector>

#include "Platform/Database/Color.h"
#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Point.h"

struct AttRec {
    std::wstring Outlet1;      // ВЫПУСКИ1, АНКЕР1, ОТГИБ1
    std::wstring Outlet2;      // ВЫПУСКИ2, АНКЕР2, ОТГИБ2
    std::wstring Dimensions;   // РАЗМЕРЫ, СМЕЩЕНИЕ
    std::wstring DbFile;       // FILE, when it names a material base
    std::wstring ItemFile;     // FILE, when it names an item file or the mesh base
    std::wstring Name;         // НАИМЕНОВАНИЕ
    std::wstring Name1;        // НАИМЕНОВАНИЕ1
    std::wstring Name2;        // НАИМЕНОВАНИЕ2
    std::wstring Class;        // CLASS
    std::wstring Idd;          // IDD
    std::wstring ItemIdd;      // IDD without a leading "$"
    std::wstring Pos;          // ПОЗИЦИЯ without leading blanks
    std::wstring PosOverride;  // the number that the specification list gives in its place
    std::wstring Designation;  // ОБОЗНАЧЕНИЕ|ОБОЗНАЧЕНИЕ2
    std::wstring Gost;         // GOST
    std::wstring Kol;          // КОЛИЧЕСТВО|КОЛИЧЕСТВОН*МНОЖИТЕЛЬ
    std::wstring Total;        // ВСЕГО
    std::wstring Mass;         // МАССА
    std::wstring Note;         // ПРИМЕЧАНИЕ
    std::wstring MassTotal;    // МАССАВ, ФОРМУЛАДЛ
    std::wstring Steel;        // СТАЛЬ; of a cable НАЧАЛО|КОНЕЦ
    std::wstring Profile;      // the first word of ПРОФИЛЬ
    std::wstring Length;       // ДЛИНА
    std::wstring ExtraText;    // carried along for the row editor
    std::wstring ItemName;     // the name shown for an item or a mesh
    std::wstring Mesh;         // СЕТКА, ФОРМУЛА
    std::wstring Format;       // ФОРМАТ
    std::wstring Zone;         // ЗОНА
    std::wstring LowerText;    // НТЕКСТ
    std::wstring PosRaw;       // ПОЗИЦИЯ as written
    std::wstring Step;         // ШАГ
    std::wstring Width;        // ШИРИНА
    std::wstring Scale;        // МАСШТАБ
    std::wstring SectionName;  // ГРУППА, РАЗДЕЛ
    std::wstring KonstrName;   // the construction by its name, where no number is known (mass records, sheets)
    std::wstring UnitMass;     // the XData text of the attribute МАССА
    std::wstring Multiplier;   // МНОЖИТЕЛЬ
    std::wstring BlockName;    // the effective name

    bool PosVisible = false;
    bool DesignationVisible = false;
    bool Designation2Visible = false;
    bool NoteVisible = false;
    bool TotalVisible = false;
    bool ZoneVisible = false;
    bool FormatVisible = false;
    bool MassVisible = false;
    bool RunningMetres = false;
    bool IsDynamic = false;
    bool LengthFromXData = false;

    // Of the block reference.
    GcGePoint3d InsertPoint;
    GcDbHandle Handle;
    double ScaleX = 0;
    GcDbObjectId LayerId;
    GcDbObjectId LinetypeId;
    GcDbObjectId RefId;
    GcDbObjectId OwnerId;
    GcCmColor Color;
    int LineWeight = 0;

    // Of the attribute IDD.
    double TextHeight = 0;
    double TextOblique = 0;
    double TextRotation = 0;
    double TextWidthFactor = 0;
    GcDbObjectId TextStyleId;

    std::vector<std::wstring> Quantities;   // КОЛИЧЕСТВО1, 2, ...; or those of the parts of СОСТАВ
    std::vector<std::wstring> Composition;  // the parts of СОСТАВ

    // From the XData "Quorin"; 0 is no construction and no group.
    int XDataCode = 0;
    int KonstrNumber = 0;
    int GroupNumber = 0;
    int AutoNumber = 0;
    int Updatable = 0;      // the code of the XData "Quorin-FLD"
    int SectionNumber = 0;  // of the specification's sections, from 1; 0 without sections
    int SheetCategory = 0;  // of the steel consumption sheet: 0 reinforcement, 1 embedded parts, 2 materials
};

using AttRecArray = std::vector<AttRec>;
