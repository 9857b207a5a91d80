/*
 * Keeps the tag, prompt and flags of attributes and their definitions, and decides which text each
 * of them displays. An attribute starts as a copy of its definition, carried into space by the
 * transform of the block reference.
 */
#include "Platform/Database/Entities/Attribute.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

AttributeData& GcDbTaggedText::editAttributeData() {
    assertWriteEnabled();
    return attribute_;
}

void GcDbTaggedText::setFlag(AttributeData::Flag flag, bool on) {
    editAttributeData().flags = on ? attribute_.flags | flag : attribute_.flags & ~flag;
}

bool GcDbTaggedText::showsValue() const {
    enum AttributeMode { kShowNone, kShowNormal, kShowAll };
    const GcDbDatabase* drawing = databaseOrWorking();
    // ATTMODE counts only if there is a drawing that has it; otherwise the invisible flag decides.
    const int mode = drawing && drawing->hasVariable(L"ATTMODE") ? drawing->variable(L"ATTMODE").asInt() : kShowNormal;
    return mode == kShowAll || (mode != kShowNone && !isInvisible());
}

std::wstring_view GcDbAttributeDefinition::dxfName() const {
    return L"ATTDEF";
}

std::optional<std::wstring_view> GcDbAttributeDefinition::displayedText() const {
    const auto* owner = Peek<GcDbBlockTableRecord>(ownerId());
    // A definition without an owning block is treated like one in a space.
    if (!owner || owner->isLayout()) return tag();
    if (isConstant() && showsValue()) return textString();
    return std::nullopt;
}

std::wstring_view GcDbAttribute::dxfName() const {
    return L"ATTRIB";
}

void GcDbAttribute::setAttributeFromBlock(const GcDbAttributeDefinition& definition,
                                          const GcGeMatrix3d& blockTransform) {
    setPropertiesFrom(definition);
    edit() = definition.data();
    editAttributeData() = definition.attributeData();
    editAttributeData().prompt.clear();
    // The transform works on the placement just copied, so it has to come after it.
    transformBy(blockTransform);
    // A field is taken over as its code, not as the text that it shows at the moment.
    setTextString(definition.fieldCode().value_or(definition.textString()));
}

std::optional<std::wstring_view> GcDbAttribute::displayedText() const {
    if (!showsValue()) return std::nullopt;
    return textString();
}
