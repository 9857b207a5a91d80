// The command strip of the row editor and the reactions of its fields and column flags: which images and tooltips the
// buttons have, which fields are read-only, the insertion cross, and the small layout operations with which the form
// and quantity code moves, shows and hides controls.
#include <algorithm>

#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/SpinButton.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/PictureResources.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Databases/DialogDB.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/Meshes/DialogDBSetka.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/RowFields.h"

namespace tabulon {
namespace {

struct StripButton {
    int id;
    int image0;
    int image1;
    const wchar_t* tooltip;
};

constexpr StripButton kStripButtons[] = {
    {kButtonInsertPoint, 208, 210, L"Указать точку вставки"},
    {kButtonSelectRows, 211, 207, L"Выбрать объекты для редактирования"},
    {kButtonSumRows, 213, 212, L"Суммировать выбранные объекты"},
    {IDOK, 214, 209, L"Добавить запись"},
    {kButtonDatabase, 218, 217, L"База данных"},
    {kButtonOptions, 220, 219, L"Настройки"},
    {kButtonSteelSheet, 222, 221, L"Ведомость расхода стали"},
    {kButtonBlankSpec, 223, 224, L"Бланк спецификации"},
    {kButtonItemBaseEditor, 225, 226, L"Редактор базы данных изделий"},
    {kButtonExplode, 231, 232, L"Взорвать"},
    {kButtonFindPositions, 271, 272, L"Найти позиции"},
    {kButtonDictText, 235, 236, L"Вставить текст из словаря"},
    {kButtonDictOboz, 237, 238, L"Словарь обозначений"},
    {kButtonDictPrim, 237, 238, L"Словарь примечаний"},
    {kButtonDictName, 237, 238, L"Словарь профилей"},
    {kButtonDictZona, 237, 238, L"Словарь зон"},
    {kButtonDictFormat, 237, 238, L"Словарь форматов"},
    {kButtonKonstr, 237, 238, L"Конструкция"},
    {kButtonPositions, 248, 273, L"Подсчет позиций"},
    {kButtonCheckItemMass, 250, 249, L"Проверка массы изделий"},
    {kButtonPasteRows, 277, 278, L"Вставить из буфера"},
    {kButtonCopyRows, 275, 276, L"Копировать в буфер"},
};
constexpr int kApplyImage0 = 227;
constexpr int kApplyImage1 = 228;

}  // namespace

void SetupBitmapButton(CCoolButton& button, int bitmap1, int bitmap0, std::wstring_view tooltip, bool clearCaption) {
    button.LoadBitmap(bitmap0, CCoolButton::kIdleImages);
    button.LoadBitmap(bitmap1, CCoolButton::kHotImages);
    button.SetTooltipText(tooltip, true);
    button.ModifyCoolStyle(0, CCoolButton::kFocusFrame);
    if (clearCaption) button.SetWindowText(L"");
}

void CDialogMain::BindHandlers() {
    OnClick(kCheckPos, &CDialogMain::OnCheckPos);
    OnClick(kCheckMas, &CDialogMain::OnCheckMas);
    OnClick(kCheckNote, &CDialogMain::OnCheckNote);
    OnClick({kCheckOboz, kCheckOboz2}, &CDialogMain::OnCheckOboz);
    OnClick(kCheckRunningMetres, &CDialogMain::OnCheckRunningMetres);
    OnClick(kCheckMassToNote, &CDialogMain::OnBnClickedMassa);
    OnFocusLost(kEditNProf, &CDialogMain::OnKillfocusEditNp);
    OnFocusLost(kEditName, &CDialogMain::OnKillfocusEditName);
    OnFocusLost(kEditLen, &CDialogMain::OnKillfocusEditLen);
    OnFocusGained(kEditMas, &CDialogMain::OnSetfocusEditMas);
    OnFocusLost(kEditMas, &CDialogMain::OnEnKillfocusEditMas);
    OnFocusLost(kEditTotal, &CDialogMain::OnEnKillfocusEditKol0);
    OnFocusLost(kEditKol, &CDialogMain::OnEnKillfocusEditKol);
    OnFocusGained(kEditTotal, &CDialogMain::OnEnSetfocusEditKol0);
    OnNotification<NMUPDOWN>(kSpinKol, UDN_DELTAPOS, [this](NMUPDOWN& change) { OnDeltaposSpinKol(change.iDelta); });
    OnSelChange(kComboType, &CDialogMain::OnCbnSelchangeType);

    OnClick(kButtonInsertPoint, &CDialogMain::OnInsertPoint);
    OnClick(kButtonDatabase, &CDialogMain::OnDatabase);
    OnClick(kButtonSelectRows, &CDialogMain::OnSelectRows);
    OnClick(kButtonSumRows, &CDialogMain::SumSelectedRows);
    OnClick(kButtonCheckItemMass, &CDialogMain::OnBnClickedCheckMass);
    OnClick(kButtonTextParams, &CDialogMain::ChangeRowTextParams);
    OnClick(kButtonPositions, &CDialogMain::OnPositions);
    OnClick(kButtonBlankSpec, &CDialogMain::OnBlankSpec);
    OnClick(kButtonFindPositions, &CDialogMain::OnFindPositions);
    OnClick(kButtonSteelSheet, &CDialogMain::OnSteelSheet);
    OnClick(kButtonItemBaseEditor, &CDialogMain::OnItemBaseEditor);
    OnClick(kButtonExplode, &CDialogMain::OnExplode);
    OnClick(kButtonOptions, &CDialogMain::OnOptions);
    OnClick(kButtonCopyRows, &CDialogMain::CopyRowsToClipboard);
    OnClick(kButtonPasteRows, &CDialogMain::PasteRowsFromClipboard);
    OnClick(kButtonDictText, &CDialogMain::OnBnClickedDictText);
    OnClick(kButtonDictPrim, &CDialogMain::OnBnClickedDictPrim);
    OnClick(kButtonKonstr, &CDialogMain::OnBnClickedKonstr);
    OnClick(kButtonStartEnd, &CDialogMain::OnBnClickedStartEnd);
    for (int kind : {kButtonDictOboz, kButtonDictName, kButtonDictFormat, kButtonDictZona})
        OnClick(kind, [this, kind] { ShowPhraseMenu(kind); });
}

void CDialogMain::ModifyMainButtons() {
    LogDebug("CDialogMain::ModifyMainButtons");
    if (buttons_.empty()) {
        for (const StripButton& spec : kStripButtons) {
            auto button = std::make_unique<CCoolButton>();
            if (Item(spec.id).GetSafeHwnd()) button->SubclassDlgItem(spec.id, *this);
            // A tool strip: the picture stands alone until the mouse comes, which brings the hot one.
            button->SetFlat(true);
            buttons_.push_back(std::move(button));
        }
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const StripButton& spec = kStripButtons[i];
        CCoolButton& button = *buttons_[i];
        if (spec.id == IDOK && applyMode_) {
            SetupBitmapButton(button, kApplyImage1, kApplyImage0, L"Принять изменения", true);
        } else {
            SetupBitmapButton(button, spec.image1, spec.image0, spec.tooltip, true);
        }
    }
}

void CDialogMain::ShowApplyMode(bool apply) {
    applyMode_ = apply;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (kStripButtons[i].id != IDOK) continue;
        if (apply) {
            SetupBitmapButton(*buttons_[i], kApplyImage1, kApplyImage0, L"Принять изменения", true);
        } else {
            SetupBitmapButton(*buttons_[i], kStripButtons[i].image1, kStripButtons[i].image0, kStripButtons[i].tooltip,
                              true);
        }
        buttons_[i]->Redraw();
    }
}

