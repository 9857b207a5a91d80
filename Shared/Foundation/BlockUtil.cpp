/*
 * Reads and writes the attributes of block references, finds the names of their definitions, and
 * reaches the properties of dynamic blocks. The attribute lookups by reference go through one list
 * of the attributes that can be opened, in the order the reference holds them, and the first that
 * fits wins. Reading opens nothing for writing; a found attribute is opened again by its id when
 * its text is to change. Writes to existing attributes all pass through SetAttributeText, which
 * decides between a field and plain text.
 */
#include "Shared/Foundation/BlockUtil.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

// The list is empty for an id that is null or no block reference, so callers loop over it without
// a check of their own.
std::vector<const GcDbAttribute*> AttributesOf(GcDbObjectId referenceId) {
    std::vector<const GcDbAttribute*> attributes;
    if (const auto* reference = Peek<GcDbBlockReference>(referenceId)) {
        for (const GcDbObjectId id : reference->attributeIds()) {
            if (const auto* attribute = Peek<GcDbAttribute>(id)) attributes.push_back(attribute);
        }
    }
    return attributes;
}

// "?ОЗИЦИЯ" fits "ПОЗИЦИЯ". A star means that the word may stand anywhere, not just at that end:
// both "*ДЛИНА" and "ДЛИНА*" fit "ДЛИНА2".
bool TagFits(std::wstring_view tag, std::wstring_view pattern) {
    if (EqualsNoCase(tag, pattern)) return true;
    // An empty tag must be ruled out first, because substr(1) throws on an empty text.
    if (pattern.starts_with(L'?') && !tag.empty() && EqualsNoCase(tag.substr(1), pattern.substr(1))) return true;
    if (pattern.starts_with(L'*') && ContainsNoCase(tag, pattern.substr(1))) return true;
    return pattern.ends_with(L'*') && ContainsNoCase(tag, pattern.substr(0, pattern.size() - 1));
}

void SetValue(GcDbObjectId attributeId, std::wstring_view value, bool keepField) {
    if (auto attribute = Open<GcDbAttribute>(attributeId, kForWrite)) {
        BlockUtil::SetAttributeText(*attribute, value, keepField);
    }
}

}  // namespace

GcDbObjectId BlockUtil::AddAttributeDefinition(GcDbBlockTableRecord& block, const GcGePoint3d& base,
                                               std::wstring_view tag, std::wstring_view prompt, int horizontalMode,
                                               bool invisible, double width, double offset) {
    // The layer and linetype set below come from the block's database, so a block that is not in
    // one yet gets no definition, and the id returned is null.
    const GcDbDatabase* database = block.database();
    if (!database) return {};
    auto definition = std::make_unique<GcDbAttributeDefinition>();
    definition->setHorizontalMode(static_cast<TextHorzMode>(std::clamp<int>(horizontalMode, kTextLeft, kTextFit)));
    // In a cell 20 wide with an offset of 1, left text starts at 1, centred text is aligned at 10,
    // and right or fitted text at 19. Fitted text uses both points, the position as its start and
    // the alignment point as its end.
    definition->setPosition(base + GcGeVector3d(offset, 0));
    if (horizontalMode == kTextCenter) definition->setAlignmentPoint(base + GcGeVector3d(width / 2, 0));
    if (horizontalMode == kTextRight || horizontalMode == kTextFit) {
        definition->setAlignmentPoint(base + GcGeVector3d(width - offset, 0));
    }
    definition->setTag(std::wstring(tag));
    definition->setPrompt(std::wstring(prompt));
    definition->setInvisible(invisible);
    // ByBlock properties on layer 0 let the attribute take its look from the block reference it is
    // inserted with.
    definition->setColorIndex(kColorByBlock);
    definition->setLayer(database->layerZero());
    definition->setLinetype(database->byBlockLinetype());
    definition->setLineWeight(kLineWeightByBlock);
    return block.appendEntity(std::move(definition)).id();
}

