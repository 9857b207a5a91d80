/*
 * Turns a specification's row record into item rows: a quantity is chosen first, then the record's
 * steel, database file and item file decide the kind of row. Position marks take a longer path to
 * the same row builder: a hidden specification list counts them into records, and a hidden row
 * editor recalculates those that come from a database file. The column choice travels by
 * reference, so one answer serves the records that follow. LinkItemRows owns that choice and
 * clears it once the marks are done.
 */
#include "Tabulon/Items/ItemRows.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogSpecList.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Core/UpkeepLinks.h"
#include "Tabulon/Databases/Meshes/Mesh.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tabulon/Rows/TableSettings.h"

namespace tabulon {
namespace {

// BuildItemRows compares the group name with this text and puts an empty text in the row instead.
constexpr std::wstring_view kNoGroup = L"<Группа не задана>";

std::wstring Mass(double value) {
    return Format(L"%0.3f", value);
}

void Append(std::vector<std::wstring>& rows, std::initializer_list<std::wstring> texts) {
    rows.insert(rows.end(), texts);
}

// The dialog starts at the last extra column: two extra quantities give 3, since 1 is the total.
// Cancelling counts as the total, which also settles the question for the next records.
int AskColumn(const AttRec& record) {
    CDialogNColumn question;
    question.number = static_cast<int>(record.Quantities.size()) + 1;
    if (question.DoModal() != IDOK) return 1;
    return question.choice == CDialogNColumn::kTotal ? 1 : question.number;
}

// A group bound to the column wins over a construction; with neither, the name is empty.
std::wstring GroupOfColumn(const AttRec& record, int column) {
    if (auto group = FindKonstrByColumnNumber(record.KonstrNumber, column, kGroupDict)) return group->name;
    if (auto konstr = FindKonstrByColumnNumber(record.KonstrNumber, column, kKonstrDict)) return konstr->name;
    return {};
}

void AppendMeshRows(std::vector<std::wstring>& rows, const AttRec& record, double quantity) {
    Mesh mesh;
    if (!mesh.ParseRecord({.record = record.Idd, .bars = record.Class})) return;
    for (const MeshBars* bars : {&mesh.crossBars, &mesh.longBars}) {
        Append(rows, {bars->className, bars->standard, L"%%c" + GetElementText(bars->text, bars->className),
                      Mass(quantity * SystemUtil::TextToDouble(bars->mass)), L""});
    }
}

void AppendSteelRow(std::vector<std::wstring>& rows, const AttRec& record, double quantity) {
    std::wstring profile = record.Idd;
    if (StartsWithNoCase(record.Class, L"ЛИСТ"))
        profile = MakeDashNumber(record.Idd);
    else if (StartsWithNoCase(record.Class, L"ПОЛОСА"))
        profile = L"-" + record.Idd;
    // The area comes from the mass as already rounded to three decimals, so the two texts of a row
    // agree. With a quantity of 2, a mass of 15.7 and an area source of 50, the mass is 31.400 and
    // the area 31.4 / 1000 * 50 = 1.570.
    const std::wstring mass = Mass(quantity * SystemUtil::TextToDouble(record.Mass));
    const std::wstring& areaSource = record.UnitMass.empty() ? record.Note : record.UnitMass;
    const double area = ToDouble(mass) / 1000 * SystemUtil::TextToDouble(areaSource);
    Append(rows, {record.Steel, record.Gost + L"$" + record.Class, profile, mass, Mass(area)});
}

}  // namespace

std::wstring MakeDashNumber(std::wstring_view text) {
    size_t start = 0;
    while (start < text.size() && text[start] == L'-') ++start;
    // Stops at the first character that is no digit: "-8x200" gives "-8", and a text with no
    // leading digits gives a bare "-".
    size_t end = start;
    while (end < text.size() && text[end] >= L'0' && text[end] <= L'9') ++end;
    return L"-" + std::wstring(text.substr(start, end - start));
}

std::wstring BuildItemRows(std::vector<std::wstring>& rows, const AttRec& record, ItemColumnChoice& choice) {
    std::wstring groupName;
    if (!record.Quantities.empty()) {
        if (choice.column == 0) choice.column = AskColumn(record);
        groupName = GroupOfColumn(record, choice.column);
    } else if (choice.column == 0) {
        choice.column = 1;
    }
    // Column 3 gives index 1, the second extra quantity. Column 1, or an index this record does
    // not have, falls back to Kol.
    const size_t extra = static_cast<size_t>(std::max(choice.column - 2, 0));
    const std::wstring quantityText =
        choice.column > 1 && extra < record.Quantities.size() ? record.Quantities[extra] : record.Kol;
    const std::wstring quantityDotted = Replace(quantityText, L",", L".");  // the text an item row hands on
    const double quantity = SystemUtil::TextToDouble(quantityText);

    // A record that fits no branch adds no row, but its group name is still returned.
    if (record.Steel.empty() && record.DbFile.empty() && IsDrawingFile(record.ItemFile)) {
        std::wstring group = GetGroupName(record.GroupNumber);
        if (group == kNoGroup) group.clear();
        const std::wstring name = record.ItemIdd.empty() ? record.Idd : record.ItemIdd;
        Append(rows, {record.ItemFile, group, name, quantityDotted, L""});
    } else if (record.Steel.empty() && record.DbFile.empty() && record.ItemFile == gMeshFileMarker) {
        AppendMeshRows(rows, record, quantity);
    } else if (record.Steel.empty() && !record.DbFile.empty()) {
        // With no mass to multiply, the row carries the count behind "0|": a quantity of "2,5"
        // gives "0|2.5".
        const double mass = SystemUtil::TextToDouble(record.Mass);
        const bool rebar = StartsWithNoCase(record.DbFile, L"АРМАТУРА");
        Append(rows,
               {GetBracketName(record.Class), record.Gost.empty() ? record.Designation : record.Gost,
                (rebar ? L"%%c" : L"") + record.Idd, mass != 0 ? Mass(quantity * mass) : L"0|" + quantityDotted, L""});
    } else if (!record.Steel.empty()) {
        AppendSteelRow(rows, record, quantity);
    }
    return groupName;
}

void ExecItemsKGIPos(const GcDbObjectIdArray& marks, std::vector<std::wstring>& rows, std::wstring& konstr,
                     ItemColumnChoice& choice) {
    LogInfo("ExecItemsKGIPos_qn");
    if (marks.empty()) return;
    // The list gets a pointer to this copy, so it is declared first and outlives the list.
    GcDbObjectIdArray ids = marks;
    CDialogSpecList list;
    list.m_pIds = &ids;
    list.m_bSaveOptions = false;
    if (!list.CreateHidden()) return;
    list.SendCommand(CDialogSpecList::kAccept);
    AttRecArray records = list.m_ArrayGroupSpec;
    list.DestroyWindow();

    auto* editor = new CDialogMain();  // its window deletes it
    editor->NoSave = 1;
    {
        // The scope refers to the editor, so it must close before DestroyWindow, after which the
        // editor no longer exists.
        const RowEditorScope current(*editor);
        editor->CreateHidden();
        LoadSpecTableSettings();
        for (AttRec& record : records) {
            konstr = std::to_wstring(record.KonstrNumber);
            // Only these records are recalculated; drawing items and meshes go to the row builder
            // as the list gave them.
            if (!record.DbFile.empty() && !IsDrawingFile(record.DbFile) && record.DbFile != gMeshFileMarker) {
                editor->SetDataFromAttRec(record, false);
                editor->Kol = record.Kol;
                editor->Len = record.Length;
                editor->RunningMetres = record.RunningMetres;
                // Puts the fields set above into the controls before the recalculation.
                editor->UpdateData(false);
                editor->RecalcMas(1, 1, 1, -1);
                record.Designation = editor->Oboz;
                record.Gost = editor->GOST;
                record.Mass = editor->Mas;
                record.Note = editor->Prim;
            }
            BuildItemRows(rows, record, choice);
        }
    }
    editor->DestroyWindow();
}

void LinkItemRows() {
    // The choice of column holds for one pick, which ends with the marks.
    static ItemColumnChoice choice;
    // Both links use the static choice without capturing it, so an answer given for rows still
    // holds for marks of the same pick.
    gUpkeepLinks.itemLinesOfRow = [](const AttRec& row, std::vector<std::wstring>& lines) {
        return BuildItemRows(lines, row, choice);
    };
    gUpkeepLinks.itemLinesOfPositions = [](const GcDbObjectIdArray& marks, std::vector<std::wstring>& lines,
                                           std::wstring& konstr) {
        ExecItemsKGIPos(marks, lines, konstr, choice);
        choice = {};
    };
}

}  // namespace tabulon
