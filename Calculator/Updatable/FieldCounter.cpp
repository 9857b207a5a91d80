/*
 * Answers a query by measuring the entities of a space into cached sources and adding up those
 * that match. The cache is keyed by space and kind of query, so all queries with the same key
 * share one pass over the entities. The region picks the candidates, then the matcher decides what
 * each one adds. Sources stay sorted by id and in place once built, because the lookup of chosen
 * objects and the frame index rely on it. After texts are rewritten, ForgetTexts must run before
 * the next count, or old contents are added up.
 */
#include "Calculator/Updatable/FieldCounter.h"

#include "Calculator/Common/Measures.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Spline.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"

namespace calculator {
namespace {

using Source = FieldCounter::Source;

// The returned number is also the index into the query's lengthTypes flags.
std::optional<LengthType> LengthTypeOf(const GcDbEntity& entity) {
    if (entity.isKindOf<GcDbLine>()) return kLines;
    if (entity.isKindOf<GcDbPolyline>() || entity.isKindOf<GcDb2dPolyline>() || entity.isKindOf<GcDb3dPolyline>())
        return kPolylines;
    if (entity.isKindOf<GcDbArc>()) return kArcs;
    if (entity.isKindOf<GcDbCircle>()) return kCircles;
    if (entity.isKindOf<GcDbSpline>()) return kSplines;
    if (entity.isKindOf<GcDbMline>()) return kMlines;
    return std::nullopt;
}

// Nothing for an entity that a query of this kind never counts.
std::optional<Source> Measure(const GcDbEntity& entity, int kind) {
    const auto source = [&](int type, double value, std::wstring_view name = {}) {
        return Source{entity.objectId(),
                      entity.layerId(),
                      entity.linetypeId(),
                      entity.colorIndex(),
                      entity.lineWeight(),
                      type,
                      value,
                      ToUpper(name)};
    };
    if (kind == kCountBlocks) {
        // Each block has the value 1 and the type 0; its real quantity is worked out later, as it
        // depends on the attributes of the query.
        if (entity.isKindOf<GcDbBlockReference>()) return source(0, 1, BlockUtil::GetBlockName(entity));
    } else if (kind == kCountLengths) {
        if (const auto type = LengthTypeOf(entity)) return source(*type, LengthOf(entity));
    } else if (kind == kCountAreas) {
        // Hatches are tested before the general area, so that they get their own type and pattern
        // name.
        if (const auto* hatch = entity.as<GcDbHatch>()) return source(kHatchAreas, hatch->area(), hatch->patternName());
        if (const auto area = AreaOf(entity)) return source(kPolylineAreas, *area);
    } else if (const auto* holder = entity.as<GcDbFieldHolder>(); holder && kind == kCountTexts) {
        // Both text types are indexes into textTypes. A query of kind kTargetOfProperties matches
        // no branch and measures nothing.
        return source(holder->isKindOf<GcDbDimension>() ? kDimensionTexts : kPlainTexts, NumberOf(*holder));
    }
    return std::nullopt;
}

// The conditions of a query, with its names looked up once.
class Matcher {
public:
    explicit Matcher(const CQuorinField& field)
        : field_(field), name_(ToUpper(field.kind == kCountBlocks ? field.blockName : field.hatchPattern)) {
        // PassesFilter tests whether the filter names a layer or linetype, not whether an id was
        // found, so a name that cannot be resolved does not switch its condition off.
        if (field.filter.layer) layerId_ = CDrawEntity::GetLayerId(*field.filter.layer);
        if (field.filter.linetype) linetypeId_ = gcdbWorkingDatabase()->linetypeTable().getAt(*field.filter.linetype);
    }

