/*
 * Gives the tests short ways to fill the current drawing and to ask what is in it. The queries
 * take a block id, where a null id stands for the current space, and list only the entities
 * directly in that block. Those that must find a particular thing throw when it is missing, which
 * fails the test at the query and not later on a null pointer. References returned point at
 * objects in the drawing, not at copies.
 */
#include "Tests/Support/DrawingQueries.h"

#include <stdexcept>

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/Wildcard.h"

namespace {

// The first attribute with the tag wins, compared without case; null when there is none.
const GcDbAttribute* FindAttribute(const GcDbBlockReference& reference, std::wstring_view tag) {
    for (const GcDbObjectId id : reference.attributeIds())
        if (const auto* attribute = Peek<GcDbAttribute>(id); EqualsNoCase(attribute->tag(), tag)) return attribute;
    return nullptr;
}

// A reference to a dynamic block may point at an anonymous variant of it. The name of the dynamic
// block is then the one to match against; other references give the name of their own record.
std::wstring EffectiveName(const GcDbBlockReference& reference) {
    const GcDbObjectId dynamic = GcDbDynBlockReference(reference.objectId()).dynamicBlockTableRecord();
    return SymbolName(dynamic ? dynamic : reference.blockTableRecord());
}

GcDbObjectId EnsureBlock(std::wstring_view name) {
    if (const GcDbObjectId existing = Db().blockTable().getAt(name)) return existing;
    const auto block = Db().blockTable().add(name);
    if (!block) throw std::runtime_error("No block can be named " + ToUtf8(name));
    block->appendEntity(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(10, 0)));
    return block.id();
}

}  // namespace

// Turns the lack of a working database into an exception before it is dereferenced.
GcDbDatabase& Db() {
    if (!gcdbWorkingDatabase()) throw std::runtime_error("No drawing is open");
    return *gcdbWorkingDatabase();
}

GcDbObjectId AddLine(double x1, double y1, double x2, double y2) {
    return Add<GcDbLine>(GcGePoint3d(x1, y1), GcGePoint3d(x2, y2));
}

GcDbObjectId AddInsert(std::wstring_view block, const GcGePoint3d& position, const TagValues& attributes) {
    constexpr double kHeight = 2.5;
    const auto reference =
        Db().appendToCurrentSpace(std::make_unique<GcDbBlockReference>(position, EnsureBlock(block)));
    GcGePoint3d place = position;
    for (const auto& [tag, value] : attributes) {
        // Attributes are stacked upwards in steps of 5: for an insert at (0, 200) the first stands
        // at (0, 205), the next at (0, 210).
        place.y += 2 * kHeight;
        auto attribute = std::make_unique<GcDbAttribute>();
        attribute->setTag(tag);
        attribute->setTextString(value);
        attribute->setHeight(kHeight);
        attribute->setPosition(place);
        reference->appendAttribute(std::move(attribute));
    }
    return reference.id();
}

GcDbObjectIdArray EntityIds(GcDbObjectId block) {
    // An id of some other kind of object gives no record here and is reported below.
    const auto* record = Peek<GcDbBlockTableRecord>(block ? block : Db().currentSpaceId());
    if (!record) throw std::runtime_error("The id is not that of a block");
    return record->entityIds();
}

// The caller decides what was expected; the count serves only for the message.
void RequireCount(bool asExpected, size_t count) {
    if (!asExpected) throw std::runtime_error("Looked for one entity and found " + std::to_string(count));
}

std::vector<std::wstring> EntityTypes(GcDbObjectId block) {
    std::vector<std::wstring> types;
    for (const GcDbEntity* entity : All(block)) types.emplace_back(entity->dxfName());
    return types;
}

std::vector<std::wstring> Texts(GcDbObjectId block) {
    std::vector<std::wstring> texts;
    // Field holders include more than texts, so the type name is checked. Texts of attributes are
    // not listed, since they belong to their references.
    for (const auto* holder : All<GcDbFieldHolder>(block))
        if (holder->dxfName() == L"TEXT" || holder->dxfName() == L"MTEXT") texts.push_back(holder->heldText());
    return texts;
}

std::vector<const GcDbBlockReference*> Inserts(std::wstring_view namePattern, GcDbObjectId block) {
    auto found = All<GcDbBlockReference>(block);
    // The pattern is matched against the effective name, so inserts of a dynamic block are found
    // by the name of that block.
    std::erase_if(found,
                  [&](const auto* reference) { return !MatchesPattern(EffectiveName(*reference), namePattern); });
    return found;
}

const GcDbBlockReference& InsertWith(std::wstring_view tag, std::wstring_view value, GcDbObjectId block) {
    auto found = All<GcDbBlockReference>(block);
    std::erase_if(found, [&](const auto* reference) {
        const GcDbAttribute* attribute = FindAttribute(*reference, tag);
        // The tag is compared without case, the value exactly.
        return !attribute || attribute->textString() != value;
    });
    // Must come before front(), which is undefined for an empty vector. Two matches are an error
    // as well, since the choice would be arbitrary.
    RequireCount(found.size() == 1, found.size());
    return *found.front();
}

const GcDbAttribute& AttributeOf(const GcDbBlockReference& reference, std::wstring_view tag) {
    const GcDbAttribute* attribute = FindAttribute(reference, tag);
    if (!attribute) throw std::runtime_error("The reference has no attribute " + ToUtf8(tag));
    return *attribute;
}

std::wstring AttributeValue(const GcDbBlockReference& reference, std::wstring_view tag) {
    return AttributeOf(reference, tag).textString();
}

// Keeps the order of the attributes in the reference, and repeated tags stay separate pairs.
TagValues AttributeValues(const GcDbBlockReference& reference) {
    TagValues values;
    for (const GcDbObjectId id : reference.attributeIds())
        values.emplace_back(Peek<GcDbAttribute>(id)->tag(), Peek<GcDbAttribute>(id)->textString());
    return values;
}

// References without the tag are skipped, so the list can be shorter than the number of inserts.
std::vector<std::wstring> ValuesOfTag(std::wstring_view tag, GcDbObjectId block) {
    std::vector<std::wstring> values;
    for (const auto* reference : All<GcDbBlockReference>(block))
        if (const GcDbAttribute* attribute = FindAttribute(*reference, tag)) values.push_back(attribute->textString());
    return values;
}
