/*
 * Chooses an edit command by the kind of the first preselected object and sends it to the current
 * document for execution. The filter first sorts out other messages, other windows, Ctrl and a
 * running command, and looks at the selection after that. An empty command name means that nothing
 * here edits the object, and the filter then returns false.
 */
#include "Mopc/Core/DoubleClick.h"

#include "Mopc/Flag/EntFlag.h"
#include "Mopc/Stamps/StampReader.h"
#include "Mopc/TextEditor/EditorSettings.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Wnd.h"
#include "Shared/Foundation/DrawEntity.h"

namespace mopc {
namespace {

bool IsPlainText(GcDbObjectId id) {
    return Peek<GcDbText>(id) && !Peek<GcDbTaggedText>(id);
}

bool IsFieldText(GcDbObjectId id) {
    return (IsPlainText(id) || Peek<GcDbMText>(id) || Peek<GcDbDimension>(id)) &&
           !CDrawEntity::GetXData(id, kFieldApp).empty();
}

bool IsEditableText(GcDbObjectId id) {
    // From here on the user's setting for that kind of object decides; a flag has no such setting.
    if (IsPlainText(id)) return kDblClick.Get();
    if (Peek<GcDbMText>(id)) return kDblClickMText.Get();
    if (Peek<GcDbDimension>(id)) return kDblClickDim.Get();
    if (Peek<GcDbTolerance>(id)) return kDblClickTol.Get();
    return IsFlag(id);
}

std::wstring_view EditCommandFor(GcDbObjectId id) {
    // Must come before the next test: a text with field data also passes that one when its setting
    // is on, and would get the text editor.
    if (IsFieldText(id)) return L"_field_qn ";
    if (IsEditableText(id)) return L"_tv ";
    return IsMyBlockStamp(id) ? L"_ste_qn " : L"";
}

}  // namespace

bool AddonsMessageFilter(const MSG& message) {
    if (message.message != WM_LBUTTONDBLCLK || message.hwnd != gcedGetDrawingView()->GetSafeHwnd()) return false;
    if (IsKeyDown(VK_CONTROL) || CDrawEntity::GetCmdActive() != 0) return false;
    const SelectionSet selected = CDrawEntity::GetPickfirstEntities();
    const std::wstring_view command = selected.empty() ? L"" : EditCommandFor(selected.front());
    if (command.empty()) return false;
    gcDocManager().sendStringToExecute(curDoc(), command);
    return true;
}

}  // namespace mopc
