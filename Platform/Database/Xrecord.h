// An entry of a dictionary that holds any list of values.
#pragma once

#include "Platform/Database/Object.h"

struct XrecordData {
    ValueList values;
    int mergeStyle = 1;  // group 280

    void visitIds(const IdVisitor& visit) { VisitIds(values, visit); }
};

class GcDbXrecord : public GcDbClass<GcDbXrecord, GcDbObject, XrecordData> {
public:
    std::wstring_view dxfName() const override;

    const ValueList& values() const { return data().values; }
    void setValues(ValueList values) { edit().values = std::move(values); }
};
