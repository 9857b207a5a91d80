#include "Mopc/Stamps/StampReader.h"

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"

namespace mopc {
namespace {

bool IsMyBlockStampLang(GcDbObjectId id) {
    LogInfo("IsMyBlockStampLang");
    return BlockUtil::GetAttributeData(id, L"ФАМИЛИЯ1-EN").has_value();
}

}  // namespace

bool IsMyBlockStamp(GcDbObjectId id) {
    LogInfo("IsMyBlockStamp");
    return BlockUtil::GetAttributeData(id, L"!НОМЕР").has_value();
}

bool IsEditedAttribute(const GcDbAttribute& attribute) {
    return !attribute.isConstant() && !attribute.isInvisible();
}

GcDbObjectIdArray StampDefinitions(GcDbObjectId stamp) {
    const auto* reference = Peek<GcDbBlockReference>(stamp);
    if (!reference) return {};
    const GcDbObjectId shown = reference->blockTableRecord();
    const GcDbObjectId dynamic = GcDbDynBlockReference(stamp).dynamicBlockTableRecord();
    return dynamic && dynamic != shown ? GcDbObjectIdArray{dynamic, shown} : GcDbObjectIdArray{shown};
}

void StampReader::CollectStamps(bool wholeDrawing, GcDbObjectId id) {
    if (id) return AddStamp(id);
    for (const GcDbObjectId selected : CDrawEntity::GetPickfirstEntities()) AddStamp(selected);
    gcedSSSetFirst({});
    if (!stamps.empty()) return;
    const ValueList references{{kDxfStart, L"INSERT"}};
    for (const GcDbObjectId selected : wholeDrawing ? gcedSSGetAll(references) : gcedSSGet(references).value)
        AddStamp(selected);
}

void StampReader::AddStamp(GcDbObjectId id) {
    if (!IsMyBlockStamp(id)) return;
    hasEnglish = hasEnglish || IsMyBlockStampLang(id);
    if (!Peek<GcDbEntity>(id)->isOnLockedLayer()) stamps.push_back(id);
}

bool StampReader::ReadStamps(bool useSettings) {
    fromSettings = useSettings;
    // A stamp without an attribute to edit is left out of the comparison; one that lacks an attribute of the others
    // disagrees with them.
    for (const GcDbObjectId stamp : stamps) {
        const std::map<std::wstring, std::wstring> read = ReadAttributes(stamp);
        if (values.empty()) {
            values = read;
            continue;
        }
        for (auto& [tag, value] : values)
            if (!read.contains(tag)) value = kMixedValue;
        for (const auto& [tag, value] : read)
            if (const auto [known, added] = values.try_emplace(tag, kMixedValue); !added && known->second != value)
                known->second = kMixedValue;
    }
    return !values.empty();
}

std::map<std::wstring, std::wstring> StampReader::ReadAttributes(GcDbObjectId stamp) const {
    std::map<std::wstring, std::wstring> read;
    for (const GcDbObjectId id : Peek<GcDbBlockReference>(stamp)->attributeIds()) {
        const auto* attribute = Peek<GcDbAttribute>(id);
        if (!attribute || !IsEditedAttribute(*attribute)) continue;
        const std::wstring tag = ToUpper(attribute->tag());
        const std::wstring stored =
            fromSettings ? CDrawEntity::GetSettingString(kStampSection, kStampKeyPrefix + tag) : L"";
        read[tag] = stored.empty() ? BlockUtil::GetTextValue(*attribute, kFieldCode) : stored;
    }
    return read;
}

}  // namespace mopc
