#include "Tabulon/Core/DocData.h"

#include "Platform/Editor/DataManager.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Scale.h"

namespace tabulon {
namespace {

class DocDataManager : public AsdkDataManager<CDocData> {
public:
    void documentToBeActivated(GcApDocument* document) override {
        LogInfo("AsdkDataManager<class CDocData>::documentToBeActivated");
        setscale_qn(CDrawEntity::GetQuorinScale(), false, document);
    }
};

std::unique_ptr<DocDataManager> gDocDataManager;

}  // namespace

CDocData& DocData() {
    return gDocDataManager->docData();
}

void StartDocDataManager() {
    if (!gDocDataManager) gDocDataManager = std::make_unique<DocDataManager>();
}

void StopDocDataManager() {
    gDocDataManager.reset();
}

}  // namespace tabulon
