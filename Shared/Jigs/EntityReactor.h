// Records which attributes a command has moved. It is attached to nothing: a database reactor offers it every object
// that is about to change or has changed, and it takes the attributes whose XData "Quorin" has the given type code.
#pragma once

#include "Platform/Database/ObjectId.h"
#include "Platform/Database/Reactors.h"
#include "Platform/Geometry/Point.h"

class qnEntityReactor : public GcDbEntityReactor {
public:
    // Both answer whether the object is such an attribute of the working drawing.
    bool objectOpenedForModify(const GcDbObject& object, int typeCode);
    bool objectModified(const GcDbObject& object, int typeCode);

    void ClearData();

    bool enabled = true;
    GcGePoint3dArray attrPoints;  // where the attributes were before
    GcDbObjectIdArray movedAttrIds;

private:
    void openedForModify(const GcDbObject& object) override;
    void modified(const GcDbObject& object) override;
};
