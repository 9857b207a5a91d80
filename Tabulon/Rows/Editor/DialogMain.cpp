// The life of the row editor: how it is opened and closed, its keys, its activation, OK and Cancel, the running
// insertion points, and the base behaviour of its own virtual operations.
#include "Tabulon/Rows/Editor/DialogMain.h"

#include "Platform/Database/Database.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntBlankSpec.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {

CDialogMain* gRowEditor = nullptr;
RowEditorValues gRowValues;

extern const DialogTemplate kRowEditorTemplate;

CDialogMain::CDialogMain(CWnd* parent) : CGcUiDialog(kRowEditorTemplate, parent) {
    SetPersistenceName(L"Quorin++:Tabulon");
    BindHandlers();
}

CDialogMain::~CDialogMain() = default;

CDialogDB& CDialogMain::Database() {
    if (!database_) database_ = std::make_unique<CDialogDB>(this);
    return *database_;
}

// ---- Opening and closing.

CDialogMain& OpenRowEditor() {
    LogDebug("qntspec_qn");
    CDrawEntity::EnsureAttModeNormal();
    if (gRowEditor && gRowEditor->GetSafeHwnd()) {
        gRowEditor->ShowWindow(SW_HIDE);
        gRowEditor->ShowWindow(SW_SHOWNORMAL);
    } else {
        auto* editor = new CDialogMain(gcedGetGcadFrame());
        gRowEditor = editor;
        editor->ModuleFolder = ToUpper(CDrawEntity::GetModuleFolder());
        editor->Create(gcedGetGcadFrame());
        editor->ShowWindow(SW_SHOWNORMAL);
    }
    CDialogMain& editor = *gRowEditor;
    editor.FocusFirstRowField();
    const SelectionSet picked = CDrawEntity::GetPickfirstEntities();
    const bool hasRow = std::any_of(picked.begin(), picked.end(), [](GcDbObjectId id) {
        return CDrawEntity::IsRowBlockName(BlockUtil::GetBlockName(id));
    });
    if (hasRow) editor.PostCommand(kButtonSelectRows);
    return editor;
}

void textspec_qn() {
    OpenRowEditor();
}

void CloseRowEditor() {
    if (!gRowEditor || !gRowEditor->GetSafeHwnd()) return;
    gRowEditor->SendMessage(WM_CLOSE);
}

bool CDialogMain::OnInitDialog() {
    LogDebug("CDialogMain::OnInitDialog");
    InsertPointMap.clear();
    MasL = 0;
    const int form = RestoreRowState();
    if (IZD == NProf) {
        SourceKind = kFromItem;
    } else if (FILEIZD == gMeshFileMarker) {
        SourceKind = kFromMesh;
    }
    LoadPhraseDictionaries();

    SetPersistenceName(L"Quorin++:Specification");
    CGcUiDialog::OnInitDialog();

    for (int id : {kEditFormat, kEditZona, kEditPos, kEditOboz, kEditName})
        templateLeft_[id] = Item(id).GetWindowRect().left;
    LoadColumnData(form);

    ShowKonstrInCaption();
    SetStateControls();
    ModifyMainButtons();
    LogDebug("CDialogMain::OnInitDialog", L"End_Init");
    return true;
}

void CDialogMain::PostNcDestroy() {
    // A hidden editor may be destroyed after the previous one was put back: the global then is not this one's.
    if (gRowEditor == this) gRowEditor = nullptr;
    delete this;
}

// ---- Keys and activation.

bool CDialogMain::PreTranslateMessage(const MSG& message) {
    if (message.message == WM_KEYDOWN) {
        const CWnd* focus = CWnd::GetFocus();
        const int focusId = focus && IsChild(focus) ? focus->GetDlgCtrlID() : 0;
        if (message.wParam == VK_ESCAPE) {
            MinimizeWindow();
            return true;
        }
        if (message.wParam == VK_RETURN) {
            if (focusId == kButtonInsertPoint || focusId == kButtonSelectRows) {
                OnOK();
                return true;
            }
            if (focusId == kEditName) OnKillfocusEditName();
        }
    }
    return CGcUiDialog::PreTranslateMessage(message);
}

void CDialogMain::OnActivate(bool active, CWnd* other) {
    CGcUiDialog::OnActivate(active, other);
    if (!curDoc()) {
        PostMessage(WM_CLOSE);
        return;
    }
    CWnd* frame = gcedGetGcadFrame();
    if (changingWindow_) return;  // the editor steps aside for a pick of its own
    // The cross marks where the editor's next row goes, for as long as the editor is at work. Window managers differ
    // in the window they activate next, and one that left the cross behind left it until a regeneration.
    const bool leaving = !active || IsIconic();
    if (leaving) DeleteCross();
    if (leaving && other == frame) {
        IdRemoveAll();
    } else if (!leaving && frame && frame->IsWindowVisible()) {
        DrawCross();
    }
}

// ---- OK, Cancel and the length check.

