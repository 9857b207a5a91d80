/*
 * Turns double clicks, the object menu and Escape in the drawing into edits of the module's own
 * objects. EditingOf classifies an object, and Edit acts on the result by opening the row editor,
 * sending a command or swapping leader ends; the double click and the menu share both, so they
 * agree on what an object means. Input counts only while no command is active. gDblClickEnabled is
 * the one setting kept here.
 */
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

// The commands passed in end with a space, which the command line takes as Enter; without it the
// command would wait there unfinished.
void Send(std::wstring_view command) {
    gcDocManager().sendStringToExecute(curDoc(), command);
}

// What editing one of our objects means, by a double click or from the drawing's menu.
enum class Editing { kNone, kRow, kPosition, kItem, kWeld, kLeaderEnds, kSection };

Editing EditingOf(GcDbObjectId id, bool byDoubleClick) {
    const QnAxDocLock lock;
    if (!lock || !id) return Editing::kNone;
    // With the setting off, a double click no longer opens rows and positions, but the menu still
    // does. Items, welds, leaders and sections are not affected by it.
    const bool opensBlocks = gDblClickEnabled || !byDoubleClick;
    if (opensBlocks && CDrawEntity::IsRowBlock(id)) return Editing::kRow;
    if (opensBlocks && CDrawEntity::IsPosBlock(id)) return Editing::kPosition;
    if (Peek<GcDbBlockReference>(id)) {
        const int code = GetQuorinTypeCode(id);
        if (code == kTypeItem) return Editing::kItem;
        if (code == kTypeWeldMark) return Editing::kWeld;
        // Other block references end here and are never tested as leaders or sections.
        return Editing::kNone;
    }
    if (Peek<GcDbCurve>(id) && GetQuorinTypeCode(id) == kTypePosLeader) return Editing::kLeaderEnds;
    const auto section = CDrawEntity::GetXDataTypeCode(id, kSectionApp);
    return section && section->typeCode == kTypeSectionPiece ? Editing::kSection : Editing::kNone;
}

// The commands are sent once the document is unlocked.
void Edit(Editing editing, GcDbObjectId id) {
    switch (editing) {
        case Editing::kNone: break;
        case Editing::kRow: OpenRowEditor(); break;
        case Editing::kPosition: Send(L"POS_QN "); break;
        case Editing::kItem: Send(L"IZDELIE_QN "); break;
        case Editing::kWeld: Send(L"SVARKA_QN "); break;
        case Editing::kSection: Send(L"ELSECT_QN "); break;
        case Editing::kLeaderEnds:
            // This edit runs without a command, so it takes the lock itself. The selection is
            // cleared only after a successful swap.
            if (const QnAxDocLock lock; lock && SwapLeaderEnds(id)) gcedSSSetFirst({});
            break;
    }
}

bool OnDoubleClick() {
    // With Ctrl held the double click is left to the platform.
    if (IsKeyDown(VK_CONTROL)) return false;
    const GcDbObjectId id = CDrawEntity::GetPickfirstEntity();
    const Editing editing = EditingOf(id, true);
    Edit(editing, id);
    // False lets the message go on, so objects of other kinds keep their usual double click.
    return editing != Editing::kNone;
}

std::wstring_view MenuText(Editing editing) {
    switch (editing) {
        case Editing::kRow: return L"Изменить строку спецификации";
        case Editing::kPosition: return L"Изменить позицию";
        case Editing::kItem: return L"Изменить железобетонное изделие";
        case Editing::kWeld: return L"Изменить сварной шов";
        case Editing::kLeaderEnds: return L"Поменять концы выноски";
        case Editing::kSection: return L"Изменить участок трассы";
        case Editing::kNone: break;
    }
    return {};
}

void OnEscape() {
    // While something is selected, Escape refreshes nothing and the queue stays for later.
    if (!gPosEntityReactor->HasModifiedDynBlocks() || !CDrawEntity::GetPickfirstEntities().empty()) return;
    if (const QnAxDocLock lock; lock) gPosEntityReactor->UpdateObjWithFields();
}

// Comparing the window keeps out clicks and keys that go to dialogs or other windows.
bool IsForIdleDrawing(const MSG& message) {
    return curDoc() && message.hwnd == gcedGetDrawingView()->GetSafeHwnd() && CDrawEntity::GetCmdActive() == 0;
}

}  // namespace

// Windows gives the same number to all who register this text, so a sender needs to know just the
// text.
const UINT gAddPaneMessage = RegisterWindowMessage(L"CommandQuorinAddPane");

int ReadDblClickSetting() {
    const int value = ToInt(CDrawEntity::ReadSettingsFile(L"Settings", L"DblClick", L"1"));
    // Any number other than 0 enables it; the caller gets the number itself.
    gDblClickEnabled = value != 0;
    return value;
}

std::vector<ObjectMenuItem> ObjectMenuItems(const SelectionSet& selected) {
    if (selected.size() != 1 || CDrawEntity::GetCmdActive() != 0) return {};
    const GcDbObjectId id = selected.front();
    const Editing editing = EditingOf(id, false);
    if (editing == Editing::kNone) return {};
    // The kind is settled when the menu is built, and picking the entry runs Edit with that kind
    // and id.
    return {{std::wstring(MenuText(editing)), [editing, id] { Edit(editing, id); }}};
}

bool QuorinMessageFilter(const MSG& message) {
    if (message.message == gAddPaneMessage) {
        AddScalePane();
        return true;
    }
    // Escape is only observed: the result stays false, so the platform receives the key as well.
    if (message.message == WM_KEYUP && message.wParam == VK_ESCAPE && IsForIdleDrawing(message)) OnEscape();
    // OnDoubleClick comes last because it already performs the edit; the tests before it must have
    // passed.
    return message.message == WM_LBUTTONDBLCLK && IsForIdleDrawing(message) && OnDoubleClick();
}

}  // namespace tabulon
