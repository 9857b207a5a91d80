// The specification of a reinforced-concrete item: a small table beside it, one row for each position of the item,
// with the item's mark to the left and its total mass to the right. It is an anonymous block that the item and it link
// to each other; placing the item again draws the same table anew in place. The item's composition then goes into
// the item file.
#pragma once

#include <string>

#include "Shared/Foundation/AttRec.h"
#include "Shared/Jigs/Entity.h"

namespace tabulon {

class qnEntIzdSpec : public qnEnt, public qnEntity {
public:
    qnEntIzdSpec();

    // True when the specification was made or drawn anew, and linked.
    bool DragLoop() override;

    // Reads the marks inside a reference's block into the rows.
    bool CollectItemRows(GcDbObjectId referenceId);
    void AddItemRow(std::wstring_view pos, std::wstring_view dbFile, std::wstring_view steelClass,
                    std::wstring_view key, double length, std::wstring_view quantity, std::wstring_view standard,
                    std::wstring_view mass);
    void SaveToItemFile();

    GcDbObjectId itemId;
    AttRecArray rows;
    std::wstring mark;
    std::wstring itemFile;  // empty: the drawing's own items
    std::wstring link;
    int konstrNumber = 0;
    double totalMass = 0;  // of the last drawing

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    GcGePoint3d GetInsertPoint() override { return positionUcs; }

private:
    void DrawTitle(const GcGePoint3d& point, std::wstring_view text);

    GcDbObjectId existing_;
};

}  // namespace tabulon
