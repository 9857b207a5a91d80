// The second base of a jig whose result is one object: a reference of an anonymous block of its own, which can be drawn
// anew later. The jig's DrawContent fills the block, the object's data lie in the XData of the definition, and its
// points are the grips of empty attributes "G1", "G2", ...
//
//     class qnEntBeam : public qnEnt3Point, public qnEntity {
//     public:
//         qnEntBeam() : qnEntity(*this, kTypeBeam) { useCustomDrawer = true; }
//
//     protected:
//         void PrepareDraw() override { if (!reference) points = {positionUcs, secondPointUcs}; }
//         void DrawContent(GcGiWorldDraw* draw) override { DrawLine(draw, points[0], points[1]); }
//     };
#pragma once

#include "Shared/Jigs/Ent.h"

class qnEntityReactor;

class qnEntity {
public:
    // What UpdateFromReference works out again.
    enum UpdateMode { kKeepPoints, kUpdatePoints, kPrepareAndUpdatePoints };

    qnEntity(qnEnt& jig, int typeCode);
    virtual ~qnEntity() = default;
    qnEntity(const qnEntity&) = delete;
    qnEntity& operator=(const qnEntity&) = delete;

    // One pass of the jig: PrepareDraw, UpdatePoints, then the preview or Create. Nothing while its stage is 0.
    bool AttachJig(GcGiWorldDraw* draw);

    // Draws an existing object anew with the data that this one holds now, and stores them.
    bool UpdateFromReference(GcDbObjectId id, UpdateMode mode = kKeepPoints);
    // Draws an object anew, from its stored data, after one of its grips was dragged away from `oldPosition` (world).
    bool Redraw(GcDbObjectId attributeId, const GcGePoint3d& oldPosition);
    // Hands the data of `blockId` to ReadXDataItem; false when it has none.
    bool GetXDataFromDefBlock();

    // Point 0 is the base point, the others are grips. They are in the UCS while the jig is dragged, and in the
    // coordinates of the block while that is filled or rebuilt.
    GcGePoint3dArray points;
    double referenceScale = 1;
    int typeCode;
    GcDbObjectId blockId;  // a commit fills this block again; set it to null for a further object
    GcDbObjectId referenceId;
    qnEntityReactor* reactor = nullptr;  // is kept from hearing of the grips that a rebuild moves

protected:
    // Work out the points: the main ones, and those that follow from them.
    virtual void PrepareDraw() {}
    virtual void UpdatePoints() {}

    // The items that follow the application's name; none leaves the definition without XData.
    virtual ValueList GetXDataList() { return {}; }
    // The first item after the application's name has the index 1.
    virtual void ReadXDataItem(const TypedValue& /*item*/, int /*index*/) {}

    // The jig's DrawContent with ByBlock properties; on the commit pass into `ownerId`.
    virtual void DrawThroughJig(GcGiWorldDraw* draw, GcDbObjectId ownerId);
    // In the UCS; by default the jig's position.
    virtual GcGePoint3d GetInsertPoint();
    // For a new reference, before it is taken from the UCS to the world.
    virtual void SetupReference(GcDbBlockReference&) {}
    virtual void WriteTypeXData(GcDbObjectId id);

    // ---- The steps of a rebuild, in this order. `points` are those of the reference by then.

    virtual void OnRedrawBlock() {}
    // Empties `blockId`. After a grip edit its attribute definitions stay.
    virtual void DeleteAllEntInBlock(bool afterGripEdit);
    // Point `index` was dragged away from `oldPoint`. Whatever this does to `points`, the grips follow.
    virtual void OnRedrawPoint(size_t /*index*/, const GcGePoint3d& /*oldPoint*/) {}

    GcDbBlockReference* reference = nullptr;  // set only during a rebuild

private:
    class Rebuild;

    bool Create();
    bool CreateBlock();
    GcDbObjectId InsertReference(const GcGePoint3d& point);
    bool AddXData();
    void ToBlockCoordinates();
    void TakePointsFromReference();
    bool TakeOwnBlock();
    void AddPositionAttributes(GcDbBlockReference& owner);
    void RedrawGrips();

    qnEnt& jig_;
};
