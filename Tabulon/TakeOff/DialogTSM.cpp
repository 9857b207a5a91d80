// The window of the take-off: its template, its start and end, the kinds of sheet and the precision controls.
#include "Tabulon/TakeOff/DialogTSM.h"

#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Graphics/ImageList.h"
#include "Platform/Windows/PictureResources.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/ContextMenus.h"

namespace tabulon {

CDialogTSM* gTsmDialog = nullptr;

namespace {

using T = CDialogTSM;
constexpr int kRowImages = 274;

struct ToolSpec {
    int id;
    int picture;
    const wchar_t* tip;
};

// The order is fixed: ToolBar picks the entries by index to form its strips. An entry inserted in
// the middle shifts the later buttons into other strips, and one added at the end needs a place in
// a strip as well, because SetupButtons attaches to the control of every entry.
constexpr ToolSpec kTools[] = {
    {T::kOpen, 279, L"Открыть"},
    {T::kSave, 280, L"Сохранить"},
    {T::kSaveAs, 289, L"Сохранить как"},
    {T::kImport, 281, L"Импортировать из файла *.tsm"},
    {T::kFromDrawing, 247, L"Добавить данные с чертежа"},
    {T::kAddGroup, 287, L"Добавить группу"},
    {T::kInsertGroup, 288, L"Вставить группу"},
    {T::kDeleteGroup, 286, L"Удалить конструкцию (группу)"},
    {T::kAddSubGroup, 292, L"Добавить конструкцию"},
    {T::kAddRow, 284, L"Добавить новую строку"},
    {T::kDeleteRows, 285, L"Удалить отмеченные строки"},
    {T::kCopy, 276, L"Копировать в буфер отмеченные строки"},
    {T::kCut, 282, L"Вырезать в буфер отмеченные строки"},
    {T::kPaste, 278, L"Вставить из буфера"},
    {T::kExport, 297, L"Экспорт в Excel"},
    {T::kSettings, 219, L"Настройки"},
    {T::kXRef, 298, L"Менеджер внешних ссылок"},
};

using namespace ui;

ui::Element ToolBar() {
    std::vector<Element> tools;
    for (const ToolSpec& tool : kTools) tools.push_back(ToolButton(tool.id).Tip(tool.tip));
    // The hidden button at the end carries the id that PostRecalcItem posts; OnCommand handles
    // that id itself before the base class sees it.
    return Row{Strip{tools[0], tools[1], tools[2], tools[3], tools[4]},
               Strip{tools[5], tools[6], tools[7], tools[8], tools[9], tools[10]},
               Strip{tools[11], tools[12], tools[13]},
               Strip{tools[14], tools[15], tools[16]},
               Stretch(),
               DropList(T::kKind).Chars(34),
               Button(T::kRecalc, L"RECALC").Hidden()};
}

const DialogTemplate kTemplate{
    271, L"Данные для технической спецификации металла",
    Column{
        ToolBar(), Control<CListCtrl>(T::kTable).Size(1000, 420),
        Row{Spin(T::kSpin), L"Коэффициент конструкции", Edit(T::kKoef).Chars(8), Stretch(),
            Label(T::kPrecisionLabel, L"Точность: ").Fixed(), Radio(T::kAsForSpecs, L"Как настроено для спецификаций"),
            Radio(T::kOwnDigits, L"Количество знаков"), Combo(T::kPrecision).Sorted().Chars(8), Space(12),
            DefaultButton(IDOK, L"Чертить"), Button(IDCANCEL, L"Закрыть")}},
    WS_THICKFRAME};

struct KindSpec {
    int kind;
    const wchar_t* name;
    const wchar_t* caption;
};

// The first entry is also what KindOf falls back to for an unknown kind. The name fills the combo
// box and the caption titles the window.
constexpr KindSpec kKinds[] = {
    {kTechSpec, L"Техническая спецификация", L"Данные для технической спецификации металла"},
    {kSteelSheet, L"Ведомость расхода стали", L"Данные для ведомости расхода стали"},
    {kElementSchedule, L"Данные для ведомости элементов", L"Данные для технической спецификации металла"},
    {kCableNeeds, L"Ведомость потребности в кабелях", L"Данные для сводной ведомости кабелей"},
};

const KindSpec& KindOf(int kind) {
    for (const KindSpec& spec : kKinds) {
        if (spec.kind == kind) return spec;
    }
    return kKinds[0];
}

}  // namespace

// The static is made on the first call, so the drawing and export parts can plug in at any time,
// even during static initialisation. Every caller gets the same object, and both functions in it
// may still be empty.
TakeOffOutput& GetTakeOffOutput() {
    static TakeOffOutput output;
    return output;
}

CDialogTSM::CDialogTSM(CWnd* parent) : CGcUiDialog(kTemplate, parent) {
    SetPersistenceName(L"Quorin++:TSM");
    BindCommands();
}

CDialogTSM::~CDialogTSM() {
    if (gTsmDialog == this) gTsmDialog = nullptr;
}

// The radio pair gives 0 for the precision of the specifications and 1 for own digits. The kind
// arrives only as an index into the combo box, which GetData turns into a kind. The precision text
// is not exchanged here; OnPrecisionChanged reads it from the control.
void CDialogTSM::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTable, list_);
    DDX_Control(dx, kKind, m_cbType);
    DDX_Text(dx, kKoef, m_dKoef);
    DDX_Radio(dx, kAsForSpecs, m_nOwnZnak);
    DDX_CBIndex(dx, kKind, m_nTypeSel);
}

