// A dimension style. Its variables are kept by their group codes (DIMSCALE is 40, DIMTXSTY 340), just as overrides
// name them; one that is absent has its default value.
#pragma once

#include "Platform/Database/Tables/SymbolTable.h"

struct DimStyleData {
    ValueList variables;

    void visitIds(const IdVisitor& visit) { VisitIds(variables, visit); }
};

class GcDbDimStyleTableRecord : public GcDbClass<GcDbDimStyleTableRecord, GcDbSymbolTableRecord, DimStyleData> {
public:
    std::wstring_view dxfName() const override;
    TableKind tableKind() const override { return TableKind::kDimStyle; }

    const TypedValue* findVariable(int code) const { return FindValue(data().variables, code); }
    void setVariable(TypedValue value);

protected:
    bool isStandard() const override;
};
