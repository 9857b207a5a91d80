// The module's one source of object notifications. It watches every open drawing and hands on what concerns marks.
#pragma once

#include <memory>

#include "Shared/Foundation/AllDrawingsReactor.h"
#include "Shared/Jigs/EntityReactor.h"

namespace tabulon {

class qnDatabaseReactor : public AllDrawingsReactor {
public:
    void documentToBeDestroyed(GcApDocument* document) override;

    void objectOpenedForModify(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
};

// Notes which attributes of items a command moves, so that a grip edit of an item can bring up its dialog.
extern std::unique_ptr<qnEntityReactor> gIzdEntityReactor;

}  // namespace tabulon