void CDialogMain::SetStateControls() {
    LogDebug("CDialogMain::SetStateControls");
    SetDlgItemReadOnly(kEditSteel, Steel.empty());
    SetDlgItemReadOnly(kEditLen, IsDlgButtonChecked(kCheckRunningMetres) != 0 || Len.empty());
    SetDlgItemReadOnly(kEditOboz, !IsDlgButtonChecked(kCheckOboz) && !IsDlgButtonChecked(kCheckOboz2));
    SetDlgItemReadOnly(kEditPrim, !IsDlgButtonChecked(kCheckNote));
    SetDlgItemReadOnly(kEditPos, !IsDlgButtonChecked(kCheckPos));
    SetDlgItemReadOnly(kEditMas, !IsDlgButtonChecked(kCheckMas));
    if (!FILEIZD.empty()) EnableDlgItem(kEditLen, false);
    if (FILEIZD == gMeshFileMarker && NProf.find(L'|', 1) != std::wstring::npos) {
        EnableDlgItem(kEditName, false);
        SetDlgItemReadOnly(kEditNProf, true);
        CheckDlgButton(kCheckRunningMetres, 0);
        RunningMetres = 0;
    }
}

// ---- Fields and flags.

void CDialogMain::OnCheckPos() {
    SetDlgItemReadOnly(kEditPos, !IsDlgButtonChecked(kCheckPos));
}
void CDialogMain::OnCheckMas() {
    SetDlgItemReadOnly(kEditMas, !IsDlgButtonChecked(kCheckMas));
}
void CDialogMain::OnCheckNote() {
    SetDlgItemReadOnly(kEditPrim, !IsDlgButtonChecked(kCheckNote));
}

