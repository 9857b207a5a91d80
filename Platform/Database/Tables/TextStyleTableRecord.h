// A text style: the font and the defaults of the texts that use it.
#pragma once

#include "Platform/Database/Tables/SymbolTable.h"

struct TextStyleData {
    // The font that the text engine draws every style with, so that other programs draw our texts as wide as we do.
    std::wstring fileName = L"osifont.ttf";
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
    // The width factor.
    double xScale() const { return data().xScale; }
    double obliquingAngle() const { return data().obliquingAngle; }

protected:
    bool isStandard() const override;
};
