// Keeps one T for each open drawing, made on first use and dropped when the drawing closes. A module derives from it
// to watch the documents as well; an override of documentToBeDestroyed calls this one.
#pragma once

#include <map>

#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Reactors.h"

template <class T>
class AsdkDataManager : public GcApDocManagerReactor {
public:
    AsdkDataManager() { gcDocManager().addReactor(this); }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    // With no drawing open there is one spare T.
    T& docData(GcApDocument* document = curDoc()) { return data_[document]; }

    void documentToBeDestroyed(GcApDocument* document) override { data_.erase(document); }

private:
    std::map<GcApDocument*, T> data_;
};
