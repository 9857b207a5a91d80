// How the add-ons follow the host: they note what a command changes, and act on it when the command ends.
#pragma once

#include <unordered_set>

#include "Mopc/Flag/EntFlag.h"
#include "Mopc/Rescue/RescueCopy.h"
#include "Shared/Foundation/AllDrawingsReactor.h"

namespace mopc {

class qnDatabaseReactor : public AllDrawingsReactor {
public:
    // Brings the format attributes of the modified title blocks up to date, and forgets those.
    void RefreshStamps();

    qnIzdEntityReactor flags;

private:
    void objectOpenedForModify(GcDbDatabase& database, const GcDbObject& object) override;
    void objectModified(GcDbDatabase& database, const GcDbObject& object) override;
    void documentToBeDestroyed(GcApDocument* document) override;

    bool CheckStampModified(const GcDbObject& object);

    std::unordered_set<GcDbObjectId> stamps_;
};

class qnEditorReactor : public GcEditorReactor {
public:
    explicit qnEditorReactor(qnDatabaseReactor& changes);

private:
    void commandWillStart(const std::wstring& command) override;
    void commandEnded(const std::wstring& command) override;
    void commandCancelled(const std::wstring& command) override;
    void saveComplete(GcDbDatabase* database, const std::wstring& fileName) override;

    qnDatabaseReactor& changes_;
    RescueCopier rescue_;
};

}  // namespace mopc