void CDialogMain::OnCheckOboz() {
    const bool twoLines = AddOboz != 0 || GetDlgItemText(kEditOboz).find(L'|') != std::wstring::npos;
    ShowDlgItem(kCheckOboz2, twoLines);
    SetDlgItemReadOnly(kEditOboz, !IsDlgButtonChecked(kCheckOboz) && !IsDlgButtonChecked(kCheckOboz2));
}

void CDialogMain::OnCheckRunningMetres() {
    SetDlgItemReadOnly(kEditLen, IsDlgButtonChecked(kCheckRunningMetres) != 0);
    RecalcMas(0, 1, 0, -1);
}

void CDialogMain::OnKillfocusEditNp() {
    LogDebug("CDialogMain::OnKillfocusEditNp");
    if (!Item(kEditNProf).HasStyle(ES_READONLY) && PickedIds.size() < 2) RecalcMas(1, 1, 0, -1);
}

void CDialogMain::OnKillfocusEditLen() {
    LogDebug("CDialogMain::OnKillfocusEditLen");
    if (PickedIds.size() <= 1) RecalcMas(0, 1, 0, -1);
}

void CDialogMain::OnSetfocusEditMas() {
    if (PickedIds.size() <= 1) RecalcMas(0, 1, 0, -1);
}

void CDialogMain::OnEnSetfocusEditKol0() {
    RecalcKol();
}

// ---- Strip buttons that start other commands.

void CDialogMain::SendHostCommand(std::wstring_view command) {
    gcDocManager().sendStringToExecute(curDoc(), command, false);
}

void CDialogMain::OnInsertPoint() {
    ShowWindow(SW_HIDE);
    if (const auto point = gcedGetPoint(L"\nУкажите точку вставки: ")) {
        SetSpaceInsertPoint(CurrentSpaceKey(), *point);
        IdRemoveAll();
    } else if (CWnd* frame = gcedGetGcadFrame()) {
        frame->SetFocus();
    }
    gcedPostCommandPrompt();
    if (CWnd* frame = gcedGetGcadFrame()) frame->PostMessage(WM_KEYDOWN, VK_ESCAPE);
    ShowWindow(SW_SHOWNORMAL);
    SetFocusOk(kButtonDatabase);
}

void CDialogMain::OnDatabase() {
    if (!UpdateData(true)) return;
    CDialogDB& dialog = Database();
    dialog.currentPage = std::clamp(SourceKind, 0, 2);
    PresetDatabase(dialog);
    int result = dialog.DoModal();
    // The item page asked for a new item: the item editor makes it, and the dialog comes back on it.
    while (result == CDialogDB::kNewItemResult) {
        MinimizeWindow();
        RunItemEditor(dialog);
        ShowWindow(SW_SHOWNORMAL);
        result = dialog.DoModal();
    }
    if (result != IDOK) return;
    UpdateData(false);
    OnCheckOboz();
    if (PickedIds.size() <= 1) RecalcMas(0, 1, 0, -1);
}

// The dialog opens on the row's own element. A row of a mesh or an item has no base, so the base page is left
// without a choice, and a sized class chosen for an earlier row does not ask for its sizes again.
void CDialogMain::PresetDatabase(CDialogDB& dialog) const {
    CDialogDBMain& main = dialog.MainPage();
    main.baseName = FILE;
    main.className = CLASS;
    main.element = REC;
    main.steel = Steel;
    CDialogDBSetka& meshes = dialog.MeshesPage();
    meshes.sourceKey = FILEIZD;
    if (FILEIZD == gMeshFileMarker) meshes.texts.record = NProf;
}

void CDialogMain::OnFindPositions() {
    MinimizeWindow();
    Pos = SplitPosNumber(GetDlgItemText(kEditPos)).number;
    SendHostCommand(L"SELPOS_QN ");
}

