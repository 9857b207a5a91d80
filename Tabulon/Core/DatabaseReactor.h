// The module's one source of object notifications. It watches every open drawing and hands on what concerns marks.
#pragma once

#include "Shared/Foundation/AllDrawingsReactor.h"

namespace tabulon {

class qnDatabaseReactor : public AllDrawingsReactor {
public:
    void documentToBeDestroyed(GcApDocument* document) override;

    void objectOpenedForModify(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
};

}  // namespace tabulon
