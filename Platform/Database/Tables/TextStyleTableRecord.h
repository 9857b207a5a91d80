// A text style: the font and the defaults of the texts that use it.
#pragma once

#include "Platform/Database/Tables/SymbolTable.h"

struct TextStyleData {
    std::wstring fileName = L"txt";
    std::wstring bigFontFileName;
    double textSize = 0;  // zero: each text chooses its height
    double xScale = 1;
    double obliquingAngle = 0;  // radians
    double priorSize = 2.5;
    int generationFlags = 0;
};

class GcDbTextStyleTableRecord : public GcDbClass<GcDbTextStyleTableRecord, GcDbSymbolTableRecord, TextStyleData> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kTextStyle; }

    const std::wstring& fileName() const { return data().fileName; }
    void setFileName(std::wstring name) { edit().fileName = std::move(name); }
    double textSize() const { return data().textSize; }
    void setTextSize(double size) { edit().textSize = size; }
    // The width factor.
    double xScale() const { return data().xScale; }
    void setXScale(double factor) { edit().xScale = factor; }
    double obliquingAngle() const { return data().obliquingAngle; }
    void setObliquingAngle(double radians) { edit().obliquingAngle = radians; }

protected:
    bool isStandard() const override;
};
