// The two workbook layouts of the take-off, the volumes text and the choice between them. A text from the list goes
// into the sheet as a user would type it: what reads as a number becomes a number, and only the export's own sums
// and numbering are formulas.
#include "Tabulon/TakeOff/Sheets/SpreadsheetExport.h"

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/TakeOff/DialogTSM.h"

namespace tabulon {
namespace {

using ui::Column;
using ui::DefaultButton;
using ui::Radio;

// The order of the two radios matters: DDX_Radio exchanges a zero-based index counted from
// kToSpreadsheet, and OnExcel takes 1 as the clipboard.
const DialogTemplate kExportTemplate{
    10016, L"Экспорт данных",
    Column{Radio(CDialogExport::kToSpreadsheet, L"Экспортировать в Excel"),
           Radio(CDialogExport::kToClipboard, L"Скопировать в буфер объемы"), DefaultButton(IDOK, L"OK")}};

constexpr wchar_t kListTitle[] = L"Техническая спецификация металла.";
constexpr os::CellFont kBold{.bold = true};
constexpr os::CellFont kBoldItalic{.bold = true, .italic = true};

// What a text of the list becomes in a cell: a number exactly when a spreadsheet reads it as one typed there ("-5",
// "+5", ".5", "1e3"; not "-", "+" or "."), with "." as its point; from the position column on, "," counts as a point
// too. A text that begins with "=" stays a text: a drawing's texts never become formulas.
std::optional<double> ListNumber(std::wstring_view text, int column) {
    // "12,5" becomes the number 12.5 from kPosColumn on, but stays a text in the columns before
    // it, where only "." is a point.
    return column >= kPosColumn ? ParseDoubleWithComma(text) : ParseDouble(text);
}

// Appends the data rows at any depth below `group`, in tree order. Rows that are neither groups
// nor data are passed over, and `entries` is not cleared here, which the recursion relies on.
void CollectCableEntries(const TakeOffTable& table, POSITION group, std::vector<POSITION>& entries) {
    for (POSITION child : table.Children(group)) {
        if (table.IsGroupRow(child)) {
            CollectCableEntries(table, child, entries);
        } else if (table.IsDataRow(child)) {
            entries.push_back(child);
        }
    }
}

// An item row has an empty assortment cell or one that names a ".qor" file, in any letter case.
// CopyVolumesToClipboard uses this both to word a group's heading and to choose the form of a
// line.
bool IsItemRow(const TakeOffTable& table, POSITION row) {
    const std::wstring file = table.Text(row, kAssortmentColumn);
    return file.empty() || ContainsNoCase(file, L".qor");
}

}  // namespace

CDialogExport::CDialogExport(CWnd* parent) : CDialog(kExportTemplate, parent) {}

void CDialogExport::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kToSpreadsheet, m_nExport);
}

// Sheet row 1 holds the title, row 2 stays blank, row 3 has the column headings, and the list
// starts at row 4. List columns count from 0 and sheet columns from 1, hence the c + 1 throughout.
os::Spreadsheet ExportListToSpreadsheet(CDialogTSM& takeOff) {
    const TakeOffTable& table = takeOff.Table();
    CFListCtrl& list = table.List();
    os::Spreadsheet sheet;
    sheet.SetLandscapeA4();
    sheet.SetText(1, 1, kListTitle);
    sheet.SetFont(1, 1, {.bold = true, .size = 14});
    const int columns = list.GetFColumnCount();
    for (int c = 0; c < columns; ++c) {
        sheet.SetText(3, c + 1, list.GetFColumnText(c));
        sheet.SetFont(3, c + 1, kBold);
    }
    // Depth first, a group before its rows; every row is visited, empty groups too.
    std::vector<POSITION> rows;
    // A std::function rather than a plain lambda, because the body has to call itself by name.
    const std::function<void(POSITION)> walk = [&](POSITION parent) {
        for (POSITION row : table.Children(parent)) {
            rows.push_back(row);
            if (table.IsGroupRow(row)) walk(row);
        }
    };
    walk(kRootRow);
    int sheetRow = 4;
    for (POSITION row : rows) {
        const bool group = table.IsGroupRow(row);
        const bool totals = table.IsTotalsRow(row);
        for (int c = 0; c < columns; ++c) {
            const std::wstring text = table.Text(row, c);
            // The fonts are set before the test for an empty text, so blank cells of a group or
            // totals row are styled too. Totals come second and win if a row is both.
            if (group) sheet.SetFont(sheetRow, c + 1, kBold);
            if (totals) sheet.SetFont(sheetRow, c + 1, kBoldItalic);
            if (text.empty()) continue;
            if (const auto number = ListNumber(text, c)) {
                sheet.SetNumber(sheetRow, c + 1, *number);
            } else {
                sheet.SetText(sheetRow, c + 1, text);
            }
        }
        ++sheetRow;
    }
    return sheet;
}

