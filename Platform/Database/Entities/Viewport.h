// A window on a sheet through which model space is seen. Viewport number 1 stands for the sheet itself and shows
// nothing.
#pragma once

#include "Platform/Database/Entity.h"

struct ViewportData {
    enum Flag { kUcsFollow = 0x8, kAlwaysSet = 0x8000, kOff = 0x20000 };
    static constexpr int kSheetNumber = 1;

    GcGePoint3d centerPoint;
    double width = 0;
    double height = 0;
    int stackingOrder = 1;  // 0 when off
    int number = kSheetNumber + 1;
    int flags = kAlwaysSet;
    GcGePoint2d viewCenter;  // seen from the target, along the view direction
    GcGePoint3d viewTarget;
    GcGeVector3d viewDirection = GcGeVector3d::kZAxis;
    double viewHeight = 1;
    double twistAngle = 0;  // radians
    GcDbObjectIdArray frozenLayerIds;

    void visitIds(const IdVisitor& visit);
};

class GcDbViewport : public GcDbClass<GcDbViewport, GcDbEntity, ViewportData> {
public:
    using GcDbClass::GcDbClass;
    // A frame between two corners of the sheet that shows all of `shown`, a part of model space.
    GcDbViewport(const GcGeExtents& frame, const GcGeExtents& shown);
    std::wstring_view dxfName() const override;

    GcGeExtents frame() const;
    bool isOn() const { return (data().flags & ViewportData::kOff) == 0; }
    // The viewport numbered 1 is the sheet itself: it cannot be picked or selected.
    bool isSheet() const { return data().number == ViewportData::kSheetNumber; }
    bool isUcsFollowModeOn() const { return (data().flags & ViewportData::kUcsFollow) != 0; }
    void setUcsFollowMode(bool on);
    // From model space to the sheet.
    GcGeMatrix3d modelToPaper() const;

    std::optional<GcGeExtents> geomExtents() const override;
    // The frame stays upright: it is only moved and scaled.
    ErrorStatus transformBy(const GcGeMatrix3d& matrix) override;
    // The corners, counter-clockwise from the lower left one.
    GcGePoint3dArray gripPoints() const override;
    void moveGripPoint(std::size_t index, const GcGeVector3d& offset) override;

protected:
    void subWorldDraw(GcGiWorldDraw& draw) const override;
};