// The lookup takes the tag as a pattern, but a new attribute gets it exactly as passed. Without
// the lookup nothing checks for an attribute of the same tag, so a repeated call appends another
// one.
void BlockUtil::SetOrAddAttribute(GcDbObjectId referenceId, std::wstring_view tag, std::wstring_view value,
                                  bool lookUp) {
    if (const auto existing = lookUp ? GetAttributeData(referenceId, tag) : std::nullopt) {
        // An empty value neither clears the existing attribute nor adds a second one.
        if (!value.empty()) SetValue(existing->id, value, false);
        return;
    }
    auto reference = Open<GcDbBlockReference>(referenceId, kForWrite);
    if (!reference) return;
    auto attribute = std::make_unique<GcDbAttribute>();
    attribute->setPosition(reference->position());
    attribute->setInvisible(true);
    attribute->setTag(std::wstring(tag));
    attribute->setTextString(std::wstring(value));
    reference->appendAttribute(std::move(attribute));
}

// The field code is tried first, so a new field replaces an old one even with keepField; that flag
// only holds back plain text.
void BlockUtil::SetAttributeText(GcDbText& text, std::wstring_view value, bool keepField) {
    if (CDrawEntity::SetFieldCode(value, text) || (keepField && HasFieldText(text))) return;
    text.setTextString(std::wstring(value));
}

// An attribute on a locked layer is passed over, and a later one with the same tag may take the
// value. Unlike the lookups by pattern, this also reaches attributes that a visibility state
// hides.
GcDbObjectId BlockUtil::SetAttributeValue(GcDbObjectId referenceId, std::wstring_view tag, std::wstring_view value,
                                          bool keepField) {
    for (const GcDbAttribute* attribute : AttributesOf(referenceId)) {
        if (!EqualsNoCase(attribute->tag(), tag) || attribute->isOnLockedLayer()) continue;
        SetValue(attribute->objectId(), value, keepField);
        return attribute->objectId();
    }
    return {};
}

// When tags repeat, the last visible attribute gives the value, whereas GetAttributeData takes the
// first. The keys keep the case of the tags, and looking them up is case-sensitive.
BlockUtil::AttributeMap BlockUtil::GetAttributeMap(GcDbObjectId referenceId, TextForm form) {
    AttributeMap values;
    for (const GcDbAttribute* attribute : AttributesOf(referenceId)) {
        if (attribute->isVisible()) values[attribute->tag()] = GetTextValue(*attribute, form);
    }
    return values;
}

// The first fit wins, not the closest: for "*ДЛИНА" an attribute "ДЛИНА2" is returned if it comes
// before "ДЛИНА".
std::optional<FoundAttribute> BlockUtil::GetAttributeData(GcDbObjectId referenceId, std::wstring_view pattern,
                                                          TextForm form) {
    LogDebug("BlockUtil::GetAttributeData");
    for (const GcDbAttribute* attribute : AttributesOf(referenceId)) {
        if (attribute->isVisible() && TagFits(attribute->tag(), pattern)) {
            return FoundAttribute{GetTextValue(*attribute, form), attribute->objectId()};
        }
    }
    return std::nullopt;
}

// A missing attribute and an empty one look the same here; GetAttributeData tells them apart.
std::wstring BlockUtil::GetAttributeText(GcDbObjectId referenceId, std::wstring_view pattern, TextForm form) {
    return GetAttributeData(referenceId, pattern, form).value_or(FoundAttribute{}).value;
}

std::wstring BlockUtil::GetTextValue(const GcDbText& text, TextForm form) {
    if (form == kFieldCode) {
        // A text without a field has no code and falls through to its shown text, so kFieldCode
        // can be asked of any text.
        if (auto code = text.fieldCode()) return *code;
    }
    return CDrawEntity::GetTextString(text);
}

bool BlockUtil::HasFieldText(const GcDbText& text) {
    return CDrawEntity::HasFieldCode(GetTextValue(text, kFieldCode));
}

// The tags come from the definitions inside the block, so no reference to it needs to exist.
// Repeated tags are kept.
std::vector<std::wstring> BlockUtil::GetAttributeTags(std::wstring_view blockName) {
    std::vector<std::wstring> tags;
    if (const auto* block = Peek<GcDbBlockTableRecord>(CDrawEntity::GetBlockId(blockName))) {
        for (const GcDbObjectId id : block->entityIds()) {
            if (const auto* definition = Peek<GcDbAttributeDefinition>(id)) tags.push_back(definition->tag());
        }
    }
    return tags;
}

std::wstring BlockUtil::GetBlockName(GcDbObjectId referenceId) {
    const GcDbObject* object = Peek(referenceId);
    return object ? GetBlockName(*object) : L"";
}