// Kept in the user's file too, when the window closes; one opened for a single job keeps nothing. The older
// "TSM_ZNAK" only gives the precision that a file without "TSM_ZNAK2" had.
void CDialogTSM::ExchangeSettings(const SettingsExchange& settings) {
    if (m_nFlags & kNoStoredState) return;
    // Must be read before the next line, which uses it as the default for "TSM_ZNAK2".
    if (settings.IsLoading()) m_nZnak = CDrawEntity::GetSettingInt(kGeneralSection, L"TSM_ZNAK", 3);
    settings.Value(L"TSM_ZNAK2", m_strZnak, std::to_wstring(m_nZnak));
    settings.Value(L"TSM_RZNAK", m_nOwnZnak, 1);
    settings.Value(L"TSM_TYPE", m_nType, 0);
    // The corrections below apply to loaded values only. A precision choice other than 0 counts as
    // 1, a kind below the first is shifted up by the number of the first, so that a stored 0
    // becomes kTechSpec, and one past the last becomes kTechSpec.
    if (!settings.IsLoading()) return;
    m_nOwnZnak = m_nOwnZnak ? 1 : 0;
    if (m_nType < kTechSpec) m_nType += kTechSpec;
    if (m_nType > kCableNeeds) m_nType = kTechSpec;
}

bool CDialogTSM::OnInitDialog() {
    // The coefficient is stored only when a sheet is drawn.
    m_dKoef = CDrawEntity::GetSettingDouble(kGeneralSection, L"TSM_KOEF", 1.0403);
    // The settings are loaded ahead of the base class call, so the members already hold the stored
    // values when the controls are first filled from them.
    ExchangeSettings(SettingsExchange(SettingsExchange::kLoad));
    ReloadGlobalSettings();
    CGcUiDialog::OnInitDialog();
    auto& precision = Item<CComboBox>(kPrecision);
    FillPrecisionCombo(precision, false);
    // The leading "-" is only an internal mark for the precision of the specifications, so the box
    // shows "3" for a stored "-3".
    precision.SetWindowText(TrimLeft(m_strZnak, L"-"));
    LoadOptionPages();
    SetupButtons();

    list_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list_.SetRowSelect(false);
    list_.SetFRowLineCount(1);
    list_.SetImageList(CImageList(LoadPicture(kRowImages), 16, RGB(255, 0, 255)));
    list_.UseMergedHeader();
    // Has to precede UpdateData, since it sets the index that the exchange puts into the combo
    // box. The option pages were loaded above because ApplyOptionsPrecision, further down, takes
    // the precision from them.
    FillKindCombo();
    UpdateData(false);
    table_.SetupColumns(1);
    ApplyOptionsPrecision();
    SetKindCaptions();
    // Comes last, so that nothing done while setting up counts as an unsaved change when the
    // window closes.
    table_.modified = false;
    return true;
}

