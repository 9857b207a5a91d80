// The base of the entities whose text may come from a field: texts, attributes, multi-line texts and dimensions.
//
// Their text setters take a field code as well as a plain text. A code becomes the entity's field and is evaluated at
// once; the text then reads as the last value. A plain text drops the field. An entity outside a database keeps the
// code as its text until it is added to one.
#pragma once

#include "Platform/Database/Entity.h"

class GcDbFieldHolder : public GcDbEntity {
public:
    bool hasFields() const { return !fieldId().isNull(); }
    // The "TEXT" field (a GcDbField); null when there is none.
    GcDbObjectId fieldId() const;
    // With its markers, so that it can be given to another entity; none without a field.
    std::optional<std::wstring> fieldCode() const;
    // False, and nothing changes, when the text is no well-formed field code.
    bool setFieldCode(std::wstring_view code);
    // The last value stays as plain text.
    void removeField();

    // The text string, contents or dimension text, as the case may be.
    virtual const std::wstring& heldText() const = 0;
    void setHeldText(std::wstring text);

protected:
    // Changes the text and nothing else.
    virtual void storeText(std::wstring text) = 0;

    void onAppended() override;

private:
    friend class FieldEvaluator;
};
