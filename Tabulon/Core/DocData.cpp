/*
 * Holds one CDocData per drawing in a document manager that also listens to switches between
 * drawings. Leaving a drawing is noted first and acted on when the next one is activated, where
 * the windows bound to the old drawing are closed and the scale is applied. The Collect methods
 * fill the lists of a CDocData by searching the drawing for block inserts that carry the xdata of
 * kFieldApp. StartDocDataManager has to run before the first call of DocData, which uses the
 * manager unchecked.
 */
#include "Tabulon/Core/DocData.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DataManager.h"
#include "Platform/Editor/Selection.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Cables/CableLists.h"
#include "Tabulon/Core/Scale.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/TakeOff/DialogTSM.h"

namespace tabulon {
namespace {

// Asks the window to close, as its own close box would.
void CloseIfOpen(CWnd* window) {
    // SendMessage returns after the window has dealt with WM_CLOSE, so the closing is handled
    // before the switch of drawings goes on.
    if (window && window->IsWindow()) window->SendMessage(WM_CLOSE);
}

// The modeless windows show one drawing, so they go when the user turns to another drawing.
class DocDataManager : public AsdkDataManager<CDocData> {
public:
    void documentToBeDeactivated(GcApDocument* document) override { deactivatingDocument_ = document; }

    // Windows close only if a different drawing was left before. Activating the same drawing again
    // keeps them, but the scale is still applied.
    void documentToBeActivated(GcApDocument* document) override {
        LogInfo("AsdkDataManager<class CDocData>::documentToBeActivated");
        // The metal take-off stays: it gathers from several drawings.
        if (deactivatingDocument_ && document && document != deactivatingDocument_) {
            CloseIfOpen(gRowEditor);
            CloseIfOpen(gCableListWindow);
        }
        deactivatingDocument_ = nullptr;
        setscale_qn(CDrawEntity::GetQuorinScale(), false, document);
    }

    void documentToBeDestroyed(GcApDocument* document) override {
        // Otherwise the next activation would compare against a drawing that no longer exists.
        if (document == deactivatingDocument_) deactivatingDocument_ = nullptr;
        AsdkDataManager::documentToBeDestroyed(document);
    }

    // Once a single drawing is left. With none left the windows stay: quitting closes them itself, and the take-off
    // then asks about rows that no file holds.
    void documentDestroyed(const std::wstring&) override {
        if (gcDocManager().documentCount() != 1) return;
        CloseIfOpen(gRowEditor);
        CloseIfOpen(gCableListWindow);
        CloseIfOpen(gTsmDialog);
    }

private:
    GcApDocument* deactivatingDocument_ = nullptr;
};

std::unique_ptr<DocDataManager> gDocDataManager;

}  // namespace

// Null means that the folder is not in the map, which differs from a folder that is there with an
// empty list.
const BlockFolderList* CDocData::FindBlockItem(std::wstring_view folder) const {
    const auto found = blockFolders.find(std::wstring(folder));
    return found == blockFolders.end() ? nullptr : &found->second;
}

void CDocData::LoadLayingTypes(std::wstring_view text) {
    if (!layingTypes.empty()) return;
    // After a failed reading the list is still empty, so the next call tries again.
    layingTypes = ReadLayingTypes(text).value_or(LayingTypes());
}

void CDocData::CollectFieldRows(std::wstring_view prefix) {
    if (!fieldRows.empty()) return;
    // A prefix "AB" searches for "AB*"; without one the pattern is kRowBlockPrefix followed by
    // "31*".
    const std::wstring pattern = (prefix.empty() ? std::wstring(kRowBlockPrefix) + L"31" : std::wstring(prefix)) + L"*";
    for (const GcDbObjectId id :
         gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfName, pattern}, {kDxfRegAppName, kFieldApp}}))
        if (auto row = ReadPosRecord(id, {.columnCount = kColumnsFromBlockName})) fieldRows.push_back(std::move(*row));
}

void CDocData::CollectFieldPositions(std::wstring_view prefix) {
    fieldPositions.clear();
    const std::wstring_view markerPrefix = prefix.empty() ? std::wstring_view(L"qnBPE") : prefix;
    // The search has no name pattern, since leader flags must be found too. Names are compared
    // afterwards, and only for the markers.
    for (const GcDbObjectId id : gcedSSGetAll({{kDxfStart, L"INSERT"}, {kDxfRegAppName, kFieldApp}})) {
        if (GetQuorinTypeCode(id) == kTypeLeaderFlag) {
            const auto* reference = Peek<GcDbBlockReference>(id);
            if (reference) fieldPositions.push_back({.InsertPoint = reference->position(), .RefId = id});
            continue;
        }
        auto marker = ReadPosRecord(id);
        if (marker && StartsWithNoCase(marker->BlockName, markerPrefix)) fieldPositions.push_back(std::move(*marker));
    }
}

CDocData& DocData() {
    return gDocDataManager->docData();
}

// A second call keeps the existing manager together with the data it holds.
void StartDocDataManager() {
    if (!gDocDataManager) gDocDataManager = std::make_unique<DocDataManager>();
}

// References obtained from DocData must not be used after this.
void StopDocDataManager() {
    gDocDataManager.reset();
}

}  // namespace tabulon