// The buttons are held by pointer because each is tied to its control: growing the vector moves
// the pointers but leaves the button objects where they are.
void CDialogTSM::SetupButtons() {
    for (const ToolSpec& tool : kTools) {
        auto& button = buttons_.emplace_back(std::make_unique<CCoolButton>());
        button->SubclassDlgItem(tool.id, *this);
        button->LoadBitmap(tool.picture);
        button->SetTooltipText(tool.tip);
    }
}

void CDialogTSM::FillKindCombo() {
    m_cbType.ResetContent();
    for (const KindSpec& spec : kKinds) {
        const bool cables = spec.kind == kCableNeeds;
        // With specialization 2 the box lists only the cable sheet, otherwise the other three. A
        // stored kind that is not listed gives way to the first entry: a stored kTechSpec becomes
        // kCableNeeds under specialization 2.
        if (cables == (gSpecialization == 2)) m_cbType.AddString(spec.name, spec.kind);
    }
    const int index = m_cbType.FindItemData(m_nType);
    m_nTypeSel = index < 0 ? 0 : index;
    m_nType = static_cast<int>(m_cbType.GetItemData(m_nTypeSel));
    m_cbType.SetCurSel(m_nTypeSel);
}

bool CDialogTSM::UsesTonnes() const {
    switch (m_nType) {
        case kSteelSheet: return m_OptVyb.m_bTonna != 0;
        case kCableNeeds: return false;
        default: return true;
    }
}

// The page of the kind holds the list: stored, or the managed specification's own when it rebuilds one.
std::wstring CDialogTSM::GetExclusionList() const {
    switch (m_nType) {
        case kTechSpec: return m_Options.m_strExludeRazdel;
        case kSteelSheet: return m_OptVyb.m_strExludeRazdel;
        case kElementSchedule: return m_OptVE.m_strExludeRazdel;
        default: return {};
    }
}

// Hands the window's choices over to the table, which does the arithmetic. It recomputes nothing
// itself, so a handler that changes the kind or the precision calls this first and
// RecalculateEverything afterwards; in the reverse order the rows would be computed with the old
// choices.
void CDialogTSM::SetKindCaptions() {
    TakeOffNumbers& numbers = table_.Numbers();
    numbers.kind = m_nType;
    numbers.tonnes = UsesTonnes();
    numbers.ownPrecision = m_nOwnZnak;
    numbers.precision = m_strZnak;
    numbers.materials = SystemUtil::SplitText(m_OptVyb.m_strMat, L';');
    table_.SetKindCaptions();
    SetWindowText(KindOf(m_nType).caption);
}

void CDialogTSM::SetSheetKind(int kind) {
    m_nType = kind;
    // A kind that the box does not list is still taken, and the selection then stays as it was.
    if (const int index = m_cbType.FindItemData(kind); index >= 0) {
        m_nTypeSel = index;
        m_cbType.SetCurSel(index);
    }
    ApplyOptionsPrecision();
    SetKindCaptions();
}

bool CDialogTSM::GetData() {
    if (!UpdateData(true)) return false;
    // The box may list only some of the kinds, so its index is not a kind; the item data gives it.
    // With no valid selection the previous kind stays.
    if (m_nTypeSel >= 0 && m_nTypeSel < m_cbType.GetCount()) {
        m_nType = static_cast<int>(m_cbType.GetItemData(m_nTypeSel));
    }
    return true;
}

void CDialogTSM::LoadOptionPages() {
    m_Options.LoadSettings();
    m_OptVyb.LoadSettings();
    m_OptVE.LoadSettings();
}