    // What the source adds to the total; nothing when it does not count.
    std::optional<double> Accumulate(Source& source) const {
        // The filter compares only stored fields, so it runs before block attributes are read from
        // the drawing.
        if (!PassesFilter(source)) return std::nullopt;
        if (field_.kind == kCountBlocks) return QuantityOf(source);
        return IsWantedType(source) ? std::optional(source.value) : std::nullopt;
    }

private:
    bool PassesFilter(const Source& source) const {
        const PropertyFilter& filter = field_.filter;
        return (!filter.layer || source.layerId == layerId_) &&
               (!filter.linetype || source.linetypeId == linetypeId_) &&
               (!filter.color || source.color == *filter.color) &&
               (!filter.lineWeight || source.lineWeight == *filter.lineWeight);
    }

    // Both names were put in upper case beforehand, so the comparison ignores case. An empty
    // wanted name accepts every source.
    bool HasWantedName(const Source& source) const { return name_.empty() || source.name == name_; }

    bool IsWantedType(const Source& source) const {
        if (field_.kind == kCountLengths) return field_.lengthTypes[source.type];
        if (field_.kind == kCountTexts) return field_.textTypes[source.type];
        // The pattern name restricts hatches only; areas of other entities pass on their flag
        // alone.
        return field_.areaTypes[source.type] && (source.type != kHatchAreas || HasWantedName(source));
    }

    static const std::wstring& ValueOf(Source& block, const std::wstring& attribute) {
        // Each attribute is read once per block and kept in the source, an empty value included.
        // These kept values are why ForgetTexts drops blocks as well as texts.
        const auto [entry, isNew] = block.blockValues.try_emplace(attribute);
        if (isNew) entry->second = BlockValue(block.id, attribute);
        return entry->second;
    }

    std::optional<double> QuantityOf(Source& block) const {
        // A condition without an attribute or without a value is always met.
        const auto meets = [&](const std::wstring& attribute, const std::wstring& value) {
            return attribute.empty() || value.empty() || EqualsNoCase(ValueOf(block, attribute), value);
        };
        if (!HasWantedName(block) || !meets(field_.attribute1, field_.value1) ||
            !meets(field_.attribute2, field_.value2))
            return std::nullopt;
        // The second attribute has two uses. With a value it is a condition, and a matching block
        // adds 1. Without a value it holds the quantity: a block whose attribute reads "3" adds 3
        // to the value but 1 to the count.
        if (field_.attribute2.empty() || !field_.value2.empty()) return 1;
        const std::wstring& quantity = ValueOf(block, field_.attribute2);
        // A block with an empty quantity is left out of the count too, not added as 0.
        return quantity.empty() ? std::nullopt : std::optional(SystemUtil::TextToDouble(quantity));
    }

