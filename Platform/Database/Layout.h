// A layout is a tab of the drawing: "Model" or a sheet, each with the block record that holds its entities.
#pragma once

#include "Platform/Database/Open.h"

class GcDbBlockTableRecord;

inline constexpr std::wstring_view kModelLayoutName = L"Model";
// What the user reads on the layout's tab and in lists of layouts: the drawing keeps the model's English name, which
// other programs expect, but the workbench calls it "Модель".
std::wstring ShownLayoutName(std::wstring_view name);

struct LayoutData {
    std::wstring name;
    int tabOrder = 0;
    GcDbObjectId blockId;

    void visitIds(const IdVisitor& visit) { visit(blockId, IdRole::kReferred); }
};

class GcDbLayout : public GcDbClass<GcDbLayout, GcDbObject, LayoutData> {
public:
    std::wstring_view dxfName() const override;

    const std::wstring& layoutName() const { return data().name; }
    int tabOrder() const { return data().tabOrder; }
    GcDbObjectId blockTableRecordId() const { return data().blockId; }
};

// In the order of their tabs, "Model" first.
GcDbObjectIdArray LayoutIds(const GcDbDatabase& database);
// Null when there is none of that name.
GcDbObjectId FindLayout(const GcDbDatabase& database, std::wstring_view name);
// Adds an empty sheet as the last tab; null when the name is not valid or is taken.
GcDbObjectId CreateLayout(GcDbDatabase& database, std::wstring_view name);
// Makes the layout of a space that has none.
GcDbObjectId AddLayoutFor(GcDbBlockTableRecord& space, std::wstring_view name);

GcDbObjectId CurrentLayoutId(const GcDbDatabase& database);
// Makes the layout's block the current space of its database.
ErrorStatus SetCurrentLayout(GcDbObjectId layoutId);
