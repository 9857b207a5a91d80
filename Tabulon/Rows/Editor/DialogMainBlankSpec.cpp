// The editor's blank specification tables: the header of the current form or of a named layout, the table placed by
// the user or at a point a rebuild gives, and where the first row of a specification written into it begins.
#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Jigs/EntBlankSpec.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/Layouts/DialogColumns.h"
#include "Tabulon/Rows/Layouts/FormCombo.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {
namespace {

// "General"/"bLocTable": built-in layouts and fixed forms take the local names of their layout.
bool gLocalNames = false;

// How the rows of a specification about to be written lie in its blank table, so that no table line runs through
// a text: a profile over its steel and a welded mesh take two rows unless rows are compact or the form is a fixed
// one, which writes every row in one; and in forms 1 and 20 the mark of a construction and its mass stand in cells
// that span the construction's rows.
struct BlankTablePlan {
    int extraRows = 0;
    std::vector<int> twoLineRows;                 // the first of the two
    std::vector<std::pair<int, int>> konstrRows;  // first and last of each construction, forms 1 and 20
};
BlankTablePlan gPlan;

BlankTablePlan PlanBlankTable(const AttRecArray& rows, bool titles, bool plainForm, bool oneRowEach) {
    BlankTablePlan plan;
    int line = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool newKonstr = i == 0 || !EqualsNoCase(rows[i].BlockName, rows[i - 1].BlockName);
        if (newKonstr && titles && plainForm) line += i == 0 ? 1 : 2;
        if (newKonstr && !plainForm) plan.konstrRows.emplace_back(line, line);
        const bool mesh = rows[i].DbFile == gMeshFileMarker || rows[i].ItemFile == gMeshFileMarker;
        if (!oneRowEach && (mesh || !rows[i].Steel.empty())) {
            plan.twoLineRows.push_back(line);
            ++plan.extraRows;
            line += 2;
        } else {
            line += 1;
        }
        if (!plainForm) plan.konstrRows.back().second = line - 1;
    }
    return plan;
}

}  // namespace

void CDialogMain::AddColumnsForBlankSpec(qnEntTable& table, SpecTableGeometry& geometry, const std::wstring& layoutName,
                                         CDialogColumns* layoutSource) {
    const ColumnLayouts& source = layoutSource ? layoutSource->layouts : layouts;
    std::wstring name = layoutName;
    int form = -1;
    if (name.empty()) {
        const auto& combo = Item<CComboBox>(kComboType);
        const int selected = combo.GetSafeHwnd() ? combo.GetCurSel() : -1;
        if (selected < 0) return;
        form = GetSpecType();
        name = combo.GetText(selected);
        // A file layout is drawn by its record, whatever its index in the combo.
        if (!IsFixedForm(form) && !ColumnLayouts::IsBuiltInName(name)) form = -1;
    } else {
        const auto& builtIn = source.BuiltInNames();
        for (size_t i = 0; i < builtIn.size(); ++i)
            if (builtIn[i] == name) form = static_cast<int>(i);
        if (form < 0) {
            if (name == kKmdFormName)
                form = kKmdForm;
            else if (name == kShippingFormName)
                form = kShippingForm;
            else if (name == kCableLogFormName)
                form = kCableLogForm;
        }
    }
    const std::optional<ColumnLayoutRecord> record = source.Find(name);
    const ColumnLayoutRecord empty;
    BlankHeaderInputs inputs;
    inputs.form = form;
    inputs.layout = record ? &*record : (form >= 0 ? &empty : nullptr);
    inputs.localNames = gLocalNames;
    inputs.extraKolCount = gRowValues.ExtraKolCount;
    inputs.totalColumn = HasTotalColumn();
    inputs.indexedName = [this](const std::wstring& caption, int n) { return MakeIndexedName(caption, n); };
    geometry = AppendBlankSpecHeader(table, inputs);
}

int CDialogMain::DrawBlankSpec(int rowCount, GcGePoint3d* firstRow, SpecTableGeometry* geometry,
                               const std::wstring& layoutName, CDialogColumns* layoutSource) {
    gLocalNames = LocalizesTables();
    DocumentLock lock;
    if (!lock) return 0;
    std::unique_ptr<qnEntTable> table = CreateEntTableEntityForBlankSpec();
    table->rowHeight = gRowEditor ? gRowEditor->HRow : 8;
    table->rowCount = rowCount;
    SpecTableGeometry header;
    AddColumnsForBlankSpec(*table, header, layoutName, layoutSource);
    if (auto* blank = dynamic_cast<qnEntBlankSpec*>(table.get())) {
        const int columns = static_cast<int>(table->columns.size());
        for (const int row : gPlan.twoLineRows)
            for (int column = 0; column < columns; ++column) blank->AddColumnSegment(column, row, row + 1);
        // The mark of the construction in the first column, its mass where the titles put it.
        const double massAt = header.y + header.x + GetKonstrKolOffset(GetSpecType());
        int massColumn = 0;
        for (double edge = 0; massColumn < columns; ++massColumn) {
            edge += table->columns[static_cast<size_t>(massColumn)].width;
            if (edge > massAt) break;
        }
        for (const auto& [first, last] : gPlan.konstrRows) {
            blank->AddColumnSegment(0, first, last);
            blank->AddColumnSegment(massColumn, first, last);
        }
    }

    int result = 0;
    if (const auto point = InsertPointMap.find(kBlankTablePointKey); point != InsertPointMap.end()) {
        table->PlaceAt(point->second);
        result = 1;
    } else {
        result = table->DragLoop() ? 1 : 0;
    }
    if (result && firstRow) {
        const double s = table->scale;
        double width = 0;
        for (const TableColumn& column : table->columns) width += column.width;
        *firstRow = table->positionUcs - GcGeVector3d((width - header.y) * s, table->headerHeight * s, 0);
    }
    if (geometry) *geometry = header;
    DeleteBlankSpecEntity(std::move(table));
    return result;
}

// Button 250.
void CDialogMain::OnBlankSpec() {
    CDialogString count(this);
    count.m_strCaption = L"Введите количество строк";
    count.m_strValue = L"10";
    if (count.DoModal() != IDOK) return;
    MinimizeWindow();
    if (DrawBlankSpec(std::max(0, ToInt(count.m_strValue)), nullptr, nullptr, {}, nullptr) == 0)
        RestoreMainDialog(kButtonDatabase);
}

bool CDialogMain::CreateBlankSpecForPos(const AttRecArray& rows, int a, int b, SpecTableGeometry& geometry) {
    LogDebug("CDialogMain::CreateBlankSpecForPos");
    gPlan = PlanBlankTable(rows, b != 0, IsPlainCurrentSpecType(), Line8 != 0 || IsFixedForm(GetSpecType()));
    const int count = GetRowCountForBlankSpec(rows, a, b) + gPlan.extraRows;
    GcGePoint3d first;
    const int drawn = DrawBlankSpec(count, &first, &geometry, {}, nullptr);
    gPlan = {};
    if (drawn == 0) return false;
    StoreInsertPoint(first);
    return true;
}

}  // namespace tabulon