void CDialogMain::OnSteelSheet() {
    // Closing destroys the editor, so the command is queued first; it runs once this handler is done.
    SendHostCommand(L"CALCVYB_QN ");
    SendMessage(WM_CLOSE);
}

void CDialogMain::OnItemBaseEditor() {
    MinimizeWindow();
    SendHostCommand(L"REDKGI_QN ");
}

void CDialogMain::OnExplode() {
    MinimizeWindow();
    SendHostCommand(L"BURST_QN ");
}

// ---- Hiding, restoring and the focus.

void CDialogMain::MinimizeWindow() {
    LogDebug("CDialogMain::MinimizeWindow");
    DeleteCross();  // the pick is the user's, and may be cancelled: no cross of the editor stays in the drawing
    const WindowChangeScope scope(*this);
    ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOWMINIMIZED);
}

void CDialogMain::RestoreMainDialog(int focusId) {
    LogDebug("CDialogMain::RestoreMainDialog");
    const WindowChangeScope scope(*this);
    ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOWNORMAL);
    gcedPostCommandPrompt();
    SetFocusOk(focusId);
}

void CDialogMain::SetFocusOk(int id) {
    LogDebug("CDialogMain::SetFocusOk", std::to_wstring(id));
    if (id == 0) return;
    CWnd& control = Item(id);
    if (!control.GetSafeHwnd()) return;
    control.SetFocus();
    SetCursorPos(control.GetWindowRect().CenterPoint());
}

void CDialogMain::FocusFirstRowField() {
    // From left to right as the fields stand; the pointer stays where the user left it.
    for (const int id : {kEditFormat, kEditZona, kEditPos, kEditOboz, kEditName, kEditNProf, kEditLen, kEditKol,
                         kEditMas, kEditPrim}) {
        const CWnd& field = Item(id);
        if (field.HasStyle(WS_VISIBLE) && field.IsWindowEnabled() && !field.HasStyle(ES_READONLY)) {
            GotoDlgCtrl(id);
            return;
        }
    }
}

// ---- The insertion cross.

bool CDialogMain::DrawCross() {
    LogDebug("CDialogMain::DrawCross");
    if (HasPickedRows()) return false;
    GcGePoint3d point;
    if (!GetInsertPoint(point)) return false;
    if (CrossShown) DeleteCross();
    DocumentLock lock;
    if (!lock) return false;
    const double s = 3 * gTableSettings.scale;
    gcedGrDraw({point.x - s, point.y + s, point.z}, {point.x + s, point.y - s, point.z}, 7);
    gcedGrDraw({point.x + s, point.y + s, point.z}, {point.x - s, point.y - s, point.z}, 7);
    CrossShown = 1;
    LogDebug("CDialogMain::DrawCross", L"End");
    return true;
}

void CDialogMain::DeleteCross() {
    LogDebug("CDialogMain::DeleteCross");
    if (curDoc() && CrossShown) gcedRedraw();
    CrossShown = 0;
}

// ---- Layout operations of the form and quantity code.

void CDialogMain::ModifyStyleControl(const std::vector<int>& ids, int width) {
    LogDebug("CDialogMain::ModifyStyleControl");
    for (int id : ids) Item(id).ModifyStyle(width == 0 ? UINT{WS_VISIBLE} : 0u, width == 0 ? 0u : UINT{WS_VISIBLE});
}

void CDialogMain::ShiftControls(const std::vector<int>& ids, int a, int b, int direction) {
    const bool visible = Item(a).HasStyle(WS_VISIBLE);
    if ((visible && direction > 0) || (!visible && direction < 0)) return;
    // The step between two columns as the template has it: once a hidden group has moved with its neighbours, the
    // distance between their present places is no longer a column step.
    const auto left = [this](int id) {
        const auto found = templateLeft_.find(id);
        return found != templateLeft_.end() ? found->second : Item(id).GetWindowRect().left;
    };
    const int dx = left(b) - left(a);
    for (int id : ids) MoveControl(id, direction * dx, id != kFrameStrip);
}

void CDialogMain::MoveControl(int id, int dx, bool alsoMove) {
    LogDebug("CDialogMain::MoveControl", std::to_wstring(id));
    CWnd& control = Item(id);
    if (!control.GetSafeHwnd()) return;
    CRect rect = control.GetRectInParent();
    rect.right += dx;
    if (alsoMove) rect.left += dx;
    control.MoveWindow(rect);
}

}  // namespace tabulon
