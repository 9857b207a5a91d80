// Taking objects off their layers: over to a target layer, or out of the drawing.
#pragma once

#include <functional>
#include <unordered_set>

#include "Platform/Database/ObjectId.h"

class GcDbEntity;

namespace mopc {

using LayerSet = std::unordered_set<GcDbObjectId>;

struct LayerMove {
    // In the order of the dialog's radio buttons.
    enum Properties { kUnchanged, kKeepLook, kByLayer };

    std::function<bool(const GcDbEntity&)> takes{};
    GcDbObjectId target{};
    bool erase = false;
    int properties = kKeepLook;

    // Treats the entities of one block, and adds to `failed` the layer of each that could not be changed.
    void ProcessBlock(GcDbObjectId blockId, LayerSet& failed) const;

private:
    void ProcessEntity(GcDbEntity& entity) const;
};

// Which objects count as "texts" or "dimensions".
struct ObjectFilter {
    enum Kind { kTextObjects, kDimensionObjects };

    int kind = kTextObjects;
    bool singleLine = true;
    bool multiLine = true;
    bool attributes = true;

    bool Passes(const GcDbEntity& entity) const;
};

}  // namespace mopc
