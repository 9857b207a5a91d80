// The table records that are little more than a name: registered applications, viewports, views and coordinate
// systems. The rest of what a file says about them stays in their kept codes.
#pragma once

#include <map>
#include <optional>

#include "Platform/Database/Tables/SymbolTable.h"

class GcDbRegAppTableRecord : public GcDbClass<GcDbRegAppTableRecord, GcDbSymbolTableRecord> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kRegApp; }
};

// The part of model space that a window shows.
struct ViewportRecordData {
    GcGePoint2d center{210, 148.5};
    double height = 297;
    double aspectRatio = 1.5;
};

// What windows show of a drawing, which a save from the editor writes as the drawing's views: model space, and the
// sheets by the ids of their block records. An aspect ratio of 0 keeps the file's.
struct ShownViews {
    std::optional<ViewportRecordData> model;
    std::map<GcDbObjectId, ViewportRecordData> sheets;
};

class GcDbViewportTableRecord : public GcDbClass<GcDbViewportTableRecord, GcDbSymbolTableRecord, ViewportRecordData> {
public:
    static constexpr std::wstring_view kActiveName = L"*Active";

    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kViewport; }
};

class GcDbViewTableRecord : public GcDbClass<GcDbViewTableRecord, GcDbSymbolTableRecord> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kView; }
};

class GcDbUCSTableRecord : public GcDbClass<GcDbUCSTableRecord, GcDbSymbolTableRecord> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kUcs; }
};
