#include "Mopc/Rescue/References.h"

#include <unordered_set>

#include "Platform/Database/Database.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Path.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace mopc {
namespace {

std::vector<const GcDbBlockTableRecord*> ExternalReferences() {
    std::vector<const GcDbBlockTableRecord*> blocks;
    for (const GcDbObjectId id : gcdbWorkingDatabase()->blockTable().ids())
        if (const auto* block = Peek<GcDbBlockTableRecord>(id); block->isFromExternalReference())
            blocks.push_back(block);
    return blocks;
}

template <class Foreign>
std::vector<const Foreign*> AllOfType(std::wstring_view type) {
    std::vector<const Foreign*> found;
    for (const GcDbObjectId id : gcdbWorkingDatabase()->objectIds())
        if (const auto* object = Peek<Foreign>(id); object && object->dxfName() == type && id.isAlive())
            found.push_back(object);
    return found;
}

// Nothing when the path stays as it is.
std::optional<std::wstring> ConvertPath(const std::wstring& path) {
    if (os::IsRelativePath(path)) return std::nullopt;
    const std::wstring beside =
        os::JoinPath(CDrawEntity::GetParentFolder(SystemUtil::GetDrawingFileName()), CDrawEntity::SplitFileName(path));
    const std::wstring& file = os::FileExists(path) ? path : beside;
    const std::wstring relative = SystemUtil::MakePathRelativeToDrawing(file);
    if (!os::FileExists(file) || relative == file) return std::nullopt;
    return relative;
}

}  // namespace

void MakeReferencePathsRelative() {
    for (const auto* block : ExternalReferences())
        if (const auto path = ConvertPath(block->pathName()))
            Open<GcDbBlockTableRecord>(block->objectId(), kForWrite)->edit().pathName = *path;

    for (const auto* definition : AllOfType<GcDbForeignObject>(L"IMAGEDEF")) {
        const ValueList& values = definition->data().values;
        const TypedValue* file = FindValue(values, kDxfText);
        if (const auto path = file ? ConvertPath(file->asText()) : std::nullopt) {
            const auto index = file - values.data();
            Open<GcDbForeignObject>(definition->objectId(), kForWrite)->edit().values[index].value = *path;
        }
    }
}

void EraseOrphanReferences() {
    for (const auto* block : ExternalReferences())
        if (block->blockReferenceIds().empty()) CDrawEntity::EraseObject(block->objectId());

    std::unordered_set<GcDbObjectId> shown;
    for (const auto* image : AllOfType<GcDbForeignEntity>(L"IMAGE"))
        if (const TypedValue* definition = FindValue(image->data().values, kDxfHardPointerId))
            shown.insert(definition->asId());
    for (const auto* definition : AllOfType<GcDbForeignObject>(L"IMAGEDEF"))
        if (!shown.contains(definition->objectId())) CDrawEntity::EraseObject(definition->objectId());
}

}  // namespace mopc
