// CDrawEntity: objects by id, their measures, and the kinds of the product's blocks.
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Types.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"

namespace {

// Below this a hatch is taken to have no area of its own.
constexpr double kSmallestArea = 1e-6;

double DimensionLength(const GcDbDimension& dimension) {
    if (dimension.dimensionText().empty()) return dimension.measurement();
    const std::wstring measurement = SystemUtil::DoubleToText(dimension.measurement());
    return CDrawEntity::TextToNumberSum(Replace(dimension.dimensionText(), L"<>", measurement));
}

}  // namespace

Opened<GcDbObject> CDrawEntity::OpenObject(GcDbObjectId id, OpenMode mode) {
    auto object = Open(id, mode);
    if (!object) gcutPrint(L"\n Ошибка извлечения объекта\n");
    return object;
}

Opened<GcDbObject> CDrawEntity::OpenObjectByName(const TypedValue& entityName, OpenMode mode) {
    return OpenObject(entityName.asId(), mode);
}

GcDbObjectId CDrawEntity::GetLastEntityId() {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? database->lastEntity() : GcDbObjectId();
}

Opened<GcDbObject> CDrawEntity::OpenLastEntity(OpenMode mode) {
    return OpenObject(GetLastEntityId(), mode);
}

bool CDrawEntity::ObjectExists(GcDbObjectId id) {
    return Peek(id) != nullptr;
}

GcDbObjectId CDrawEntity::GetOwnerId(GcDbObjectId id) {
    const GcDbObject* object = Peek(id);
    return object ? object->ownerId() : GcDbObjectId();
}

GcDbObjectIdArray CDrawEntity::GetGroupEntityIds(GcDbObjectId groupId) {
    const auto* group = Peek<GcDbGroup>(groupId);
    return group ? group->entityIds() : GcDbObjectIdArray();
}

bool CDrawEntity::EraseObject(GcDbObjectId id) {
    auto object = Open(id, kForWrite);
    return object && object->erase() == eOk;
}

bool CDrawEntity::EraseObjects(GcDbObjectIdArray& ids) {
    bool erasedAll = true;
    for (const GcDbObjectId id : ids) erasedAll &= EraseObject(id);
    if (erasedAll) ids.clear();
    return erasedAll;
}

std::wstring CDrawEntity::IdToHandleText(GcDbObjectId id) {
    return id ? HandleToText(id.handle()) : L"";
}

std::wstring CDrawEntity::HandleToText(const GcDbHandle& handle) {
    return handle.text();
}

GcDbObjectId CDrawEntity::HandleTextToId(std::wstring_view handle) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    return database && !handle.empty() ? database->idFromHandle(GcDbHandle::fromText(handle)) : GcDbObjectId();
}

CDrawEntity::EntityColor CDrawEntity::GetEntityColor(GcDbObjectId id) {
    const auto* entity = Peek<GcDbEntity>(id);
    if (!entity) return {};
    if (entity->colorIndex() != kColorByLayer) return {entity->colorIndex(), entity->linetype()};
    const auto* record = Peek<GcDbLayerTableRecord>(entity->layerId());
    return {record ? record->colorIndex() : -1, entity->linetype()};
}

double CDrawEntity::GetObjectLength(GcDbObjectId id, bool skipPosBlocks) {
    if (const auto* curve = Peek<GcDbCurve>(id)) return curve->length();
    if (const auto* dimension = Peek<GcDbDimension>(id)) return DimensionLength(*dimension);
    if (const auto* mline = Peek<GcDbMline>(id)) return GetMlineLength(*mline);
    if (skipPosBlocks && IsPosBlock(id)) return 0;
    return ToDoubleWithComma(BlockUtil::GetAttributeText(id, L"ДЛИНА"));
}

double CDrawEntity::SumLengths(const GcDbObjectIdArray& ids) {
    double sum = 0;
    for (const GcDbObjectId id : ids) sum += GetObjectLength(id, true);
    return sum;
}

double CDrawEntity::GetMlineLength(const GcDbMline& mline) {
    GcGePoint3dArray points = mline.vertexPoints();
    if (mline.isClosed() && !points.empty()) points.push_back(points.front());
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
    return length;
}