// Merges the cable entries into one sheet row per distinct name, kept sorted from row 3 on. Column
// 3 is the row total, the laying types start at column 4, and the terminations and the note follow
// them: with n = 2 the types are in columns 4 and 5, the terminations in 6 and the note in 7.
os::Spreadsheet ExportCableNeedsToSpreadsheet(CDialogTSM& takeOff) {
    const TakeOffTable& table = takeOff.Table();
    CDocData& document = DocData();
    // Has to run before the types are counted, since n fixes the place of every column after the
    // third.
    document.LoadLayingTypes();
    const LayingTypes& types = document.layingTypes;
    const int n = static_cast<int>(types.size());

    os::Spreadsheet sheet;
    sheet.SetLandscapeA4();
    sheet.SetText(2, 1, L"п/п");
    sheet.SetText(2, 2, L"НАИМЕНОВАНИЕ");
    sheet.SetText(2, 3, L"Всего, м");
    for (int k = 0; k < n; ++k) sheet.SetText(2, 4 + k, types[k].name);
    sheet.SetText(2, n + 4, L"Количество разделок");
    sheet.SetText(2, n + 5, L"ПРИМЕЧ.");

    // The number of cable rows so far. rowSums[j] belongs to sheet row 3 + j, so the sheet,
    // rowSums and m have to change together.
    int m = 0;
    std::vector<double> rowSums;  // of the sheet rows from 3 on
    for (POSITION top : table.Children(kRootRow)) {
        if (table.IsTotalsRow(top)) continue;
        std::vector<POSITION> entries;
        CollectCableEntries(table, top, entries);
        for (POSITION entry : entries) {
            const std::wstring name = table.Text(entry, kProfileColumn) + L" " + table.Text(entry, kIddColumn);
            int row = 0;
            // Finds the row of this name, or the place to insert it; 0 means neither, as sheet
            // rows count from 1. The rows are sorted, so the first greater name marks the place:
            // with "A" and "C" present, "B" stops at j = 1, is inserted as row 4, and "C" moves to
            // row 5.
            for (int j = 0; j < m && !row; ++j) {
                const int order = name.compare(sheet.Text(3 + j, 2));
                if (order < 0) {
                    sheet.InsertRow(3 + j);
                    rowSums.insert(rowSums.begin() + j, 0.0);
                    ++m;
                    row = 3 + j;
                } else if (order == 0) {
                    row = 3 + j;
                }
            }
            // No row has this name or a greater one, so the cable goes below the last; the postfix
            // increment gives the row number from the old count.
            if (!row) {
                row = 3 + m++;
                rowSums.push_back(0);
            }
            sheet.SetText(row, 2, name);
            // The k-th piece of the length belongs to the k-th laying type. With three types,
            // "10+5" adds 10 to column 4 and 5 to column 5 and leaves column 6 as it was; pieces
            // beyond the last type are not read.
            const std::vector<std::wstring> pieces = SystemUtil::SplitText(table.Text(entry, kLengthColumn), L'+');
            double length = 0;
            for (int k = 0; k < n && k < std::ssize(pieces); ++k) {
                const double piece = SystemUtil::TextToDouble(pieces[k]);
                // Adds to what earlier entries of the same cable left in the cell, which relies on
                // an unset cell reading as 0.
                sheet.SetNumber(row, 4 + k, sheet.Number(row, 4 + k) + piece);
                length += piece;
            }
            double& rowSum = rowSums[row - 3];
            rowSum += length;
            // With no laying types there is nothing to sum, and the formula would take in its own cell.
            if (n > 0) {
                // The references are relative to the formula's own cell: with n = 2 column 3 sums
                // columns 4 and 5 of the same row, wherever later insertions move that row. The
                // result is passed along with the formula, so rowSum has to match what the formula
                // adds up.
                sheet.SetFormula(row, 3, Format(L"=SUM(RC[1]:RC[%d])", n), rowSum);
            } else {
                sheet.SetNumber(row, 3, 0);
            }
            // Every entry with a non-zero length counts two terminations, so three such entries of
            // one cable give 6.
            sheet.SetNumber(row, n + 4, sheet.Number(row, n + 4) + (length != 0 ? 2 : 0));
        }
    }

    // The totals row lies directly below the last cable: with m = 2 the cables fill rows 3 and 4
    // and the totals go to row 5.
    const int t = m + 3;
    for (int c : {1, 2, 3}) sheet.AutoFit(c);
    sheet.SetText(t, 2, L"ИТОГО");
    double all = 0;
    for (double sum : rowSums) all += sum;
    // Sums the m rows above the totals row; with m = 2 the formula covers rows 3 and 4. The caller
    // supplies the same sum as a ready result.
    const auto columnTotal = [&](int column, double result) {
        // Without cable rows the sum would fall on its own cell.
        if (m > 0) {
            sheet.SetFormula(t, column, Format(L"=SUM(R[-%d]C:R[-1]C)", m), result);
        } else {
            sheet.SetNumber(t, column, 0);
        }
    };
    columnTotal(3, all);
    sheet.AutoFit(n + 4);
    sheet.AutoFit(n + 5);
    for (int k = 0; k < n; ++k) {
        sheet.AutoFit(4 + k);
        double sum = 0;
        for (int j = 0; j < m; ++j) sum += sheet.Number(3 + j, 4 + k);
        columnTotal(4 + k, sum);
    }
    sheet.SetRowFont(t, kBold);
    sheet.SetRowFont(2, kBold);
    // Numbering waits until all cables are in, because insertions shift the rows. The first number
    // is a constant and each later one adds 1 to the cell above.
    if (m > 0) sheet.SetNumber(3, 1, 1);
    for (int j = 1; j < m; ++j) sheet.SetFormula(3 + j, 1, L"=R[-1]C+1", j + 1);
    return sheet;
}

