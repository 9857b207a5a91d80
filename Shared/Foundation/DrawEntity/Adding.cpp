// CDrawEntity: the object that adds entities.
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"

GcDbObjectIdArray* g_idCollector = nullptr;

namespace {

constexpr int kLongestDimensionText = 127;

bool IsBlockDefinition(const GcDbBlockTableRecord& record) {
    return !record.isLayout() && !record.isFromExternalReference();
}

std::unique_ptr<GcDbMText> MakeMText(const GcGePoint3d& location, std::wstring_view contents,
                                     const MTextProperties& properties) {
    auto text = std::make_unique<GcDbMText>();
    text->setAttachment(static_cast<AttachmentPoint>(std::clamp<int>(properties.attachment, kTopLeft, kBottomRight)));
    text->setContents(std::wstring(contents));
    text->setLocation(location);
    text->setTextHeight(properties.height);
    text->setLineSpacingFactor(properties.lineSpacing);
    text->setTextStyle(CDrawEntity::ResolveTextStyleId(properties.styleId));
    return text;
}

// The host draws the shelf under an attached text itself, so the leader ends at the shelf's beginning.
void AttachAnnotation(GcDbObjectId leaderId, GcDbObjectId annotationId) {
    auto leader = Open<GcDbLeader>(leaderId, kForWrite, kEvenIfLocked);
    if (!leader) return;
    if (leader->vertices().size() > 2) leader->removeLastVertex();
    const GcGePoint3d elbow = leader->vertices().back();
    leader->attachAnnotation(annotationId);
    leader->setDimVar(kDimtad, 1);
    leader->setDimVar(kDimgap, 0.001);
    leader->evaluateLeader();
    const GcGeVector3d offset = elbow - leader->vertices().back();
    leader->setVertexAt(leader->vertices().size() - 1, elbow);
    leader->setAnnotationOffset(offset);
}

// Nothing when the measurement, cut to tenths, is 0.
std::optional<std::wstring> MeasurementText(double measurement) {
    const double tenths = std::trunc(measurement * 10 + 0.001);
    if (tenths == 0) return std::nullopt;
    return Format(std::fmod(tenths, 10) == 0 ? L"%0.0f" : L"%0.1f", tenths / 10);
}

}  // namespace

void CDrawEntity::ResetProperties() {
    color = kKeepCurrent;
    lineWeight = kKeepCurrent;
    linetype.clear();
    layer.clear();
    dimStyleId = {};
    ownerId = {};
}

GcDbObjectId CDrawEntity::AddEntity(std::unique_ptr<GcDbEntity> entity, bool fromUcs) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database || !entity) return {};
    auto owner = Open<GcDbBlockTableRecord>(ownerId ? ownerId : database->currentSpaceId(), kForWrite);
    if (!owner) return {};

    if (!layer.empty() && !IsCurrentLayerName(layer)) {
        if (const GcDbObjectId layerId = GetOrCreateLayer(layer)) entity->setLayer(layerId);
    }
    if (!linetype.empty()) entity->setLinetype(linetype);
    if (IsBlockDefinition(*owner)) {
        entity->setColorIndex(kColorByBlock);
        entity->setLineWeight(kLineWeightByBlock);
    }
    if (color != kKeepCurrent) entity->setColorIndex(color);
    if (lineWeight != kKeepCurrent) entity->setLineWeight(lineWeight);
    if (fromUcs && !ownerId) {
        if (const GcGeMatrix3d ucs = gcedGetCurrentUCS(); ucs != GcGeMatrix3d()) entity->transformBy(ucs);
    }
    return AppendAndCollect(*owner, std::move(entity)).id();
}

Opened<GcDbEntity> CDrawEntity::AppendAndCollect(GcDbBlockTableRecord& owner, std::unique_ptr<GcDbEntity> entity) {
    Opened<GcDbEntity> added = owner.appendEntity(std::move(entity));
    if (added && g_idCollector) g_idCollector->push_back(added.id());
    return added;
}

GcDbObjectId CDrawEntity::AddLine(const GcGePoint3d& start, const GcGePoint3d& end) {
    auto line = std::make_unique<GcDbLine>(start, end);
    lineEnd = end;
    return AddEntity(std::move(line));
}

