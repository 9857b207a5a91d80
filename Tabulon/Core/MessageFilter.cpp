#include "Tabulon/Core/MessageFilter.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Curve.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/ScalePane.h"
#include "Tabulon/Marks/PosEntityReactor.h"
#include "Tabulon/Marks/PosLeader.h"

namespace tabulon {
namespace {

bool OnDoubleClick() {
    if (IsKeyDown(VK_CONTROL)) return false;
    const GcDbObjectId id = CDrawEntity::GetPickfirstEntity();
    if (Peek<GcDbBlockReference>(id) && GetQuorinTypeCode(id) == kTypeWeldMark) {
        gcDocManager().sendStringToExecute(curDoc(), L"SVARKA_QN ");
        return true;
    }
    if (Peek<GcDbCurve>(id) && GetQuorinTypeCode(id) == kTypePosLeader) {
        const QnAxDocLock lock;
        if (lock && SwapLeaderEnds(id)) gcedSSSetFirst({});
        return true;
    }
    return false;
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

bool QuorinMessageFilter(const MSG& message) {
    if (message.message == gAddPaneMessage) {
        AddScalePane();
        return true;
    }
    if (message.message == WM_KEYUP && message.wParam == VK_ESCAPE && IsForIdleDrawing(message)) OnEscape();
    return message.message == WM_LBUTTONDBLCLK && IsForIdleDrawing(message) && OnDoubleClick();
}

}  // namespace tabulon
