// The life of the row editor and its own virtual operations.
#include "Tabulon/Rows/Editor/DialogMain.h"

#include "Shared/Jigs/EntTable.h"
#include "Tabulon/Rows/RowTexts.h"

namespace tabulon {

CDialogMain* gRowEditor = nullptr;
RowEditorValues gRowValues;

CDialogMain::CDialogMain(CWnd* parent) : CGcUiDialog(TemplateRef(kRowEditorTemplateId), parent) {
    SetPersistenceName(L"Quorin++:Tabulon");
}

CDialogMain::~CDialogMain() = default;

void CDialogMain::AdjustRowInsertPoint(const AttRec&, GcGePoint3d&, bool, int) {}

void CDialogMain::MoveInsertPointDown(const AttRec& row, GcGePoint3d& point, int count, int form, double rows,
                                      const std::wstring& spaceKey) {
    point.y -= GetSpecScale(gRowValues.Scale) * HRow * rows;
    const bool plain = form != 20 && form != 21 && form != 30;
    if (plain) SetSpaceInsertPoint(spaceKey, point);
    AdjustRowInsertPoint(row, point, false, plain ? count : 0);
}

std::wstring CDialogMain::SetMassKonstr(const std::vector<int>&, int, GcDbObjectId textId, double mass, double scale) {
    return tabulon::SetMassKonstr(textId, mass, GetSpecScale(scale));
}

GcGePoint3d CDialogMain::SetSpaceInsertPoint(const std::wstring& spaceKey, const GcGePoint3d& point) {
    InsertPointMap[spaceKey] = point;
    return point;
}

double CDialogMain::GetSpecScale(double scale) { return scale; }

void CDialogMain::SetFlagBoxesThreeState(bool) {}

bool CDialogMain::AddRazdelRowsBeforeRow(AttRecArray&, int, int, SpecTableGeometry&) { return true; }

bool CDialogMain::CreateBlankSpecForPos(const AttRecArray&, int, int, SpecTableGeometry&) { return false; }

int CDialogMain::GetRowCountForBlankSpec(const AttRecArray& rows, int a, int b) {
    return static_cast<int>(rows.size()) + a * b * 2;
}

bool CDialogMain::InsertSpecBlocksFromPos(AttRecArray&, int, bool, bool, bool, double, double, int) { return false; }

int CDialogMain::RestoreRowState() { return 0; }

void CDialogMain::InitSpecListDialog(CDialogSpecList&, int) {}

void CDialogMain::PickCurrentKonstr(int) {}

bool CDialogMain::SetDataFromAttRec(const AttRec&, bool ownPoint) { return !ownPoint; }

bool CDialogMain::NeedRecalcMassForRow(const AttRec&, bool flag) { return !flag; }

bool CDialogMain::FormatKonstrTitle(std::wstring&) { return false; }

void CDialogMain::DeleteBlankSpecEntity(std::unique_ptr<qnEntTable> table) { table.reset(); }

void CDialogMain::AddColumnsForBlankSpec(qnEntTable&, SpecTableGeometry&, const std::wstring&, CDialogColumns*) {}

bool CDialogMain::HasTotalColumn() { return TotalVisible != 0; }

std::wstring CDialogMain::MakeIndexedName(const std::wstring& header, int n) { return header + std::to_wstring(n); }

void CDialogMain::InitArrayAttRecFromOldOrSetDefault(AttRecArray&) {}

std::unique_ptr<qnEntTable> CDialogMain::CreateEntTableEntityForBlankSpec() { return std::make_unique<qnEntTable>(); }

void CDialogMain::DoDataExchange(CDataExchange& dx) { CGcUiDialog::DoDataExchange(dx); }
bool CDialogMain::PreTranslateMessage(const MSG& message) { return CGcUiDialog::PreTranslateMessage(message); }
void CDialogMain::OnActivate(bool, CWnd*) {}
void CDialogMain::OnCaptionDblClk() {}
void CDialogMain::PostNcDestroy() {
    if (gRowEditor == this) gRowEditor = nullptr;
    delete this;
}
bool CDialogMain::OnInitDialog() {
    SetPersistenceName(L"Quorin++:Specification");
    return CGcUiDialog::OnInitDialog();
}
void CDialogMain::OnOK() {}
void CDialogMain::OnCancel() { DestroyWindow(); }
bool CDialogMain::OnCommand(int id, int code, CWnd* control) { return CGcUiDialog::OnCommand(id, code, control); }
void CDialogMain::OnSize(CSize size) { CGcUiDialog::OnSize(size); }

CDialogMainModal::CDialogMainModal() : CDialogMain(nullptr) { NoSave = 1; }
void CDialogMainModal::SetFlagBoxesThreeState(bool) {}
bool CDialogMainModal::PreTranslateMessage(const MSG& message) { return CGcUiDialog::PreTranslateMessage(message); }
bool CDialogMainModal::OnInitDialog() { return CGcUiDialog::OnInitDialog(); }
void CDialogMainModal::OnOK() { CGcUiDialog::OnOK(); }
void CDialogMainModal::OnCancel() { CGcUiDialog::OnCancel(); }
bool CDialogMainModal::OnCommand(int id, int code, CWnd* control) { return CGcUiDialog::OnCommand(id, code, control); }
void CDialogMainModal::PostNcDestroy() {}

}  // namespace tabulon