GcDbObjectId CDrawEntity::AddLineTo(double dx, double dy, double dz, const std::optional<GcGePoint3d>& start) {
    const GcGePoint3d from = start.value_or(lineEnd);
    return AddLine(from, NextPoint(from, dx, dy, dz));
}

GcDbObjectId CDrawEntity::AddPoint(const GcGePoint3d& point) {
    return AddEntity(std::make_unique<GcDbPoint>(point));
}

GcDbObjectId CDrawEntity::AddCircle(const GcGePoint3d& center, double radius) {
    return AddEntity(std::make_unique<GcDbCircle>(center, radius));
}

GcDbObjectId CDrawEntity::AddArc(const GcGePoint3d& center, double radius, double startRadians, double endRadians) {
    return AddEntity(std::make_unique<GcDbArc>(center, radius, startRadians, endRadians));
}

GcDbObjectId CDrawEntity::AddSolid(const GcGePoint3d& a, const GcGePoint3d& b, const GcGePoint3d& c,
                                   const GcGePoint3d& d) {
    return AddEntity(std::make_unique<GcDbSolid>(a, b, c, d));
}

GcDbObjectId CDrawEntity::Add2dPolyline(const GcGePoint3dArray& points, bool closed, double startWidth,
                                        double endWidth) {
    return AddEntity(std::make_unique<GcDb2dPolyline>(points, closed, startWidth, endWidth));
}

GcDbObjectId CDrawEntity::AddPolyline(const GcGePoint3dArray& points, const std::vector<double>& startWidths,
                                      const std::vector<double>& endWidths, const std::vector<double>& bulges) {
    if (points.empty()) return {};
    auto polyline = std::make_unique<GcDbPolyline>();
    for (size_t i = 0; i < points.size(); ++i) {
        const double bulge = i < bulges.size() ? bulges[i] : 0;
        if (i < startWidths.size() && i < endWidths.size()) {
            polyline->appendVertex(points[i].xy(), bulge, startWidths[i], endWidths[i]);
        } else {
            polyline->appendVertex(points[i].xy(), bulge);
        }
    }
    polyline->setElevation(points.front().z);
    return AddEntity(std::move(polyline));
}

GcDbObjectId CDrawEntity::AddText(const GcGePoint3d& position, std::wstring_view text, const TextProperties& properties,
                                  std::wstring_view fieldText) {
    auto entity = std::make_unique<GcDbText>();
    SetTextProperties(*entity, position, fieldText.empty() ? text : fieldText, properties);
    return AddEntity(std::move(entity));
}

GcDbObjectId CDrawEntity::AddMText(const GcGePoint3d& corner, const GcGePoint3d& opposite, std::wstring_view contents,
                                   const MTextProperties& properties, bool vertical) {
    GcGePoint3d location = corner;
    if (properties.attachment == kMiddleCenter) location = Midpoint(corner, opposite);
    // Not the middle: callers give the second corner at the height where the text shall stand.
    if (properties.attachment == kMiddleLeft) location.y = opposite.y;

    auto text = MakeMText(location, contents, properties);
    text->setWidth(std::abs(vertical ? opposite.y - corner.y : opposite.x - corner.x));
    if (vertical) text->setRotation(kHalfPi);
    return AddEntity(std::move(text));
}

CDrawEntity::AddedMText CDrawEntity::AddMTextAt(const GcGePoint3d& location, std::wstring_view contents,
                                                const MTextProperties& properties, bool background) {
    auto text = MakeMText(location, contents, properties);
    text->setBackgroundFill(background);
    AddedMText added{AddEntity(std::move(text)), 0, 1};
    if (const auto* stored = Peek<GcDbMText>(added.id)) added.width = stored->actualWidth();
    for (int at = -1; (at = Find(contents, kParagraphBreak, at + 1)) >= 0;) ++added.lineCount;
    return added;
}

GcDbObjectId CDrawEntity::AddLeaderFromArray(GcGePoint3dArray&& vertices, double dimScale, const LeaderStyle* style) {
    const GcGePoint3dArray points = std::move(vertices);
    return AddLeader(points, dimScale, style);
}

