// Button "Настройки" of the row editor.
#include "Platform/Editor/DocManager.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Rows/Editor/DialogMOptions.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {

void CDialogMain::OnOptions() {
    LogDebug("CDialogMain::OnOptions");
    // Held until the method returns, so also while the options dialog is open; without the lock no
    // dialog appears.
    DocumentLock lock;
    if (!lock) return;
    CDialogMOptions options(this);
    options.m_DialogOptions.m_bSortDict = SortDict;
    // Anything but OK leaves the editor as it was.
    if (options.DoModal() != IDOK) return;
    // Loaded before the page's values are applied, so that those come last.
    LoadSpecTableSettings();
    const CDialogOptions& page = options.m_DialogOptions;
    SortDict = page.m_bSortDict;
    Line8 = page.m_bLine8;
    HRow = page.m_dHRow;
    MOptionsValues values;
    values.scale = page.m_dScale;
    values.dblClick = page.m_bDblClick != 0;
    values.dxText = page.m_dDXText;
    values.dyText = page.m_dDYText;
    values.emptyKolDash = page.m_bEmtyKol != 0;
    values.areaUnit = page.m_strM2;
    // This value does not come from the page but from the stored settings; the struct's initial
    // value is passed along.
    values.defaultKonstr = CDrawEntity::GetSettingString(L"Settings", L"DefaultKonstr", values.defaultKonstr);
    ApplyMOptions(values);
}

}  // namespace tabulon
