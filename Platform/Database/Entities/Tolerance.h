// A geometric tolerance: rows of framed cells. In its text "%%v" divides the cells and a line feed the rows. The style
// and height of the text are the dimension variables kDimtxsty and kDimtxt.
#pragma once

#include "Platform/Database/Dimensions/DimStyled.h"

struct ToleranceData {
    std::wstring text;
    GcGePoint3d location;             // the middle of the first row's left side
    GcGeVector3d direction{1, 0, 0};  // in world coordinates
    GcGeVector3d normal{0, 0, 1};
};

class GcDbTolerance : public GcDbClass<GcDbTolerance, DimStyled<GcDbEntity>, ToleranceData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    const std::wstring& text() const { return data().text; }
    void setText(std::wstring text) { edit().text = std::move(text); }
    const GcGePoint3d& location() const { return data().location; }
    void setLocation(const GcGePoint3d& location) { edit().location = location; }

    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    std::vector<GcGePoint3d> gripPoints() const override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
