#include "Tabulon/Core/MessageFilter.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Cables/CableElements.h"
#include "Tabulon/Core/ScalePane.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Marks/PosLeader.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

bool gDblClickEnabled = true;

void Send(std::wstring_view command) {
    gcDocManager().sendStringToExecute(curDoc(), command);
}

// The command that edits the object, sent once the document is unlocked; false when the object is none of ours.
bool DispatchDoubleClick(GcDbObjectId id) {
    std::wstring_view command;
    bool isRow = false;
    {
        const QnAxDocLock lock;
        if (!lock || !id) return false;
        if (gDblClickEnabled && CDrawEntity::IsRowBlock(id)) {
            isRow = true;
        } else if (gDblClickEnabled && CDrawEntity::IsPosBlock(id)) {
            command = L"POS_QN ";
        } else if (Peek<GcDbBlockReference>(id)) {
            const int code = GetQuorinTypeCode(id);
            if (code == kTypeItem) command = L"IZDELIE_QN ";
            if (code == kTypeWeldMark) command = L"SVARKA_QN ";
        } else {
            if (Peek<GcDbCurve>(id) && GetQuorinTypeCode(id) == kTypePosLeader) {
                if (SwapLeaderEnds(id)) gcedSSSetFirst({});
                return true;
            }
            const auto section = CDrawEntity::GetXDataTypeCode(id, kSectionApp);
            if (section && section->typeCode == kTypeSectionPiece) command = L"ELSECT_QN ";
        }
    }
    if (isRow) {
        OpenRowEditor();
        return true;
    }
    if (command.empty()) return false;
    Send(command);
    return true;
}

bool OnDoubleClick() {
    if (IsKeyDown(VK_CONTROL)) return false;
    return DispatchDoubleClick(CDrawEntity::GetPickfirstEntity());
}

void OnEscape() {
    if (!gPosEntityReactor->HasModifiedDynBlocks() || !gcedSSGetFirst().empty()) return;
    if (const QnAxDocLock lock; lock) gPosEntityReactor->UpdateObjWithFields();
}

bool IsForIdleDrawing(const MSG& message) {
    return curDoc() && message.hwnd == gcedGetDrawingView()->GetSafeHwnd() && CDrawEntity::GetCmdActive() == 0;
}

}  // namespace

const UINT gAddPaneMessage = RegisterWindowMessage(L"CommandQuorinAddPane");

int ReadDblClickSetting() {
    const int value = ToInt(CDrawEntity::ReadSettingsFile(L"Settings", L"DblClick", L"1"));
    gDblClickEnabled = value != 0;
    return value;
}

bool QuorinMessageFilter(const MSG& message) {
    if (message.message == gAddPaneMessage) {
        AddScalePane();
        return true;
    }
    if (message.message == WM_KEYUP && message.wParam == VK_ESCAPE && IsForIdleDrawing(message)) OnEscape();
    return message.message == WM_LBUTTONDBLCLK && IsForIdleDrawing(message) && OnDoubleClick();
}

}  // namespace tabulon