    // A reference, so the query must outlive the matcher.
    const CQuorinField& field_;
    std::wstring name_;
    GcDbObjectId layerId_, linetypeId_;
};

}  // namespace

std::optional<FieldTotal> FieldCounter::Count(const CQuorinField& field, GcDbObjectId textId,
                                              GcDbObjectIdArray* contributors) {
    const FieldRegion& region = field.region;
    Sources& sources = SourcesOf(CDrawEntity::HandleTextToId(region.spaceHandle), field.kind);
    const Matcher matcher(field);
    FieldTotal total;
    GcDbObjectId frameId;
    const auto add = [&](Source& source) {
        // The text itself and the frame object are skipped. The lambda sees frameId by reference,
        // so the id set further down takes effect before the first source is added.
        const auto value = source.id == textId || source.id == frameId ? std::nullopt : matcher.Accumulate(source);
        if (!value) return;
        total.value += *value;
        ++total.count;
        if (contributors) contributors->push_back(source.id);
    };

    if (region.scope == kWholeSpace) {
        for (Source& source : sources.byId) add(source);
    } else if (region.scope == kChosenObjects) {
        for (Source* source : Chosen(sources, region.objectList)) add(*source);
    } else {
        std::optional frame = GcGeExtents(region.corner, region.opposite);
        // A frame object takes precedence over the two points. Its extents are read at each count,
        // so the frame follows the object when it is moved.
        if (!region.objectList.empty()) {
            frameId = CDrawEntity::HandleTextToId(region.objectList);
            const auto* object = Peek<GcDbEntity>(frameId);
            frame = object ? object->geomExtents() : std::nullopt;
        }
        if (!frame) return std::nullopt;
        // Widened by the tolerance, so that entities ending exactly on the frame still count as
        // inside.
        for (Source* source : InFrame(sources, frame->expandedBy(kGeTolerance))) add(*source);
    }

    // Texts 10, 20 and 60 sum to 90 and average 30, while the count stays 3. Without any texts the
    // value stays 0 and nothing is divided by zero.
    if (field.kind == kCountTexts && field.textMode == kAverageOfTexts && total.count > 0) total.value /= total.count;
    if (field.kind == kCountTexts && field.textMode == kNumberOfTexts) total.value = total.count;
    return total;
}

void FieldCounter::ForgetTexts() {
    // Whole entries go, because the frame index holds pointers into the sources next to it.
    std::erase_if(sources_, [](const auto& entry) {
        const int kind = entry.first.second;
        return kind == kCountTexts || kind == kCountBlocks;
    });
}

FieldCounter::Sources& FieldCounter::SourcesOf(GcDbObjectId spaceId, int kind) {
    // A space that cannot be opened leaves an empty entry, so its totals are 0.
    const auto [entry, isNew] = sources_.try_emplace({spaceId, kind});
    const auto* space = Peek<GcDbBlockTableRecord>(spaceId);
    if (isNew && space) {
        GcDbObjectIdArray ids = space->entityIds();
        // Chosen searches this list by id with a binary search, which needs the order.
        std::ranges::sort(ids);
        for (const GcDbObjectId id : ids) {
            if (auto source = Measure(*Peek<GcDbEntity>(id), kind)) entry->second.byId.push_back(std::move(*source));
        }
    }
    return entry->second;
}

std::vector<Source*> FieldCounter::InFrame(Sources& sources, const GcGeExtents& frame) {
    const auto leftEdge = [](const Box& box) { return box.extents.minPoint().x; };
    // Built on first use and kept. The pointers stay valid because byId is no longer changed and
    // map entries do not move.
    if (!sources.byLeftEdge) {
        sources.byLeftEdge.emplace();
        for (Source& source : sources.byId) {
            // Entities without extents never lie in a frame.
            if (const auto extents = Peek<GcDbEntity>(source.id)->geomExtents())
                sources.byLeftEdge->push_back({*extents, &source});
        }
        std::ranges::stable_sort(*sources.byLeftEdge, {}, leftEdge);
    }
    std::vector<Source*> inside;
    const std::vector<Box>& boxes = *sources.byLeftEdge;
    // A box inside the frame has its left edge between the frame's sides, so only that stretch is
    // visited. For a frame from 0 to 10 and left edges -1, 2, 9 and 12, the walk starts at 2 and
    // stops at 12; a box from 9 to 14 is then refused by contains.
    for (auto box = std::ranges::lower_bound(boxes, frame.minPoint().x, {}, leftEdge);
         box != boxes.end() && leftEdge(*box) <= frame.maxPoint().x; ++box) {
        if (frame.contains(box->extents)) inside.push_back(box->source);
    }
    return inside;
}

std::vector<Source*> FieldCounter::Chosen(Sources& sources, std::wstring_view objectList) {
    // The set drops handles listed twice, so no object is added twice.
    std::set<GcDbObjectId> ids;
    for (const std::wstring& handle : Tokenize(objectList, L";")) ids.insert(CDrawEntity::HandleTextToId(handle));
    std::vector<Source*> chosen;
    for (const GcDbObjectId id : ids) {
        const auto source = std::ranges::lower_bound(sources.byId, id, {}, &Source::id);
        // Objects that are in another space or do not suit the kind of query have no source here
        // and are passed over.
        if (source != sources.byId.end() && source->id == id) chosen.push_back(&*source);
    }
    return chosen;
}

}  // namespace calculator
