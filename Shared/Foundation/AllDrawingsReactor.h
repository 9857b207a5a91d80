// A database reactor that, for as long as it lives, watches the drawings that are open and those opened later.
#pragma once

#include "Platform/Database/Reactors.h"
#include "Platform/Editor/Reactors.h"

class AllDrawingsReactor : public GcDbDatabaseReactor, public GcApDocManagerReactor {
public:
    AllDrawingsReactor();
    ~AllDrawingsReactor() override;

    void documentCreated(GcApDocument* document) override;
    // Those open now, for a reactor made with kLater.
    void WatchOpenDrawings();

protected:
    // A module that reports each step of its start-up makes its reactor first and gives it the drawings after.
    enum OpenDrawings { kLater };
    explicit AllDrawingsReactor(OpenDrawings);
};
