// The boxes round what the entities of one space draw, so that a pick flattens only the few that are near. A plain
// array is enough: a hundred thousand boxes are scanned in well under a millisecond.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "Platform/Editor/Selection.h"
#include "Platform/Geometry/Extents.h"

namespace editor {

class EntityIndex {
public:
    // Builds the index, unless it is that of this space already.
    void Cover(GcDbObjectId space);
    void Update(GcDbObjectId entity);
    void Forget();

    // All in world coordinates. Of entities equally near, the newest is picked.
    GcDbObjectId Pick(const GcGePoint3d& point, double aperture) const;
    SelectionSet InBox(const GcGeExtents& box, BoxMode mode) const;
    GcGeExtents Extents() const;

private:
    struct Entry {
        GcDbObjectId id;
        GcGeExtents box;
        bool endless = false;
    };

    static Entry Measure(GcDbObjectId entity);
    SelectionSet Near(const GcGeExtents& box) const;

    GcDbObjectId space_;
    std::vector<Entry> entries_;
    std::unordered_map<GcDbObjectId, size_t> places_;
    // Of all entries, kept while changes cannot have made it smaller.
    mutable std::optional<GcGeExtents> extents_;
};

}  // namespace editor