// Builds the name of the material from the row's cells, preferring the name that DbTextMap gives
// for the standard over the assortment text. The standard follows, then "/" and the steel.
std::wstring DescribeVolumeRow(CDialogTSM& takeOff, POSITION row) {
    const TakeOffTable& table = takeOff.Table();
    std::wstring assortment = table.Text(row, kAssortmentColumn);
    if (assortment == gMeshFileMarker) assortment = L"Сетка";
    const std::wstring steel = table.Text(row, kSteelColumn);
    const std::wstring profile = table.Text(row, kProfileColumn);
    const std::wstring standard = table.Text(row, kGostColumn);
    const std::wstring number = table.Text(row, kIddColumn);
    const auto& names = takeOff.DbTextMap();
    const auto named = names.find(standard);
    std::wstring description;
    // Tested on the row's own assortment text, before the mapped name replaces it; replacing first
    // could hide the word the test looks for.
    if (EqualsNoCase(Left(assortment, 8), L"Арматура")) {
        if (named != names.end()) assortment = named->second;
        description = L"Арматура " + number + L"-" + assortment;
    } else {
        if (named != names.end()) assortment = named->second;
        description = assortment + (assortment.empty() ? L"" : L" ") + number;
    }
    description += L" " + standard;
    // The steel is left out when it only repeats the profile cell.
    if (!steel.empty() && steel != profile) description += L"/" + steel;
    return description;
}

