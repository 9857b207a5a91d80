/*
 * Makes, recognises and erases the anonymous blocks that are drawn from a dynamic definition. The
 * link between the two is the definition's handle, which MakeRepresentation writes into the XData
 * of the new block and RepresentedDefinition follows back. Each call of MakeRepresentation adds
 * another block, so sharing one is up to the caller.
 */
#include "Platform/Database/DynamicBlocks/Representation.h"

#include "Platform/Database/Cloning.h"
#include "Platform/Database/Database.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/DynamicBlocks/Reshaping.h"
#include "Platform/Database/Tables/BlockTableRecord.h"

namespace dynamic_block {
namespace {

// The drawing format's own link from a representation to its definition, so other programs find the name too.
constexpr std::wstring_view kDefinitionLink = L"AcDbBlockRepBTag";
constexpr int kDefinitionLinkVersion = 1;

}  // namespace

// The result is also null when the handle leads to no block, to a layout or back to the block
// itself.
GcDbObjectId RepresentedDefinition(const GcDbBlockTableRecord& block) {
    if (!block.database() || !block.isAnonymous()) return {};
    const ValueList link = block.xData(kDefinitionLink);
    const TypedValue* handle = FindValue(link, kDxfXdHandle);
    if (!handle) return {};
    const GcDbObjectId id = block.database()->idFromHandle(GcDbHandle::fromText(handle->asText()));
    const auto* definition = Peek<GcDbBlockTableRecord>(id);
    return definition && definition != &block && !definition->isLayout() ? id : GcDbObjectId();
}

GcDbObjectId MakeRepresentation(const GcDbBlockTableRecord& definition, const Parameters& parameters,
                                const Values& values) {
    const auto block = definition.database()->blockTable().add(kAnonymousBlockName);
    block->setOrigin(definition.origin());
    block->setXData({{kDxfRegAppName, kDefinitionLink},
                     {kDxfXdInteger16, kDefinitionLinkVersion},
                     {kDxfXdHandle, definition.handle().text()}});
    WriteValues(*block, values);

    const GcDbObjectIdArray originalIds = definition.entityIds();
    const IdMap copies = DeepClone(originalIds, block.id());
    CopyDrawOrder(definition, *block, copies);
    // The copies are still as drawn here, which Reshape relies on: it works out the steps on the
    // original and applies them to the copy.
    for (const GcDbObjectId id : originalIds) {
        if (const auto copy = Open<GcDbEntity>(copies[id], kForWrite, kEvenIfLocked)) {
            Reshape(*copy, *Peek<GcDbEntity>(id), parameters, values);
        }
    }
    return block.id();
}

void ReleaseRepresentation(GcDbObjectId representationId) {
    const auto block = Open<GcDbBlockTableRecord>(representationId, kForWrite);
    // A block that a reference still shows is left alone, so a call that comes too early does
    // nothing.
    if (!block || !block->blockReferenceIds().empty()) return;
    block->eraseEntities();
    block->erase();
}

}  // namespace dynamic_block
