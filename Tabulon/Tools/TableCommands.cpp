/*
 * Draws two kinds of table by letting a dialog gather the cells and then having the user drag the
 * finished table into place. In tod_qn one index, chosen in the first dialog, selects the form of
 * the gathering dialog as well as the caption file and columns. In sarea_qn the dialog owns the
 * table, and fields are evaluated only after it was placed. Leaving a dialog by another way than
 * its expected result ends the command before a table is dragged.
 */
#include "Tabulon/Tools/TableCommands.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntTable.h"
#include "Tabulon/Tools/DialogList.h"
#include "Tabulon/Tools/DialogSpecTable.h"

namespace tabulon {
namespace {

// Caption and width are defaults for values read from the configuration file. The width is text
// because it passes through the same read as the caption and is converted afterwards.
struct SheetListColumn {
    const wchar_t* caption;
    const wchar_t* width;
    bool centred;
    bool multiline;
};

// The title appears in the choice dialog only; the caption of the drawn table is read separately
// from the configuration file.
struct SheetListKind {
    const wchar_t* title;
    const wchar_t* configFile;
    std::vector<SheetListColumn> columns;
};

// The position in this array is the kind that tod_qn passes on as m_nForm, so reordering the
// entries would pair a form with the wrong columns.
const SheetListKind kSheetListKinds[] = {
    {L"Ведомость чертежей основного комплекта",
     L"tod.ini",
     {{L"Лист", L"15.0", true, false},
      {L"Наименование", L"135.0", false, true},
      {L"Примечание", L"35.0", false, false}}},
    {L"Содержание листов альбома (изделия)",
     L"tod-izd.ini",
     {{L"Формат", L"15.0", true, false},
      {L"Обозначение", L"60.0", false, false},
      {L"Наименование", L"85.0", false, true},
      {L"Стр.", L"10.0", true, false},
      {L"Прим.", L"15.0", false, false}}},
};

// A "|" in a caption breaks its line in the table's header.
void AddSheetListColumns(qnEntTable& table, const SheetListKind& kind) {
    const bool locale = LocalizesTables();
    const auto read = [&](const std::wstring& key, const wchar_t* defaultValue) {
        return CDrawEntity::GetLocaleString(kind.configFile, defaultValue, key, locale, false);
    };
    // There is no built-in caption: without the key the default is empty, not the kind's title.
    table.caption = read(L"CAPTION", L"");
    for (size_t i = 0; i < kind.columns.size(); ++i) {
        const SheetListColumn& column = kind.columns[i];
        // Keys count from 1 while the vector counts from 0, so the first column reads "COLUMN1"
        // and "WCOLUMN1".
        const std::wstring n = std::to_wstring(i + 1);
        // AddColumn returns the new column by reference, which lets the next lines finish it in
        // place. Alignment and line wrapping come from the built-in description and cannot be
        // changed in the file.
        TableColumn& added = table.AddColumn(read(L"COLUMN" + n, column.caption),
                                             SystemUtil::TextToDouble(read(L"WCOLUMN" + n, column.width)));
        added.alignment = column.centred ? kTextCenter : kTextLeft;
        added.multiline = column.multiline;
    }
}

}  // namespace

void tod_qn() {
    CDialogRadio choice;
    choice.m_strCaption = L"Тип ведомости";
    choice.m_strRadio1 = kSheetListKinds[0].title;
    choice.m_strRadio2 = kSheetListKinds[1].title;
    if (choice.DoModal() != IDOK) return;
    // Any radio value other than 1 falls back to the first kind, so the index stays within the
    // array of two.
    const int kind = choice.m_nRadio == 1 ? 1 : 0;

    CDialogList list;
    list.m_nForm = kind;
    list.m_bCheckBoxes = 1;
    // The dialog reports a request for the table with kOutput; IDOK would not lead to one here.
    if (list.DoModal() != CDialogList::kOutput) return;

    qnEntTable table;
    // Row count and cells come from the same dialog run and have to describe the same sheets.
    table.rowCount = list.m_nSheets;
    AddSheetListColumns(table, kSheetListKinds[kind]);
    table.cells = list.m_arOutput;
    table.DragLoop();
}

// The four items define the columns in the order of the calls, each with a header, a width, a
// further name and the two flags. Prefix and number tag must be set before the dialog runs, since
// it gathers the room blocks by them.
void sarea_qn() {
    CDialogSpecTable dialog;
    dialog.m_Table.caption = L"Экспликация помещений";
    dialog.AddItem(L"Номер|поме-|щения", 15, L"Номер", true, false);
    dialog.AddItem(L"Наименование", 80, L"Наименование", false, true);
    dialog.AddItem(L"Площадь,|м2", 20, L"Площадь", true, false);
    dialog.AddItem(L"Кат.|поме-|ще-|ния", 10, L"Категория", true, false);
    dialog.m_strPrefix = L"qnArea";
    dialog.m_strNumTag = L"НОМЕР";
    if (dialog.DoModalIfAny() != IDOK) return;
    // The cells that are fields show their rooms' texts once they are evaluated.
    if (dialog.m_Table.DragLoop() && dialog.m_bFields) {
        // The working database may be null, so it is tested before it is dereferenced.
        if (GcDbDatabase* database = gcdbWorkingDatabase()) gcdbEvaluateFields(*database);
    }
}

}  // namespace tabulon