GcDbObjectId CDrawEntity::AddLeader(const GcGePoint3dArray& vertices, double dimScale, const LeaderStyle* style) {
    const GcDbDatabase* database = gcdbWorkingDatabase();
    if (!database || vertices.size() < 2) return {};
    auto leader = std::make_unique<GcDbLeader>();
    for (const GcGePoint3d& vertex : vertices) leader->appendVertex(vertex);
    leader->setDimensionStyle(style && style->dimStyleId ? style->dimStyleId : database->dimstyle());
    leader->setDimVar(kDimscale, dimScale);
    if (style) {
        leader->setDimVar(kDimldrblk, style->arrowBlockId);
        leader->setDimVar(kDimasz, style->arrowSize);
    }
    const GcDbObjectId id = AddEntity(std::move(leader));
    if (style && style->annotationId) AttachAnnotation(id, style->annotationId);
    return id;
}

GcDbObjectId CDrawEntity::AddRotatedDimension(const GcGePoint3d& first, const GcGePoint3d& second, double dx, double dy,
                                              const std::optional<std::wstring>& text) {
    // The dimension line lies beyond whichever point is the outer one.
    const bool isVertical = dy == 0;
    const GcGeVector3d half = (first - second) / 2;
    const GcGePoint3d bySecond = isVertical ? NextPoint(second, dx, half.y) : NextPoint(second, half.x, dy);
    const GcGePoint3d byFirst = isVertical ? NextPoint(first, dx, -half.y) : NextPoint(first, -half.x, dy);
    const bool secondIsOuter = isVertical ? std::abs(bySecond.x - first.x) > std::abs(byFirst.x - second.x)
                                          : std::abs(bySecond.y - first.y) > std::abs(byFirst.y - second.y);

    auto dimension =
        GcDbDimension::rotated(isVertical ? kHalfPi : 0, first, second, secondIsOuter ? bySecond : byFirst);
    if (dimStyleId) dimension->setDimensionStyle(dimStyleId);
    const std::optional<std::wstring> shown = text ? text : MeasurementText(dimension->measurement());
    if (!shown) return {};
    dimension->setDimensionText(Left(*shown, kLongestDimensionText));
    return AddEntity(std::move(dimension));
}

GcGePoint3d CDrawEntity::NextPoint(const GcGePoint3d& base, double dx, double dy, double dz) {
    return currentPoint = OffsetPoint(base, dx, dy, dz);
}

GcGePoint3d CDrawEntity::MoveCurrentPoint(double dx, double dy, double dz) {
    return NextPoint(currentPoint, dx, dy, dz);
}

GcGePoint3d CDrawEntity::OffsetPoint(const GcGePoint3d& point, double dx, double dy, double dz) {
    return point + GcGeVector3d(dx, dy, dz);
}

GcGePoint3d CDrawEntity::PolarFromDirection(const GcGePoint3d& base, const GcGePoint3d& towards, double extraDegrees,
                                            double distance) {
    return base.polar((towards - base).angle() + CDrawEntity::DegToRad(extraDegrees), distance);
}

void CDrawEntity::ApplyEntityProperties(GcDbEntity& entity) const {
    const GcDbDatabase* database = entity.databaseOrWorking();
    if (!database) return;
    entity.setColorIndex(color < 0 ? database->variable(L"CECOLOR").asInt() : color);
    entity.setLineWeight(lineWeight == kKeepCurrent ? database->variable(L"CELWEIGHT").asInt() : lineWeight);
    if (linetype.empty()) {
        entity.setLinetype(database->celtype());
    } else {
        entity.setLinetype(linetype);
    }
}

ErrorStatus CDrawEntity::ExplodeEntity(GcDbObjectId id) {
    auto entity = Open<GcDbEntity>(id, kForWrite);
    if (!entity) return entity.status();
    if (const auto owner = Open<GcDbBlockTableRecord>(entity->ownerId(), kForWrite); !owner) return owner.status();
    EntityList parts = entity->explode();
    if (parts.empty()) return eNotApplicable;
    ownerId = entity->ownerId();
    for (auto& part : parts) AddEntity(std::move(part), false);
    return entity->erase();
}
