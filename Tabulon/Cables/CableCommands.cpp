/*
 * Runs the commands of cable routing: they load the document's data, start the section jig, or
 * show one modeless list window. Both list windows share the pointer gCableListWindow, so while
 * either is open no second one is created and that one is shown again. Drawing from a list comes
 * back through the window's m_drawCallback to DrawCableFromList, which runs a cable jig on the
 * window's items.
 */
#include "Tabulon/Cables/CableCommands.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableJigs.h"
#include "Tabulon/Cables/CableLists.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Core/EditorReactor.h"
#include "Tabulon/Tools/DialogItemBlock.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kMarkerFolder = L"qnBPE";

// DrawCableFromList takes a CDialogListElCable, so a Window used here must be that class or derive
// from it. The global pointer is set before Create runs; when Create fails it is cleared again, so
// the next command can try afresh.
template <class Window>
void OpenCableList() {
    if (gCableListWindow && gCableListWindow->IsWindow()) {
        gCableListWindow->ShowWindow(SW_SHOW);
        return;
    }
    if (!CDrawEntity::CheckDocumentOpen()) return;
    auto* window = new Window(gcedGetGcadFrame());
    gCableListWindow = window;
    window->m_drawCallback = [window] { DrawCableFromList(*window); };
    if (!window->Create(gcedGetGcadFrame())) {
        delete window;
        gCableListWindow = nullptr;
        return;
    }
    window->ShowWindow(SW_SHOW);
}

}  // namespace

void elsect_qn() {
    GcDbObjectId picked;
    for (const GcDbObjectId id : CDrawEntity::GetPickfirstEntities()) {
        // Entities without section pieces are skipped, so a mixed pre-selection still finds its
        // one section. A polyline of several segments counts once. With none found, `picked` stays
        // null and the jig draws new pieces.
        SectionList pieces;
        if (ReadSectionPieces(id, pieces) == 0) continue;
        if (picked) {
            MessageBox(L"Выбрано более одного участка. Редактирование невозможно.");
            return;
        }
        picked = id;
    }
    gcedSSSetFirst({});
    DocData().LoadLayingTypes();
    qnEntElSect jig(picked);
    if (!jig.DragLoop() && jig.MarkerWanted()) InsertSectionMarker();
}

void InsertSectionMarker() {
    if (!gEditorReactor) return;
    gEditorReactor->MarkNextInsertedBlock();
    ShowBlockInsertDialog(std::wstring(kMarkerFolder));
    // Whatever the chooser did, the insertion is over: the user's next block is no marker.
    gEditorReactor->ForgetNextInsertedBlock();
}

void elcheck_qn() {
    DocData().CollectFieldRows();
    DocData().LoadLayingTypes();
    OpenCableList<CDialogListElCheck>();
}

void elcable_qn() {
    DocData().fieldRows.clear();
    DocData().CollectFieldRows();
    OpenCableList<CDialogListElCable>();
}

void DrawCableFromList(CDialogListElCable& window) {
    qnEntElCable jig({.items = window.m_Items, .vertical = window.m_bVertical, .drawBefore = window.m_bDrawBefore});
    jig.timeId = ToInt64(MakeCableTimeId());
    if (CWnd* frame = gcedGetGcadFrame()) frame->SetFocus();
    jig.DragLoop();
    // The list may have been closed while the jig ran, so the address is compared before anything
    // is called on the window.
    if (gCableListWindow == &window && window.IsWindow()) {
        window.m_bDrawBefore = false;
        window.CheckDlgButton(CDialogListSelectDb::kDrawBefore, 0);
    }
}

void CloseCableLists() {
    if (gCableListWindow && gCableListWindow->IsWindow()) gCableListWindow->DestroyWindow();
}

void ToggleLayerVisibility(const std::wstring& layer) {
    const GcDbObjectId layerId = CDrawEntity::GetLayerId(layer);
    if (!layerId) {
        gcutPrint(L"\nСлой '" + layer + L"' не найден.");
        return;
    }
    // Read before the change: a layer that is off gives true, and SetLayerOff then receives false.
    const bool switchOn = CDrawEntity::IsLayerOff(layerId);
    CDrawEntity::SetLayerOff(layerId, !switchOn);
    gcutPrint(L"\nСлой '" + layer + (switchOn ? L"' включен." : L"' отключен."));
}

void laycable_qn() {
    ToggleLayerVisibility(GetElCableLayer());
}

void laysect_qn() {
    ToggleLayerVisibility(GetElSectLayer());
}

}  // namespace tabulon
