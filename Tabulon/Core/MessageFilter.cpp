#include "Tabulon/Core/MessageFilter.h"

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Windows/Desktop.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

bool OnDoubleClick() {
    if (IsKeyDown(VK_CONTROL)) return false;
    const GcDbObjectId id = CDrawEntity::GetPickfirstEntity();
    if (Peek<GcDbBlockReference>(id) && GetQuorinTypeCode(id) == kTypeWeldMark) {
        gcDocManager().sendStringToExecute(curDoc(), L"SVARKA_QN ");
        return true;
    }
    return false;
}

bool IsForIdleDrawing(const MSG& message) {
    return curDoc() && message.hwnd == gcedGetDrawingView()->GetSafeHwnd() && CDrawEntity::GetCmdActive() == 0;
}

}  // namespace

bool QuorinMessageFilter(const MSG& message) {
    return message.message == WM_LBUTTONDBLCLK && IsForIdleDrawing(message) && OnDoubleClick();
}

}  // namespace tabulon
