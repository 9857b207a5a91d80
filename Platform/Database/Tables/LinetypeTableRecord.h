// A linetype: a repeating pattern of dashes, gaps and dots.
#pragma once

#include "Platform/Database/Tables/SymbolTable.h"

struct LinetypeDash {
    double length = 0;  // a gap is negative, a dot is zero

    // A text or a shape set into the line. It is stored and saved, but not drawn.
    enum EmbeddedFlag { kAbsoluteRotation = 1, kText = 2, kShape = 4 };
    int embeddedFlags = 0;
    int shapeNumber = 0;
    GcDbObjectId styleId{};
    double scale = 1;
    double rotation = 0;
    double offsetX = 0;
    double offsetY = 0;
    std::wstring text{};
};

struct LinetypeData {
    std::wstring comments;
    std::vector<LinetypeDash> dashes;  // none for a continuous line

    void visitIds(const IdVisitor& visit);
};

class GcDbLinetypeTableRecord : public GcDbClass<GcDbLinetypeTableRecord, GcDbSymbolTableRecord, LinetypeData> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kLinetype; }

    const std::wstring& comments() const { return data().comments; }
    const std::vector<LinetypeDash>& dashes() const { return data().dashes; }
    double patternLength() const;

protected:
    bool isStandard() const override;
};
