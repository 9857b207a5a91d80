// A field as the drawing file stores it. An entity's field has the evaluator "_text"; each "%<...>%" of its code is a
// child field, and so on inwards. Objects are named by position in a list of ids, so saving and cloning remap them.
// FieldHolder.h is the everyday way to fields.
#pragma once

#include "Platform/Database/Object.h"

struct FieldData {
    static constexpr int kEvaluateAlways = 63;  // on opening, saving, plotting, sending, regenerating and on demand

    std::wstring evaluatorId;  // "_text", "AcObjProp", "AcExpr", "AcDiesel" ...
    std::wstring code;         // with "%<\_FldIdx n>%" for a child and "%<\_ObjIdx n>%" for an object
    GcDbObjectIdArray childIds;
    GcDbObjectIdArray objectIds;
    int evaluationOption = kEvaluateAlways;
    std::wstring value;       // as last evaluated
    ValueList evaluatorData;  // what the evaluator of another program has stored with it

    void visitIds(const IdVisitor& visit) {
        for (GcDbObjectId& id : childIds) visit(id, IdRole::kOwned);
        for (GcDbObjectId& id : objectIds) visit(id, IdRole::kReferred);
    }
};

class GcDbField : public GcDbClass<GcDbField, GcDbObject, FieldData> {
public:
    using GcDbClass::GcDbClass;
    std::wstring_view dxfName() const override;

    // The code as it was given: children written out between their markers, objects as "%<\_ObjId number>%".
    std::wstring getFieldCode() const;
    // Replaces the code and the children of a field that is in a database. Refuses what IsFieldCode does.
    ErrorStatus setFieldCode(std::wstring_view code);
};

// Whether the text holds at least one "%<\...>%", and every one that opens is closed.
bool IsFieldCode(std::wstring_view text);
