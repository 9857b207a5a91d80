#include "Platform/Database/Fields/FieldHolder.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Fields/Field.h"
#include "Platform/Database/Fields/FieldEvaluator.h"

namespace {

constexpr std::wstring_view kFieldDictionary = L"ACAD_FIELD";
constexpr std::wstring_view kTextField = L"TEXT";

Opened<GcDbField> OpenOrCreateField(GcDbObject& holder) {
    const auto extension = Open<GcDbDictionary>(holder.createExtensionDictionary(), kForWrite);
    if (!extension) return extension.status();
    const auto fields = extension->openOrCreate<GcDbDictionary>(kFieldDictionary);
    if (!fields) return fields.status();
    if (!fields->data().hardOwner) fields->edit().hardOwner = true;
    return fields->openOrCreate<GcDbField>(kTextField);
}

}  // namespace

GcDbObjectId GcDbFieldHolder::fieldId() const {
    if (!extensionDictionary()) return {};
    const auto* fields = Peek<GcDbDictionary>(ExtensionEntry(*this, kFieldDictionary));
    return fields ? fields->getAt(kTextField) : GcDbObjectId();
}

std::optional<std::wstring> GcDbFieldHolder::fieldCode() const {
    if (const auto* field = Peek<GcDbField>(fieldId())) return field->getFieldCode();
    if (!database() && IsFieldCode(heldText())) return heldText();
    return std::nullopt;
}

bool GcDbFieldHolder::setFieldCode(std::wstring_view code) {
    if (!IsFieldCode(code)) return false;
    if (!database()) {
        storeText(std::wstring(code));
        return true;
    }
    if (fieldCode() != code) {
        assertWriteEnabled();
        const auto field = OpenOrCreateField(*this);
        if (!field || field->setFieldCode(code) != eOk) return false;
    }
    FieldEvaluator().update(*this);
    return true;
}

void GcDbFieldHolder::removeField() {
    if (!hasFields()) return;
    assertWriteEnabled();
    const auto fields = Open<GcDbDictionary>(ExtensionEntry(*this, kFieldDictionary), kForWrite);
    fields->eraseAt(kTextField);
    if (fields->entries().empty()) fields->erase();
}

void GcDbFieldHolder::setHeldText(std::wstring text) {
    if (setFieldCode(text)) return;
    removeField();
    storeText(std::move(text));
}

void GcDbFieldHolder::onAppended() {
    GcDbEntity::onAppended();
    if (IsFieldCode(heldText())) setFieldCode(std::wstring(heldText()));
}
