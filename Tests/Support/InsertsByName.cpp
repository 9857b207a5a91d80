// The query of DrawingQueries.h that sees through dynamic blocks.

#include "Platform/Database/DynamicBlocks/DynBlockReference.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Wildcard.h"
#include "Tests/Support/DrawingQueries.h"

namespace {

std::wstring EffectiveName(const GcDbBlockReference& reference) {
    // A null dynamic record means that the reference goes by the name of the block it points to
    // directly.
    const GcDbObjectId dynamic = GcDbDynBlockReference(reference.objectId()).dynamicBlockTableRecord();
    return SymbolName(dynamic ? dynamic : reference.blockTableRecord());
}

}  // namespace

std::vector<const GcDbBlockReference*> Inserts(std::wstring_view namePattern, GcDbObjectId block) {
    auto found = All<GcDbBlockReference>(block);
    // Erasing keeps the rest in order, so the result still lists references as they were added,
    // like the result of All.
    std::erase_if(found,
                  [&](const auto* reference) { return !MatchesPattern(EffectiveName(*reference), namePattern); });
    return found;
}
