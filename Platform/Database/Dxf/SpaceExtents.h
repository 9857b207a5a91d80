// The extents of what a space holds, as the header of a file gives them to other programs, which zoom by them.
#pragma once

#include <unordered_map>
#include <vector>

#include "Platform/Database/ObjectId.h"
#include "Platform/Geometry/Extents.h"

class GcDbBlockReference;
class GcDbDatabase;
class GcDbEntity;

namespace dxf {

// In world coordinates; empty when the space holds nothing that has a size. A block reference counts as the box of
// its block, measured once for all its references and put in each one's place (the box round that box's corners,
// which fits tightly unless the reference turns the block), and as its attributes.
GcGeExtents SpaceExtents(GcDbObjectId spaceId);

// The same, measured entity by entity by a walk that goes through the blocks for its own ends, as the writer of a file
// does: each block's own box, and the references it holds, which are put together at the end. Blocks that the walk
// left out are measured then.
class BlockBoxes {
public:
    struct Block {
        GcGeExtents own;  // of what is not a reference
        struct Reference {
            const GcDbBlockReference* reference;
            bool isVisible;
        };
        std::vector<Reference> references;
        bool isMeasured = false;
    };

    // The block whose entities follow, in their order, each of them once.
    Block& begin(GcDbObjectId blockId);
    static void add(Block& block, const GcDbEntity& entity);

    GcGeExtents ofSpace(GcDbObjectId spaceId);

private:
    const Block& measured(GcDbObjectId blockId);
    GcGeExtents placed(const GcDbBlockReference& reference, const GcGeExtents& block) const;

    std::unordered_map<GcDbObjectId, Block> blocks_;
};

}  // namespace dxf
