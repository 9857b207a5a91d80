/*
 * Finds the class that fits a record or an object and runs the declaration of its group codes. The
 * lists of classes from the other sources are gathered once into a catalogue with two indexes: by
 * record type, for creating objects while reading, and by kind, for finding the codes of an object
 * that exists. Entities get their common codes declared here, ahead of those of their class. The
 * same declarations serve reading and writing, so steps that differ ask the filer which one is
 * going on.
 */
#include "Platform/Database/Dxf/Classes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Vertex.h"
#include "Platform/Database/Graphics/Palette.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

// Sizes an array that is indexed by kind, so kXrecord has to stay the greatest kind; a later one
// would index past the end.
constexpr size_t kKinds = static_cast<size_t>(ClassKind::kXrecord) + 1;

// A type can belong to several classes, which keep the order of their lists. The keys are views,
// so the type names must outlive the catalogue, as literals do.
struct Catalogue {
    std::unordered_map<std::string_view, std::vector<Class>> byType;
    std::array<std::optional<Class>, kKinds> byKind;
};

const Catalogue& TheCatalogue() {
    static const Catalogue kCatalogue = [] {
        Catalogue catalogue;
        for (const auto group :
             {CurveClasses, AreaClasses, AnnotationClasses, TableRecordClasses, ObjectClasses, ForeignClasses}) {
            for (const Class& entry : group()) {
                // A class without a type is never made from a record by name, but can still be
                // found by its kind.
                if (!entry.type.empty()) catalogue.byType[entry.type].push_back(entry);
                std::optional<Class>& byKind = catalogue.byKind[static_cast<size_t>(entry.kind)];
                // The first class listed for a kind wins, so the order of the groups and of their
                // entries matters.
                if (!byKind) byKind = entry;
            }
        }
        return catalogue;
    }();
    return kCatalogue;
}

bool IsInPaperSpace(const GcDbEntity& entity) {
    // Only the beginning of the name is compared, so numbered paper spaces count too. An entity
    // without a block is not in paper space.
    const auto* block = Peek<GcDbSymbolTableRecord>(entity.blockId());
    return block && StartsWithNoCase(block->name(), kPaperSpaceName);
}

}  // namespace

bool Filer::isInPaperSpace(const GcDbEntity& entity) const {
    return IsInPaperSpace(entity);
}

namespace {

void DeclareEntity(Filer& f, GcDbEntity& entity, Scope scope) {
    EntityProperties& properties = Unlocked(entity.properties());
    f.subclass("AcDbEntity", scope);
    if (f.isReading() || f.isInPaperSpace(entity)) f.derived(67, 1);
    f.ignore(410);  // the name of the layout
    f.symbol(8, TableKind::kLayer, properties.layerId, "0");
    if (f.isReading() || !EqualsNoCase(SymbolName(properties.linetypeId), L"ByLayer")) {
        f.symbol(6, TableKind::kLinetype, properties.linetypeId, "ByLayer");
    }
    // Being off is for layers only, so the answer is dropped here: an entity with colour -3 simply
    // gets colour 3.
    bool off = false;
    if (f.isReading() || !properties.color.isByLayer()) DeclareColor(f, properties.color, off, GcCmColor());
    if (f.optional(370, properties.lineWeight, kLineWeightByLayer)) {
        // A weight from the file may be any number, so it is moved to the nearest of the known
        // ones.
        properties.lineWeight = static_cast<std::int16_t>(NearestLineWeight(properties.lineWeight));
    }
    f.optional(48, properties.linetypeScale, 1.0);
    // The code says hidden where the property says visible, hence the two negations.
    if (bool hidden = !properties.visible; f.optional(60, hidden)) properties.visible = !hidden;
    if (f.isReading()) properties.colorIsSet = properties.lineWeightIsSet = properties.linetypeScaleIsSet = true;
}

}  // namespace

// An object of a class derived from one of ours is saved as that one, whose kind it carries.
const Class& ClassFor(const GcDbObject& object) {
    const std::optional<Class>& found = TheCatalogue().byKind[static_cast<size_t>(object.classKind())];
    if (!found) throw std::logic_error("no group codes are declared for " + ToUtf8(object.dxfName()));
    return *found;
}

bool IsKnownType(std::string_view type) {
    return TheCatalogue().byType.contains(type);
}

bool IsKnownRecordType(std::string_view type) {
    static constexpr std::string_view kStructure[] = {"SECTION", "ENDSEC", "TABLE", "ENDTAB", "BLOCK",
                                                      "ENDBLK",  "SEQEND", "CLASS", "EOF"};
    return IsKnownType(type) || std::ranges::find(kStructure, type) != std::end(kStructure);
}

std::unique_ptr<GcDbObject> CreateObject(const Record& record, const GcDbEntity* parent) {
    const auto found = TheCatalogue().byType.find(record.type);
    if (found == TheCatalogue().byType.end()) return nullptr;
    for (const Class& entry : found->second) {
        // The first class that accepts the record is taken, and one without a filter accepts
        // everything, so it must be listed after those with filters. If all refuse, the result is
        // null, as for an unknown type.
        if (entry.accepts && !entry.accepts(record, parent)) continue;
        auto object = entry.create();
        if (const auto* polyline = parent ? parent->as<GcDb2dPolyline>() : nullptr) {
            if (auto* vertex = object->as<GcDb2dVertex>()) {
                // The widths of the polyline are set before the vertex's codes are read, so they
                // remain only where the vertex gives none.
                vertex->edit().startWidth = polyline->data().defaultStartWidth;
                vertex->edit().endWidth = polyline->data().defaultEndWidth;
            }
        }
        return object;
    }
    return nullptr;
}

void DeclareCodes(Filer& filer, GcDbObject& object) {
    const Class& entry = ClassFor(object);
    if (entry.isEntity) {
        DeclareEntity(filer, static_cast<GcDbEntity&>(object),
                      entry.isForeignEntity ? Scope::kSubclassOnly : Scope::kWholeRecord);
    }
    entry.declare(filer, object);
}

void DeclareColor(Filer& f, GcCmColor& color, bool& off, GcCmColor usual) {
    // The sign carries the state of a layer: colour 5 switched off is written as -5, and reading
    // it gives off and 5 again.
    std::int64_t index = off ? -color.colorIndex() : color.colorIndex();
    std::uint32_t rgb = color.rgb().value_or(0);
    const bool hasIndex = f.field(62, index);
    const bool hasRgb = (f.isReading() || color.rgb()) && f.field(420, rgb);
    if (!f.isReading()) return;

    off = index < 0;
    const bool isValid = hasIndex && index >= -kColorByLayer && index <= kColorByLayer;
    const int validIndex = isValid ? static_cast<int>(std::abs(index)) : usual.colorIndex();
    // An RGB value keeps a valid index beside it; without one, the nearest palette colour is
    // worked out from its low 24 bits. With neither, the usual colour's index is used.
    color = hasRgb ? GcCmColor(isValid ? validIndex : NearestColorIndex(rgb & 0xFFFFFF), rgb) : GcCmColor(validIndex);
}

}  // namespace dxf