// Writes a heading for each top-level group and a tab-separated line for each of its direct
// children; nested groups and totals rows are skipped. The leading tab leaves the first column
// empty when the text is pasted into a table.
std::wstring CopyVolumesToClipboard(CDialogTSM& takeOff) {
    const TakeOffTable& table = takeOff.Table();
    std::wstring text;
    for (POSITION group : table.Children(kRootRow)) {
        if (table.IsTotalsRow(group)) continue;
        const std::vector<POSITION> children = table.Children(group);
        text += L"\tИзготовление и монтаж ";
        // The first child alone decides the heading: an item row there means volumes for the whole
        // object, while anything else, or no children, means volumes for one piece of the named
        // group.
        if (!children.empty() && IsItemRow(table, children.front())) {
            text += L"металлоконструкций объекта (объемы на весь объект)";
        } else {
            text += table.Text(group, kAssortmentColumn) + L" (объемы на 1 шт.)";
        }
        text += L"\r\n";
        for (POSITION row : children) {
            if (table.IsGroupRow(row) || table.IsTotalsRow(row)) continue;
            // Items are counted in pieces and have no mass, note or area cells, so their line ends
            // after the count.
            if (IsItemRow(table, row)) {
                std::wstring description = table.Text(row, kIddColumn);
                if (const std::wstring standard = table.Text(row, kGostColumn); !standard.empty())
                    description += L" " + standard;
                text += L"\t" + description + L"\tшт.\t" + table.Text(row, kCountColumn) + L"\r\n";
                continue;
            }
            const std::wstring total = table.Text(row, table.TotalColumn());
            if (SystemUtil::TextToDouble(total) == 0) continue;
            std::wstring note = table.Text(row, table.NoteColumn());
            std::wstring unit = takeOff.SheetKind() == kSteelSheet ? L"кг" : L"т.";
            // A note that begins with "м." is really the unit of the total: "м.п." moves to the
            // unit column in place of the mass unit, and the note column stays empty.
            if (note.starts_with(L"м.")) {
                unit = note;
                note.clear();
            }
            text += L"\t" + DescribeVolumeRow(takeOff, row) + L"\t" + unit + L"\t" + total + L"\t" + note + L"\t" +
                    table.Text(row, table.AreaColumn()) + L"\tII гр.\r\n";
        }
        text += L"\r\n";
    }
    CDrawEntity::CopyStringToClipboard(text);
    return text;
}

// Tries the folder of the drawing first and the documents folder second. The user is told of a
// failure only when both refuse, so callers need no message of their own.
std::optional<std::wstring> SaveAndShowWorkbook(const os::Spreadsheet& sheet, std::wstring_view title) {
    std::wstring folder(os::kDocumentsFolder);
    if (const GcApDocument* document = curDoc(); document && document->isNamed())
        folder = CDrawEntity::GetParentFolder(document->fileName());
    auto path = sheet.SaveAsNew(folder, title);
    const std::wstring why = path ? L"" : os::WriteErrorText(folder);  // told of the folder the user expects
    // A second try makes sense only when the first went to another folder.
    if (!path && folder != os::kDocumentsFolder) path = sheet.SaveAsNew(os::kDocumentsFolder, title);
    if (!path) {
        MessageBox(L"Не удалось записать книгу в папку " + os::ShownPath(folder, os::Access::kWrite) + L". " + why,
                   MB_ICONERROR);
        return std::nullopt;
    }
    gcutPrint(L"\nКнига записана: " + os::ShownPath(*path));
    // The workbook is already written, so a failure to open it is only reported and the path is
    // still returned.
    if (!os::ShellOpen(*path)) gcutPrint(L"\nКнига не открыта: рабочий стол не нашёл для неё программы.");
    return path;
}

void OnExcel(CDialogTSM& takeOff) {
    if (!takeOff.GetData()) return;
    const TakeOffTable& table = takeOff.Table();
    if (table.Children(kRootRow).empty()) return;
    if (takeOff.SheetKind() == kCableNeeds) {
        SaveAndShowWorkbook(ExportCableNeedsToSpreadsheet(takeOff), L"Ведомость потребности в кабелях");
        return;
    }
    CDialogExport choice;
    // Only the technical specification asks. For the other kinds the dialog is never shown,
    // m_nExport keeps its initial 0, and the workbook branch below is taken.
    if (takeOff.SheetKind() == kTechSpec && choice.DoModal() != IDOK) return;
    if (choice.m_nExport == 1) {
        CopyVolumesToClipboard(takeOff);
    } else {
        SaveAndShowWorkbook(ExportListToSpreadsheet(takeOff), L"Техническая спецификация металла");
    }
}

}  // namespace tabulon
