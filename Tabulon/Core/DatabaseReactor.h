// The module's one source of object notifications. It watches every open drawing and hands on what concerns marks.
#pragma once

#include "Platform/Database/Reactors.h"
#include "Platform/Editor/Reactors.h"

namespace tabulon {

class qnDatabaseReactor : public GcDbDatabaseReactor, public GcApDocManagerReactor {
public:
    qnDatabaseReactor();
    ~qnDatabaseReactor() override;

    void documentCreated(GcApDocument* document) override;
    void documentToBeDestroyed(GcApDocument* document) override;

    void objectOpenedForModify(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
};

}  // namespace tabulon
