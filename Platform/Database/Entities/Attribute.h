// Attributes, the tagged texts of a block reference, and their definitions in a block.
#pragma once

#include "Platform/Database/Entities/Text.h"

struct AttributeData {
    enum Flag { kInvisible = 1, kConstant = 2, kVerifiable = 4, kPreset = 8 };

    std::wstring tag;
    std::wstring prompt;  // of a definition
    int flags = 0;
    bool lockPosition = false;
};

class GcDbTaggedText : public GcDbText {
public:
    const std::wstring& tag() const { return attribute_.tag; }
    void setTag(std::wstring tag) { editAttributeData().tag = std::move(tag); }

    // The attribute's own flag, which ATTMODE can override; GcDbEntity::isVisible is another matter.
    bool isInvisible() const { return hasFlag(AttributeData::kInvisible); }
    void setInvisible(bool invisible) { setFlag(AttributeData::kInvisible, invisible); }
    bool isConstant() const { return hasFlag(AttributeData::kConstant); }
    void setConstant(bool constant) { setFlag(AttributeData::kConstant, constant); }
    bool isPreset() const { return hasFlag(AttributeData::kPreset); }
    void setPreset(bool preset) { setFlag(AttributeData::kPreset, preset); }
    // A locked attribute has no grip of its own.
    bool lockPositionInBlock() const { return attribute_.lockPosition; }
    void setLockPositionInBlock(bool locked) { editAttributeData().lockPosition = locked; }

    const AttributeData& attributeData() const { return attribute_; }
    AttributeData& editAttributeData();

protected:
    GcDbTaggedText() = default;
    // By the invisible flag and ATTMODE.
    bool showsValue() const;

private:
    bool hasFlag(AttributeData::Flag flag) const { return (attribute_.flags & flag) != 0; }
    void setFlag(AttributeData::Flag flag, bool on);

    AttributeData attribute_;
};

// Lying in a space it shows its tag; in a block only a constant one shows, with its text.
class GcDbAttributeDefinition : public GcDbClass<GcDbAttributeDefinition, GcDbTaggedText> {
public:
    using GcDbText::data;
    using GcDbText::edit;
    std::wstring_view dxfName() const override;

    const std::wstring& prompt() const { return attributeData().prompt; }
    void setPrompt(std::wstring prompt) { editAttributeData().prompt = std::move(prompt); }

protected:
    std::optional<std::wstring_view> displayedText() const override;
};

class GcDbAttribute : public GcDbClass<GcDbAttribute, GcDbTaggedText> {
public:
    using GcDbText::data;
    using GcDbText::edit;
    std::wstring_view dxfName() const override;

    // Copies the properties, tag, flags, default text (or field) and placement of the definition, and transforms them.
    void setAttributeFromBlock(const GcDbAttributeDefinition& definition, const GcGeMatrix3d& blockTransform = {});

protected:
    std::optional<std::wstring_view> displayedText() const override;
};
