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

const BlockFolderList* CDocData::FindBlockItem(std::wstring_view folder) const {
    const auto found = blockFolders.find(std::wstring(folder));
    return found == blockFolders.end() ? nullptr : &found->second;
}

void CDocData::LoadLayingTypes(std::wstring_view text) {
    if (!layingTypes.empty()) return;
    layingTypes = ReadLayingTypes(text).value_or(LayingTypes());
}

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
