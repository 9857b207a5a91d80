#include "Tabulon/Tools/ToolCommands.h"

#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/Conventions.h"

namespace tabulon {

void addattr_qn() {
    const auto rows = gcedSSGet({{0, L"INSERT"}, {2, std::wstring(kRowBlockPrefix) + L"*"}});
    if (!rows || rows->empty()) {
        MessageBox(L"Ничего не выбрано.");
        return;
    }
    CDialogString dialog;
    dialog.m_strCaption = L"Задайте значение атрибуту";
    if (dialog.DoModal() != IDOK) return;
    for (const GcDbObjectId row : *rows) BlockUtil::SetOrAddAttribute(row, L"МНОЖИТЕЛЬ", dialog.m_strValue, true);
}

void uv() {}

}  // namespace tabulon