std::wstring BlockUtil::GetBlockName(const GcDbObject& object) {
    const auto* reference = object.as<GcDbBlockReference>();
    LogDebug("BlockUtil::GetBlockName", reference ? L"idBTR" : L"NO Block");
    if (!reference) return {};
    // A dynamic block whose properties were changed refers to an anonymous definition, whose name
    // says nothing to the user. The dynamic definition is therefore asked first, and the
    // reference's own one serves for ordinary blocks.
    const GcDbObjectId dynamicId = GcDbDynBlockReference(reference->objectId()).dynamicBlockTableRecord();
    return GetBlockTRName(dynamicId ? dynamicId : reference->blockTableRecord());
}

std::wstring BlockUtil::GetBlockTRName(GcDbObjectId blockId) {
    LogDebug("BlockUtil::GetBlockTRName");
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    return block ? block->name() : L"";
}

std::vector<std::wstring> BlockUtil::GetDynBlockPropertyNames(std::wstring_view blockName, GcDbObjectId referenceId) {
    std::vector<std::wstring> names;
    const auto* block = Peek<GcDbBlockTableRecord>(CDrawEntity::GetBlockId(blockName));
    if (!block || !GcDbDynBlockReference::isDynamicDefinition(block->objectId())) return names;
    // Properties are read from a reference, not from the definition, so without an id the first
    // reference to the block stands in.
    if (!referenceId) {
        const GcDbObjectIdArray references = block->blockReferenceIds();
        if (!references.empty()) referenceId = references.front();
    }
    for (const auto& property : GcDbDynBlockReference(referenceId).getBlockProperties()) {
        if (!property.readOnly()) names.push_back(property.propertyName());
    }
    return names;
}

std::wstring BlockUtil::GetDynBlockPropertyValue(GcDbObjectId referenceId, std::wstring_view pattern) {
    for (const auto& property : GcDbDynBlockReference(referenceId).getBlockProperties()) {
        const std::wstring& name = property.propertyName();
        // The whole name matches in any case, but the part after "*" only in its exact case. The
        // first property that fits gives the value.
        if (EqualsNoCase(name, pattern) || (pattern.starts_with(L'*') && Contains(name, pattern.substr(1)))) {
            const GcDbEvalVariant& value = property.value();
            // Text is returned unchanged and a real number is formatted; any other type is read as
            // an integer. An empty result can mean an empty text as well as no such property.
            if (value.typeCode() == GcDbEvalVariant::kText) return value.asText();
            if (value.typeCode() == GcDbEvalVariant::kReal) return SystemUtil::DoubleToText(value.asReal());
            return SystemUtil::Int64ToText(value.asInteger());
        }
    }
    return {};
}

// False covers both a property that is not there and a value that the property refuses.
bool BlockUtil::SetDynBlockProperty(GcDbObjectId referenceId, std::wstring_view name, const GcDbEvalVariant& value) {
    auto property = GcDbDynBlockReference(referenceId).findProperty(name);
    return property && property->setValue(value) == eOk;
}

// The side database lives only as long as this call, so the result holds texts and no ids or
// pointers into it.
std::optional<std::vector<std::wstring>> BlockUtil::ListBlocksInFile(std::wstring_view path, BlockListMode mode) {
    const auto database = SystemUtil::OpenSideDatabase(path);
    if (!database) return std::nullopt;
    std::vector<std::wstring> items;
    for (const GcDbObjectId id : database->blockTable().ids()) {
        const auto* block = Peek<GcDbBlockTableRecord>(id);
        // Names that begin with "*" belong to the model and paper spaces and to anonymous blocks.
        if (!block || block->name().starts_with(L'*')) continue;
        // For block "B" with the comment "c" in "a.dwg", the modes give "B", "a.dwg\B" or
        // "a.dwg\B\c". With an empty comment the last form still ends in a backslash.
        std::wstring item = mode == BlockListMode::kNames ? block->name() : Format(L"%s\\%s", path, block->name());
        if (mode == BlockListMode::kEntriesWithComments) item += L'\\' + block->comments();
        items.push_back(std::move(item));
    }
    return items;
}

int BlockUtil::SetTextHook(GcDbText*, std::wstring_view) {
    return 0;
}

int BlockUtil::NullCallback(void*) {
    return 0;
}