// Takes the precision from the option page of the kind. An empty one selects the precision of the
// specifications, any other the own digits. The element schedule and the cable sheet return early
// and keep the current precision, which is why callers that changed the kind call SetKindCaptions
// themselves.
void CDialogTSM::ApplyOptionsPrecision() {
    ReloadGlobalSettings();
    std::wstring precision;
    if (m_nType == kTechSpec) {
        precision = m_Options.m_strZnak;
    } else if (m_nType == kSteelSheet) {
        precision = m_OptVyb.m_strZnak;
        // Text that is not a number then counts as no precision at all and leads to the branch for
        // an empty one.
        ClearIfNotNumeric(precision);
    } else {
        return;
    }
    if (precision.empty()) {
        m_nOwnZnak = 0;
        // An old mark is trimmed before the new one is added, so both "3" and "-3" end as "-3" and
        // the digits survive for a later switch back to own precision.
        const std::wstring shown = TrimLeft(m_strZnak, L"-");
        m_strZnak = L"-" + shown;
    } else {
        m_nOwnZnak = 1;
        m_strZnak = precision;
        SetDlgItemText(kPrecision, precision);
    }
    EnableDlgItem(kPrecision, m_nOwnZnak == 1);
    UpdateData(false);
    SetKindCaptions();
}

void CDialogTSM::OnPrecisionChanged() {
    if (!GetData()) return;
    std::wstring text = Trim(GetDlgItemText(kPrecision));
    if (m_nOwnZnak == 1) {
        EnableDlgItem(kPrecision, true);
    } else {
        // The same mark as in ApplyOptionsPrecision: the digits stay behind the "-" while the box
        // is disabled.
        text = L"-" + TrimLeft(text, L"-");
        EnableDlgItem(kPrecision, false);
    }
    m_strZnak = text;
    SetKindCaptions();
    table_.RecalculateEverything();
}

// Collects rows so that a burst of edits costs one pass over the totals. The first row posts the
// command and later ones join the queue: for A, B, A the queue holds A and B, and one command is
// posted.
void CDialogTSM::PostRecalcItem(POSITION row) {
    if (std::ranges::find(pendingRecalc_, row) == pendingRecalc_.end()) pendingRecalc_.push_back(row);
    if (pendingRecalc_.size() == 1) PostCommand(kRecalc);
}

int CDialogTSM::ShowMessage(std::wstring_view text, UINT style, int) {
    return MessageBox(text, style);
}

// True means that the caller may go on: nothing was changed, the rows were saved, or the user
// declined to save. A cancelled or failed save gives false, so the window and its rows stay.
bool CDialogTSM::QuerySaveChanges() {
    if (!table_.modified) return true;
    ShowWindow(SW_SHOW);
    const int answer =
        MessageBox(L"Сохранить изменнения в файле?\n" + os::ShownPath(m_strFile), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES) return m_strFile.empty() ? SaveTsmFileAs() : WriteTsmFile() != 0;
    // «Отмена» keeps the rows open even with no drawing left, where the window stays until the program closes it:
    // the program then stays open too.
    return answer == IDNO;
}

void CDialogTSM::OnOK() {
    // The window outlives the last drawing; there is then nowhere to draw the sheet.
    if (!CDrawEntity::CheckDocumentOpen()) return;
    // The sheet, and what the window stores on the way and as it closes, are one undo step of the command.
    const QnAxDocLock lock(L"TSM_QN");
    if (!GetData() || !QuerySaveChanges()) return;
    // Stored only after the user has agreed to go on, and before DrawWithoutPoint, which may
    // destroy this window.
    CDrawEntity::SetSettingDouble(kGeneralSection, L"TSM_KOEF", m_dKoef, true);
    LoadPrefixMap(true);
    // Must stay the last use of the window here: if the sheet was placed, PostNcDestroy has
    // already deleted this object when the call returns. The lock is a local variable and outlives
    // it.
    DrawWithoutPoint();
}

void CDialogTSM::DrawWithoutPoint() {
    const TakeOffOutput& output = GetTakeOffOutput();
    if (!output.draw) {
        MessageBox(L"Вывод ведомостей в чертеж не подключен.");
        return;
    }
    bool drawn = false;
    {
        // The sheet is placed in the drawing, which the window would hide.
        const EditorCommandScope aside(*this);
        // The inner block ends before DestroyWindow because the scope refers to this window; were
        // it still open, its end would come after the object is deleted. A result of false leaves
        // the window open for another try.
        drawn = output.draw(*this);
    }
    // A take-off is drawn once: the window goes after its placement, even one that the user cancelled. The question
    // about its rows came before. The next TSM_QN opens a new one, which offers the last take-off file again.
    if (drawn) DestroyWindow();
}