double CDrawEntity::GetHatchArea(const GcDbHatch& hatch) {
    if (const double own = hatch.area(); own > kSmallestArea) return own;
    double sum = 0;
    for (const HatchLoop& loop : hatch.loops()) {
        const double area = std::abs(loop.path().signedArea());
        sum += loop.isExternal() ? area : -area;
    }
    return std::abs(sum);
}

ErrorStatus CDrawEntity::GetDimstyleData(const GcDbDimension& dimension, GcDbDimStyleTableRecord& style) {
    const DimVars settings = dimension.dimVars();
    for (const TypedValue& value : settings.values()) style.setVariable(value);
    return eOk;
}

bool CDrawEntity::HighlightEntity(GcDbObjectId id) {
    const auto* entity = Peek<GcDbEntity>(id);
    if (entity) entity->highlight();
    return entity != nullptr;
}

bool CDrawEntity::UnhighlightEntity(GcDbObjectId id) {
    const auto* entity = Peek<GcDbEntity>(id);
    if (entity) entity->highlight(false);
    return entity != nullptr;
}

void CDrawEntity::AppendResbufChain(ValueList& chain, ValueList tail) {
    chain.insert(chain.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
}

double CDrawEntity::GetObjectScale(GcDbObjectId id, bool blocksOnly) {
    if (const auto* reference = Peek<GcDbBlockReference>(id)) {
        const std::wstring name = SymbolName(reference->blockTableRecord());
        const bool isOurs = IsRowBlockName(name) || StartsWithNoCase(name, kPosBlockPrefix);
        return isOurs ? std::abs(reference->scaleFactors().sx) : 0;
    }
    if (blocksOnly) return 0;
    if (const auto* dimension = Peek<GcDbDimension>(id)) return dimension->dimVars().get(kDimscale);
    const auto* entity = Peek<GcDbEntity>(id);
    return entity ? entity->linetypeScale() : 0;
}

bool CDrawEntity::IsPointOnSegment2d(const GcGePoint3d& point, const GcGePoint3d& start, const GcGePoint3d& end,
                                     double tolerance) {
    const double detour = start.xy().distanceTo(point.xy()) + end.xy().distanceTo(point.xy());
    return detour - start.xy().distanceTo(end.xy()) <= tolerance;
}

bool CDrawEntity::PtInRectXY(const CRect& rect, const GcGePoint3d& point) {
    const double x = std::trunc(point.x);
    const double y = std::trunc(point.y);
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool CDrawEntity::IsRowBlockName(std::wstring_view name) {
    return StartsWithNoCase(name, kRowBlockPrefix);
}

bool CDrawEntity::IsRowBlock(GcDbObjectId id) {
    return IsRowBlockName(BlockUtil::GetBlockName(id));
}

bool CDrawEntity::IsPosBlockName(std::wstring_view name) {
    return StartsWithNoCase(name, kPosBlockPrefix) || StartsWithNoCase(name, kProgramInsertPrefix);
}

bool CDrawEntity::IsPosBlock(GcDbObjectId id) {
    const std::wstring name = BlockUtil::GetBlockName(id);
    return IsPosBlockName(name) || (!IsRowBlockName(name) && BlockUtil::GetAttributeData(id, L"ПОЗИЦИЯ"));
}

bool CDrawEntity::IsBlockPos(const GcDbObject& object) {
    LogDebug("CDrawEntity::IsBlockPos");
    if (!object.isKindOf<GcDbBlockReference>()) return false;
    return object.isModified() ? IsPosBlockName(BlockUtil::GetBlockName(object)) : IsPosBlock(object.objectId());
}

bool IsBlockReferencedOnce(GcDbObjectId blockId) {
    const auto* block = Peek<GcDbBlockTableRecord>(blockId);
    return !block || block->blockReferenceIds().size() == 1;
}

GcDbObjectIdArray SelectionToIdArray(const GcDbObjectIdArray& selection, bool withPositions, std::wstring_view prefix) {
    GcDbObjectIdArray ids = selection;
    if (!prefix.empty()) {
        std::erase_if(ids, [&](GcDbObjectId id) {
            const std::wstring name = BlockUtil::GetBlockName(id);
            const bool matches = EqualsNoCase(Left(name, Length(kRowBlockPrefix)), prefix);
            return !matches && !(withPositions && CDrawEntity::IsPosBlockName(name));
        });
    }
    gcdbEvaluateFields(ids);
    return ids;
}