void CDialogMain::OnOK() {
    Item(IDOK).SetFocus();
    DocumentLock lock;
    if (!lock) return;
    if (!ValidateLength()) return;
    SaveRowStateToDrawing();
    if (HasPickedRows()) {
        ApplyToPickedRows();
        IdRemoveAll();
        DrawCross();
        return;
    }
    Updatable = 0;
    const int form = GetSpecType();
    if (form == kCableLogForm) {
        Updatable = 1;
        IdKonstr = 0;
    }
    RecalcKol();
    GcGePoint3d point(0, 0, kNotSet);
    GetInsertPoint(point);
    // The number advances only when a row was written: a cancelled point or a refused row leaves it for the next try.
    if (AddBlock(point, kAddFromEditor) && form != kCableLogForm) {
        Pos = IncrementTrailingNumber(Pos);
        SetDlgItemText(kEditPos, Pos);
    }
}

bool CDialogMain::ValidateLength() {
    if (!UpdateData(true)) return false;
    if (PickedIds.size() > 1) return true;
    const CWnd& length = Item(kEditLen);
    const bool lengthLocked = length.HasStyle(ES_READONLY) || !length.IsWindowEnabled();
    if (!IsDlgButtonChecked(kCheckRunningMetres) && !lengthLocked && SystemUtil::TextToDouble(Len) <= 0 && MasL >= 0) {
        MessageBox(L"Не задана длина.", MB_OK);
        return false;
    }
    return true;
}

void CDialogMain::OnCancel() {
    KeepFocus = 0;
    DeleteCross();
    // What was typed since the last OK is kept too; a value the exchange refuses keeps the one before.
    UpdateData(true);
    SaveRowStateToIni();
    EndDialog(IsIconic() ? IDCANCEL : IDOK);
    DestroyWindow();
}

// ---- Insertion points.

std::wstring CDialogMain::CurrentSpaceKey() const {
    if (!OwnerId.isNull()) return CDrawEntity::IdToHandleText(OwnerId);
    GcDbDatabase* database = gcdbWorkingDatabase();
    return database ? CDrawEntity::IdToHandleText(database->currentSpaceId()) : std::wstring();
}

void CDialogMain::StoreInsertPoint(const GcGePoint3d& point) {
    SetSpaceInsertPoint(CurrentSpaceKey(), point);
}

bool CDialogMain::GetInsertPoint(GcGePoint3d& point) const {
    const auto found = InsertPointMap.find(CurrentSpaceKey());
    if (found == InsertPointMap.end()) return false;
    point = found->second;
    return true;
}

// ---- The base behaviour of the own virtual operations.

void CDialogMain::AdjustRowInsertPoint(const AttRec&, GcGePoint3d&, bool, int) {}

void CDialogMain::MoveInsertPointDown(const AttRec& row, GcGePoint3d& point, int count, int form, double rows,
                                      const std::wstring& spaceKey) {
    point.y -= GetSpecScale(gTableSettings.scale) * HRow * rows;
    const bool plain = IsPlainSpecType(form);
    if (plain) SetSpaceInsertPoint(spaceKey, point);
    AdjustRowInsertPoint(row, point, false, plain ? count : 0);
}

GcGePoint3d CDialogMain::SetSpaceInsertPoint(const std::wstring& spaceKey, const GcGePoint3d& point) {
    InsertPointMap[spaceKey] = point;
    return point;
}

double CDialogMain::GetSpecScale(double scale) {
    return scale;
}

void CDialogMain::SetFlagBoxesThreeState(bool threeState) {
    for (int id : {kCheckFormat, kCheckZona, kCheckPos, kCheckOboz, kCheckOboz2, kCheckRunningMetres, kCheckMas,
                   kCheckTotal, kCheckNote, kCheckMassToNote})
        Item(id).ModifyStyle(BS_TYPEMASK, threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX);
}

bool CDialogMain::AddRazdelRowsBeforeRow(AttRecArray&, int, int, SpecTableGeometry&) {
    return true;
}

int CDialogMain::GetRowCountForBlankSpec(const AttRecArray& rows, int a, int b) {
    return static_cast<int>(rows.size()) + a * b * 2;
}

bool CDialogMain::NeedRecalcMassForRow(const AttRec&, bool flag) {
    return !flag;
}

bool CDialogMain::FormatKonstrTitle(std::wstring&) {
    return false;
}

void CDialogMain::DeleteBlankSpecEntity(std::unique_ptr<qnEntTable> table) {
    table.reset();
}

bool CDialogMain::HasTotalColumn() {
    return IsDlgButtonChecked(kCheckTotal) != 0;
}

std::wstring CDialogMain::MakeIndexedName(const std::wstring& header, int n) {
    return header + std::to_wstring(n);
}

void CDialogMain::InitArrayAttRecFromOldOrSetDefault(AttRecArray&) {}

std::unique_ptr<qnEntTable> CDialogMain::CreateEntTableEntityForBlankSpec() {
    return std::make_unique<qnEntBlankSpec>();
}

}  // namespace tabulon