void CDialogTSM::OnCancel() {
    if (QuerySaveChanges()) DestroyWindow();
}

void CDialogTSM::PostNcDestroy() {
    {
        // The window is modeless: what it keeps in the drawing is written outside any command.
        const QnAxDocLock lock;
        ExchangeSettings(SettingsExchange::Saving(true));
    }
    if (gTsmDialog == this) gTsmDialog = nullptr;
    // The window owns itself, so it must have been created with new, and nothing may touch a
    // member after this. The settings are saved above while the members still exist.
    delete this;
}

// Only the first showing offers the last take-off file: one saved meanwhile is not opened again when the window comes
// back from a pick in the drawing.
void CDialogTSM::OnShowWindow(bool show) {
    // The test for hiding comes first, so being hidden does not use up the first showing; the
    // exchange clears the flag in the same step that reads it.
    if (!show || !std::exchange(m_bFirstShow, 0)) return;
    const auto stored = CDrawEntity::ReadDictString(L"File_TSM");
    if (!stored || stored->empty()) return;
    m_strFile = *stored;
    // Posted, not called, so the file is opened after the showing has finished. The path has to be
    // in m_strFile by then.
    PostCommand(kOpen);
}

void CDialogTSM::OnContextMenu(CWnd& clicked, CPoint screenPoint) {
    if (&clicked != &list_) return;
    CMenu menu = LoadContextMenu(kPopupTsm);
    const POSITION focus = list_.GetFocusFRow();
    // Grouping commands need a group row in focus and moving needs some row, so an empty focus
    // disables all four. Renumbering only needs a row at the top level.
    menu.EnableMenuItem(kMakeGroup, table_.IsGroupRow(focus));
    menu.EnableMenuItem(kDeleteGroup, table_.IsGroupRow(focus));
    menu.EnableMenuItem(kMoveUp, bool(focus));
    menu.EnableMenuItem(kMoveDown, bool(focus));
    menu.EnableMenuItem(kRenumber, list_.GetFChildCount(kRootRow) > 0);
    menu.TrackPopupMenu(screenPoint, *this);
}

bool CDialogTSM::OnCommand(int id, int code, CWnd* control) {
    if (id == kRecalc) {
        // The queue is emptied before the work starts. A row queued during the recalculation then
        // opens a new batch with its own command and does not change the list being walked.
        const std::vector<POSITION> rows = std::exchange(pendingRecalc_, {});
        for (POSITION row : rows) {
            if (row == kRootRow || table_.IsGroupRow(row)) {
                // A group, or the root, stands for all rows beneath it. A single row may have been
                // deleted since it was queued, hence the validity check before it is computed.
                table_.RecalculateRowsUnder(row);
            } else if (list_.IsValidRow(row)) {
                table_.RecalculateRow(row);
            }
        }
        table_.RecalculateAllColumns();
        return true;
    }
    return CGcUiDialog::OnCommand(id, code, control);
}

// Toolbar buttons and context menu items share these bindings, since both arrive as command ids.
// Lambdas serve where a handler needs arguments or a follow-up step.
void CDialogTSM::BindCommands() {
    OnClick(kOpen, &CDialogTSM::OnOpen);
    OnClick(kSave, &CDialogTSM::OnSaveTsm);
    OnClick(kSaveAs, [this] { SaveTsmFileAs(); });
    OnClick(kImport, &CDialogTSM::OnImportTsm);
    OnClick(kFromDrawing, &CDialogTSM::OnFromDrawing);
    OnClick(kAddGroup, [this] { AddGroup(false); });
    OnClick(kInsertGroup, [this] { AddGroup(true); });
    OnClick(kDeleteGroup, &CDialogTSM::DeleteGroup);
    OnClick(kAddSubGroup, [this] { AddSubGroup(true); });
    OnClick(kAddRow, [this] { AddRow(); });
    OnClick(kDeleteRows, &CDialogTSM::DeleteMarkedRows);
    OnClick(kCopy, [this] {
        // The marks are cleared only when the copy succeeded, so a failed one can be repeated
        // without marking the rows again.
        if (CopyMarkedToClipboard()) UncheckAll();
    });
    OnClick(kCut, &CDialogTSM::CutMarkedToClipboard);
    OnClick(kPaste, &CDialogTSM::OnPaste);
    OnClick(kExport, [this] {
        if (const TakeOffOutput& output = GetTakeOffOutput(); output.exportSheet) {
            output.exportSheet(*this);
        } else {
            MessageBox(L"Экспорт ведомостей не подключен.");
        }
    });
    OnClick(kSettings, &CDialogTSM::OnSettings);
    OnClick(kXRef, &CDialogTSM::OnXRef);
    OnClick(kMakeCopy, [this] {
        if (const POSITION focus = list_.GetFocusFRow()) {
            CopyRecord(focus, {});
            table_.RecalculateAllColumns();
        }
    });
    OnClick(kMoveUp, [this] { MoveFocusedRow(false); });
    OnClick(kMoveDown, [this] { MoveFocusedRow(true); });
    OnClick(kMakeGroup, &CDialogTSM::MakeGroup);
    OnClick(kRenumber, [this] { table_.RenumberChildren(kRootRow); });
    OnClick({kAsForSpecs, kOwnDigits}, &CDialogTSM::OnPrecisionChanged);
    OnChange(kPrecision, &CDialogTSM::OnPrecisionChanged);
    OnSelChange(kPrecision, &CDialogTSM::OnPrecisionChanged);
    OnSelChange(kKind, &CDialogTSM::OnKindChanged);
    OnNotification(kTable, FLN_ENDEDIT, &CDialogTSM::OnEndEdit);
    OnNotification(kTable, FLN_CHECKCLICK, &CDialogTSM::OnCheckClick);
    OnNotification(kTable, FLN_COLLAPSED, &CDialogTSM::OnCollapsed);
    OnNotification(kTable, FLN_BUTTONCLICK, &CDialogTSM::OnCellButton);
    OnNotification(kSpin, UDN_DELTAPOS, &CDialogTSM::OnSpin);
}

void CDialogTSM::OnKindChanged() {
    if (!GetData()) return;
    ApplyOptionsPrecision();
    // Needed although ApplyOptionsPrecision may have done it already: for the element schedule and
    // the cable sheet that call returns before it reaches the captions.
    SetKindCaptions();
    table_.RecalculateEverything();
}

void CDialogTSM::OnSettings() {
    // Reads the controls first, so that the page opened is the one of the kind now selected.
    if (!GetData()) return;
    const QnAxDocLock lock;
    int result = IDCANCEL;
    if (m_nType == kTechSpec) {
        result = m_Options.DoModal();
    } else if (m_nType == kSteelSheet) {
        m_OptVyb.StandAlone = 1;
        result = m_OptVyb.DoModal();
    } else if (m_nType == kElementSchedule || m_nType == kCableNeeds) {
        // The cable sheet has no page of its own and shows that of the element schedule.
        result = m_OptVE.DoModal();
    } else {
        MessageBox(L"Для этой ведомости нет своих настроек.");
    }
    // A cancelled page, and a kind without one, end here with the table unchanged. After OK the
    // precision is taken over before the rows are computed with it.
    if (result != IDOK) return;
    ApplyOptionsPrecision();
    table_.RecalculateEverything();
}

// Keeps to one window: a second call only shows the existing one, which also brings it back when
// hidden. If creation fails the object is deleted here; once created, the window deletes itself in
// PostNcDestroy.
void tsm_qn() {
    if (gTsmDialog && gTsmDialog->IsWindow()) {
        gTsmDialog->ShowWindow(SW_SHOW);
        return;
    }
    gTsmDialog = new CDialogTSM();
    if (!gTsmDialog->Create()) {
        delete gTsmDialog;
        gTsmDialog = nullptr;
        return;
    }
    gTsmDialog->ShowWindow(SW_SHOW);
}

// Goes straight to DestroyWindow, so no question about unsaved rows is asked, while the settings
// are still stored by PostNcDestroy. That also clears gTsmDialog, so a second call does nothing.
void CloseTakeOff() {
    if (gTsmDialog && gTsmDialog->IsWindow()) gTsmDialog->DestroyWindow();
}

}  // namespace tabulon
