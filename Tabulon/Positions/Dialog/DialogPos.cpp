/*
 * Runs the tabbed dialog that places a new position mark or rewrites picked ones, and turns its
 * state into the settings, extended data and attributes of a mark. `page.editedBlock` decides the
 * mode: null means a new mark, otherwise OK goes through `page.selectedBlocks`. The pages hold
 * their own values, while construction, group, layer and the own texts live in the dialog. Apply
 * reads the controls and the pages before it stores or writes anything, because MarkSettings and
 * the attribute writers work from members. With `settingsOnly` the position page is not created,
 * and OK ends once the other pages are stored.
 */
#include "Tabulon/Positions/Dialog/DialogPos.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Marks/EntPos.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Positions/DialogCustomAutoPos.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Rows/Editor/DialogMain.h"

namespace tabulon {
namespace {

enum ControlId {
    kTabs = 228,
    kLayerCombo = 245,
    kLayerCheck = 246,
    kAutoNumber = 248,
    kPickToEdit = 310,
    kBorrow = 311,
    kSetForAll = 312,
    kKonstrButton = 383,
    kAutoNumberSettings = 413,
    kUpdatable = 423,
    kGroupCheck = 424,
    kMultiLeader = 468,
    kApplyToAll = 10003,
    kName = 203,
    kDesignation = 202,
    kMass = 205,
    kNote = 206,
};

// Menu commands of button 383: the constructions by their numbers, and two more.

constexpr std::wstring_view kSection = L"Position";
constexpr std::wstring_view kCollapsedKey = L"MaxDial";

using namespace ui;

const DialogTemplate kTemplate{
    CDialogPosTab::kTemplateId, L"Установка позиции",
    Column{
        Tabs(kTabs, {CDialogPos::kTemplateId, CDialogPosVyn::kTemplateId, CDialogPosProp::kTemplateId,
                     CDialogPosOpt::kTemplateId}),
        Row{Check(kLayerCheck, L"Слой"), DropList(kLayerCombo).Chars(24), Check(kUpdatable, L"Обновляемая"), Stretch()},
        Row{Check(kAutoNumber, L"Формировать номер позиции автоматически"),
            Button(kAutoNumberSettings, L"Настроить автонумерацию позиций"), Stretch()},
        Check(kGroupCheck, L"Включить в группу"),
        Row{Button(kPickToEdit, L"Выбор позиции для редактирования").Width(260), ToolButton(kBorrow),
            ToolButton(kSetForAll), ToolButton(kKonstrButton).Style(BS_NOTIFY),
            Button(kCollapseButton, L"> <").Tip(L"Показать или скрыть собственные тексты"), Stretch(),
            Button(kSaveDefaultButton, L"Сохранить по умолчанию"), Button(kApplyToAll, L"Назначить свойства всем"),
            ToolButton(kMultiLeader).Hidden(), ToolButton(IDOK)},
        Line(kCollapseLine),
        Grid{Row{L"Наименование", Edit(kName).Grow()}, Row{L"Обозначение", Edit(kDesignation).Grow()},
             Row{L"Масса", Edit(kMass).Grow()}, Row{L"Примечание", Edit(kNote).Grow()}}}};

// The order of the tests is the precedence: running metres win over a number, and a number over
// typed text. With `runningMetres` 1 and `length` 2500 the result is "м.п.". Typed text counts
// only when a multiplier is found in it; otherwise the result is empty, which clears an existing
// length attribute but adds none.
std::wstring LengthTextOf(const CDialogPos& page) {
    if (page.runningMetres == 1) return std::wstring(L"м.п.");
    if (page.length != 0) return SystemUtil::DoubleToText(page.length);
    if (FindKolMultiplier(page.lengthText) > 0) return page.lengthText;
    return {};
}

}  // namespace

CDialogPosTab::CDialogPosTab(CWnd* parent) : CDialogQuorin(kTemplate, parent) {
    page.owner_ = this;
    // This dialog keeps its own collapsed state, apart from all others.
    m_nMaxDial = ToInt(CDrawEntity::ReadSettingsFile(kSection, kCollapsedKey, L"0")) != 0;
    // `m_nMaxDial` is true while the dialog is expanded. It is passed as it stands before the
    // click and flipped only when Collapse succeeds, so the flag keeps matching what is on the
    // screen.
    OnClick(kCollapseButton, [this] {
        if (!Collapse(m_nMaxDial)) return;
        m_nMaxDial = !m_nMaxDial;
    });
    // `multiLeader` has two roles. Until the dialog opens it says whether the second button is
    // offered; after a click on either button it says which kind of mark was asked for, so both
    // handlers must set it before Apply.
    OnClick(IDOK, [this] {
        multiLeader = false;
        Apply();
    });
    OnClick(kMultiLeader, [this] {
        multiLeader = true;
        Apply();
    });
    OnClick(kLayerCheck, &CDialogPosTab::OnLayerCheck);
    OnClick(kAutoNumber, &CDialogPosTab::OnAutoNumberCheck);
    OnClick(kAutoNumberSettings, &CDialogPosTab::OnAutoNumberSettings);
    OnClick(kSaveDefaultButton, &CDialogPosTab::OnSaveAsDefault);
    OnClick(kApplyToAll, &CDialogPosTab::OnApplyToAll);
    OnClick(kKonstrButton, &CDialogPosTab::ShowKonstrMenu);
    // A double click skips the menu and goes straight to the chooser of constructions.
    OnControl(kKonstrButton, CCoolButton::kDoubleClicked, [this] { ChooseKonstr(0); });
    OnClick(kGroupCheck, &CDialogPosTab::OnGroupCheck);
    OnClick(kPickToEdit, &CDialogPosTab::OnPickToEdit);
    OnClick(kBorrow, &CDialogPosTab::OnBorrowProperties);
    OnClick(kSetForAll, &CDialogPosTab::OnSetForAll);
    OnNotification(kTabs, TCN_SELCHANGE, [this] { OnTabChanged(); });
}

// The state is kept for a dialog that shows a free position or its own element; the general one stays as it was.
CDialogPosTab::~CDialogPosTab() {
    // With info text and no element flag OnInitDialog collapses the dialog by itself, so that
    // state is no choice of the user's and is not written.
    if (page.infoText.empty() || page.elementIdFlag)
        CDrawEntity::WriteUserIni(kSection, kCollapsedKey, m_nMaxDial ? L"1" : L"0");
    m_nMaxDial = ToInt(CDrawEntity::ReadSettingsFile(kGeneralSection, kCollapsedKey));
}

void CDialogPosTab::SetPositionsToEdit(const GcDbObjectIdArray& marks) {
    page.selectedBlocks = marks;
    // The first mark stands for the whole set. An empty array leaves a null id, which puts the
    // dialog in the mode that places a new mark.
    page.editedBlock = marks.empty() ? GcDbObjectId() : marks.front();
}

void CDialogPosTab::SetLengthSource(GcDbObjectId object) {
    page.lengthSource = object;
}

void CDialogPosTab::SetQuantity(int count) {
    page.quantityText = std::to_wstring(count);
}

void CDialogPosTab::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kTabs, tabs_);
    DDX_Control(dx, IDOK, okButton_);
    DDX_Control(dx, kMultiLeader, multiLeaderButton_);
    DDX_Control(dx, kKonstrButton, konstrButton_);
    DDX_Control(dx, kPickToEdit, pickButton_);
    DDX_Control(dx, kSetForAll, setButton_);
    DDX_Control(dx, kBorrow, borrowButton_);
    DDX_Check(dx, kLayerCheck, layerFlag);
    DDX_Check(dx, kAutoNumber, autoNumber);
    DDX_Check(dx, kUpdatable, updatable);
    // The combo is read on saving only: OnInitDialog fills the list and selects the entry itself,
    // after the settings are loaded. The text is taken even while the layer box is clear, and
    // Apply corrects for that.
    if (dx.IsSaving() && dx.Control(kLayerCombo)) layerName = dx.Control(kLayerCombo)->GetWindowText();
    DDX_Text(dx, kName, name);
    DDX_Text(dx, kDesignation, designation);
    DDX_Text(dx, kMass, mass);
    DDX_Text(dx, kNote, note);
}

// Kept by the drawing alone, and only by a dialog that places or edits marks. An edited mark shows its own
// construction and group.
void CDialogPosTab::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSection);
    settings.Value(L"LAYER_VYN", layerName);
    // Only loading is diverted to the mark. Saving takes the other branch for an edited mark too,
    // so its construction and group become the ones the next new mark starts with.
    if (settings.IsLoading() && !settingsOnly && page.editedBlock) {
        konstrNumber = GetPosKonstr(page.editedBlock);
        groupNumber = GetPosGroup(page.editedBlock);
    } else {
        settings.Value(L"KONSTR_VYN", konstrNumber, 0);
        settings.Value(L"GROUP_VYN", groupNumber, 0);
    }
    settings.Value(L"AUTOPOS_VYN", autoNumber, 0);
    settings.Value(L"UPDATED_VYN", updatable, 0);
    // The box is not stored but derived from the layer name. This is why Apply writes
    // `kCurrentEntry` as the name when the box is clear.
    if (settings.IsLoading()) layerFlag = !CDrawEntity::IsCurrentLayerName(layerName);
}

bool CDialogPosTab::OnInitDialog() {
    SetPersistenceName(L"Quorin++:Position");
    CDialogQuorin::OnInitDialog();

    tabs_.DeleteAllTabs();
    tabs_.ApplyDialogStyle();
    // Without this page there is no position tab, and the text tab takes index 0. Code that needs
    // a certain tab therefore asks for its id and not its index.
    if (!settingsOnly) {
        page.CreatePage(*this);
        tabs_.AddTab(L"Позиция", kPositionTab, &page);
    }
    textPage.CreatePage(*this);
    tabs_.AddTab(L"Настройка текста", kTextTab, &textPage);
    propertiesPage.CreatePage(*this);
    tabs_.AddTab(L"Свойства", kPropertiesTab, &propertiesPage);
    optionsPage.CreatePage(*this);
    tabs_.AddTab(L"Опции", kOptionsTab, &optionsPage);

    SetCurrentKonstr(konstrNumber, this);
    UpdateGroupCheck(groupNumber, this);
    ShowEditingState();
    if (multiLeader) {
        ShowDlgItem(kMultiLeader, true);
        SetupBitmapButton(multiLeaderButton_, 307, 308, L"Установить многолучевую позицию", false);
    }
    SetupBitmapButton(konstrButton_, 237, 238, L"Выбор конструкции", false);
    SetupBitmapButton(borrowButton_, 294, 293, L"Позаимствовать свойства", false);
    SetupBitmapButton(setButton_, 300, 299, L"Задать свойства всем позициям на чертеже", false);
    if (settingsOnly) {
        ShowDlgItem({kPickToEdit, kKonstrButton}, false);
    } else {
        SetupBitmapButton(pickButton_, 211, 207, L"Выбрать позиции для редактирования", false);
    }
    tabs_.SetCurSel(0);
    // A Windows tab control sends no TCN_SELCHANGE for a selection made by code, so the handler
    // that shows and hides the controls of a tab is called by hand.
    OnTabChanged();

    auto& layers = Item<CComboBox>(kLayerCombo);
    if (!settingsOnly) {
        CDrawEntity::FillLayerCombo(layers);
        // An empty name counts as the current layer too. The combo then shows the real name from
        // CLAYER, while `layerName` keeps its stored value until the controls are read.
        const bool current = layerName.empty() || CDrawEntity::IsCurrentLayerName(layerName);
        std::wstring shown;
        if (current) {
            CDrawEntity::GetSysVarString(L"CLAYER", shown);
        } else {
            shown = layerName;
        }
        layers.SetCurSel(layers.FindStringExact(-1, shown));
    }
    EnableDlgItem(kLayerCombo, layerFlag && !settingsOnly);

    page.ReadInfoText();
    if (!page.infoText.empty() && !page.elementIdFlag) SetCollapse(true);
    // The number is what a user types first.
    if (!settingsOnly) page.GotoDlgCtrl(CDialogPos::kUpperText);
    return true;
}

// The OK button tells what it does: place a new mark, or rewrite the edited ones.
void CDialogPosTab::ShowEditingState() {
    // Runs at the start and again after a pick, when the same OK button changes from placing a
    // mark to rewriting the picked ones. `page.editedBlock` must be set before the call.
    if (!settingsOnly && page.editedBlock) {
        DisableTextAndPropertyTabs();
        okButton_.SetWindowText(L"");
        SetupBitmapButton(okButton_, 227, 228, L"Редактировать", false);
    } else if (settingsOnly) {
        okButton_.SetWindowText(L"OK");
    } else {
        okButton_.SetWindowText(L"");
        SetupBitmapButton(okButton_, 305, 306, L"Установить позицию", false);
    }
}

// While marks are edited the text and property pages are off. One of them that was open when a mark was picked gives
// way to the position page: left in view, it would take values that never reach the mark.
void CDialogPosTab::DisableTextAndPropertyTabs() {
    tabs_.EnableTabById(kTextTab, false);
    tabs_.EnableTabById(kPropertiesTab, false);
    if (CurrentTabId() != kTextTab && CurrentTabId() != kPropertiesTab) return;
    tabs_.SetCurSel(tabs_.FindTab(kPositionTab));
    OnTabChanged();
}

int CDialogPosTab::CurrentTabId() const {
    return static_cast<int>(tabs_.GetTabId(tabs_.GetCurSel()));
}

void CDialogPosTab::OnTabChanged() {
    // The options tab gets the button that saves defaults but not the one that applies to all
    // marks, which matches OnApplyToAll: it acts on the text and property tabs alone.
    const bool positionTab = CurrentTabId() == kPositionTab;
    ShowDlgItem({kSaveDefaultButton, kAutoNumberSettings}, !positionTab);
    ShowDlgItem({kAutoNumber, kUpdatable, kGroupCheck, kLayerCheck, kLayerCombo}, positionTab);
    ShowDlgItem(kApplyToAll, CurrentTabId() == kTextTab || CurrentTabId() == kPropertiesTab);
}

void CDialogPosTab::OnLayerCheck() {
    EnableDlgItem(kLayerCombo, IsDlgButtonChecked(kLayerCheck) != 0);
}

void CDialogPosTab::OnAutoNumberCheck() {
    // Only this box is read, not the whole dialog, and it must be read before the call below so
    // that the member agrees with the screen when the number is made.
    autoNumber = IsDlgButtonChecked(kAutoNumber);
    page.MakeAutoPosNumber(false);
}

void CDialogPosTab::OnAutoNumberSettings() {
    CDialogCustomAutoPos dialog(this);
    // The settings dialog works on a copy, so Cancel leaves the numbering as it was.
    dialog.settings = page.autoPos;
    if (dialog.DoModal() == IDOK) page.autoPos = dialog.settings;
    page.MakeAutoPosNumber(false);
}

void CDialogPosTab::OnSaveAsDefault() {
    // Just the open page is stored, and only after its controls were read successfully; input that
    // is refused leaves the stored defaults alone. The position tab has no case, since its button
    // is hidden there.
    switch (CurrentTabId()) {
        case kTextTab:
            if (textPage.TakeStyleSelection()) textPage.ExchangeSettings(SettingsExchange::Saving(true));
            break;
        case kPropertiesTab:
            if (propertiesPage.UpdateData()) propertiesPage.ExchangeSettings(SettingsExchange::Saving(true));
            break;
        case kOptionsTab:
            if (optionsPage.UpdateData()) optionsPage.ExchangeSettings(SettingsExchange::Saving(true));
            break;
        default: break;
    }
}

void CDialogPosTab::OnApplyToAll() {
    if (CurrentTabId() == kTextTab && textPage.TakeStyleSelection()) {
        textPage.ApplyToAllPositions();
    } else if (CurrentTabId() == kPropertiesTab && propertiesPage.UpdateData()) {
        propertiesPage.ApplyToAll();
    }
}

// ---- Construction and group.

void SetKonstrCaption(CWnd* window, std::wstring_view text) {
    if (!window) return;
    std::wstring caption = window->GetWindowText();
    // The earlier suffix is cut before the new one is added, or names would pile up with each
    // change. "Установка позиции - К1" is cut at 17 and with "К2" becomes "Установка позиции -
    // К2"; an empty text leaves the bare title. The title itself must not contain " - ".
    if (const int cut = Find(caption, L" - "); cut >= 0) caption.resize(cut);
    window->SetWindowText(text.empty() ? caption : caption + L" - " + std::wstring(text));
}

// Changes the caption only. `konstrNumber` is not touched here, so callers set it first and then
// pass it in.
void CDialogPosTab::SetCurrentKonstr(int number, CWnd* window) {
    LogDebug("CDialogPosTab::SetCurrentKonstr");
    if (window) SetKonstrCaption(window, ReadKonstrRecord(number).name);
}

void CDialogPosTab::UpdateGroupCheck(int number, CWnd* window) {
    if (!window) return;
    auto* dialog = dynamic_cast<CDialog*>(window);
    if (!dialog) return;
    // The box follows the group's name, not its number: a number for which no name is found shows
    // as not in a group.
    const std::wstring group = GetGroupName(number);
    dialog->CheckDlgButton(kGroupCheck, !group.empty());
    dialog->SetDlgItemText(kGroupCheck, group.empty() ? L"Включить в группу" : L"Включена в группу: " + group);
}

// A construction's number serves directly as its menu command. OnKonstrCommand takes only commands
// above `kKonstrManagerCommand` for constructions, so their numbers must lie above it to be
// selectable. The list is read anew at each call, so changes made in the manager show up the next
// time.
CMenu MakeKonstrMenu() {
    CMenu menu;
    menu.AppendMenu({kKonstrNotSetCommand, GetKonstrNotSetText()});
    for (const KonstrRecord& konstr : KonstrList::ReadAll()) menu.AppendMenu({konstr.number, konstr.name});
    menu.AppendMenu(MenuItem::Separator());
    menu.AppendMenu({kKonstrManagerCommand, L"<Менеджер конструкций>"});
    return menu;
}

void CDialogPosTab::ShowKonstrMenu() {
    const CMenu menu = MakeKonstrMenu();
    const CRect rect = konstrButton_.GetWindowRect();
    OnKonstrCommand(menu.Choose({rect.right, rect.bottom}));
}

void CDialogPosTab::OnKonstrCommand(int command) {
    if (command == kKonstrManagerCommand) {
        ChooseKonstr(0);
        return;
    }
    if (command == kKonstrNotSetCommand || command == 0) {
        konstrNumber = kNoKonstr;
    } else if (command > kKonstrManagerCommand) {
        konstrNumber = command;
    } else {
        return;
    }
    SetCurrentKonstr(konstrNumber, this);
    // The stored texts of a free position are looked up by number and construction together, so a
    // new construction matters to the page as much as a new number does.
    page.OnNumberChanged(true);
}

void CDialogPosTab::ChooseKonstr(int kind) {
    // `kind` is 1 for groups and 0 for constructions, as in CDialogKonstr. A result of -1 leaves
    // everything as it was. A group number is just stored, and the caller refreshes the box; a
    // construction goes through OnKonstrCommand, which also updates the caption and the page, with
    // `kNoKonstr` first translated to the menu command it expects.
    const int chosen = PickKonstrNumber(kind == 1 ? groupNumber : konstrNumber, kind);
    if (chosen == -1) return;
    if (kind == 1) {
        groupNumber = chosen;
        return;
    }
    OnKonstrCommand(chosen == kNoKonstr ? kKonstrNotSetCommand : chosen);
}

void CDialogPosTab::OnGroupCheck() {
    ChooseKonstr(1);
    // The click has already toggled the box, whatever the user then does in the chooser. Setting
    // it again from `groupNumber` brings it back when the choice was cancelled.
    UpdateGroupCheck(groupNumber, this);
}

// The caption is the window manager's: a double click on the dialog's own background stands for one on it.
void CDialogPosTab::OnLButtonDblClk(UINT, CPoint) {
    ChooseKonstr(0);
}

// ---- Picking in the drawing.

bool CDialogPosTab::PickPosition(std::wstring_view prompt) {
    // The selection is remembered because a candidate has to be put into the page before
    // LoadFromBlocks can tell whether it is a usable mark. After success the page points at the
    // picked mark, and the caller decides whether it stays so.
    const GcDbObjectIdArray before = page.selectedBlocks;
    const GcDbObjectId beforeEdited = page.editedBlock;
    BeginEditorCommand();
    bool picked = false;
    while (true) {
        const auto answer = gcedEntSel(prompt);
        // Only a cancel ends the loop without a mark. Other failed answers, such as a click on
        // empty space, prompt again. Every way out must pass CompleteEditorCommand below, which
        // pairs with BeginEditorCommand and returns control to the dialog.
        if (answer.status == RTCAN) break;
        if (!answer) continue;
        page.SetSingleBlock(answer->id);
        if (page.LoadFromBlocks(false) != 0) {
            picked = true;
            break;
        }
        gcutPrint(L"\nОшибка выбора.");
        page.selectedBlocks = before;
        page.editedBlock = beforeEdited;
    }
    CompleteEditorCommand();
    return picked;
}

void CDialogPosTab::OnPickToEdit() {
    if (!PickPosition(L"\nВыберите объект для редактирования:")) return;
    // The page has loaded its own values from the mark, but construction and group belong to the
    // dialog and are read here. Without this OK would write the previous pair into the picked
    // mark.
    konstrNumber = GetPosKonstr(page.editedBlock);
    groupNumber = GetPosGroup(page.editedBlock);
    SetCurrentKonstr(konstrNumber, this);
    UpdateGroupCheck(groupNumber, this);
    ShowEditingState();
    page.ShowDlgItem(CDialogPos::kFieldMenu, true);
}

void CDialogPosTab::OnBorrowProperties() {
    // Borrowing lets PickPosition load another mark's values into the page and then puts the old
    // targets back, so OK writes those values to the marks edited before, or to a new one if there
    // were none. Construction and group are not borrowed, unlike in OnPickToEdit.
    const GcDbObjectIdArray editing = page.selectedBlocks;
    const GcDbObjectId edited = page.editedBlock;
    if (!PickPosition(L"\nВыберите объект:")) {
        page.selectedBlocks = editing;
        page.editedBlock = edited;
        return;
    }
    // Must come before the targets are restored, since until then `page.editedBlock` is the picked
    // mark.
    CDrawEntity::UnhighlightEntity(page.editedBlock);
    page.selectedBlocks = editing;
    page.editedBlock = edited;
    if (edited) DisableTextAndPropertyTabs();
}

void CDialogPosTab::OnSetForAll() {
    if (settingsOnly || !page.ValidatePage() || !UpdateData()) return;
    SaveUSpec();
    // The upper text may hold more than the number, so the number is split off before marks are
    // searched by it.
    const std::wstring number = SplitPosNumber(page.upperText).number;
    if (MessageBox(L"Здать новые параметры для всех позиций с номером: " + number, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const GcDbObjectIdArray marks = SelectPosOfKonstr(konstrNumber, Gathering::kKonstr, number);
    if (marks.empty()) {
        // In a drawing without a single block insert the method returns with no message.
        if (!gcedSSGetAll({{kDxfStart, L"INSERT"}}).empty()) MessageBox(L"Позиции не обнаружены.");
        return;
    }
    // Only attributes are rewritten here; the extended data of the marks found, with their
    // construction and group, is left alone.
    for (const GcDbObjectId mark : marks) PutPropsToObject(mark);
}

// ---- OK.

void CDialogPosTab::Apply() {
    // When Enter is pressed the focus may still be in an edit field. Moving it to the button lets
    // that field handle losing the focus before the values are read.
    GotoDlgCtrl(IDOK);
    if (!UpdateData()) return;
    if (!settingsOnly && !page.ValidatePage()) return;
    // The last check of the pages. Up to here nothing has been stored, so refused input leaves the
    // settings and the drawing unchanged.
    if (!textPage.TakeStyleSelection() || !propertiesPage.UpdateData() || !optionsPage.UpdateData()) return;
    // UpdateData has just put the combo's text into `layerName`, even with the box clear. Without
    // this line the name of today's current layer would be stored as a fixed choice.
    if (!layerFlag) layerName = kCurrentEntry;
    if (!settingsOnly) page.ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    propertiesPage.ExchangeSettings(SettingsExchange::Saving(false));
    textPage.ExchangeSettings(SettingsExchange::Saving(false));
    optionsPage.ExchangeSettings(SettingsExchange::Saving(false));
    if (settingsOnly) {
        EndDialog(IDOK);
        return;
    }
    ExchangeSettings(SettingsExchange(SettingsExchange::kSave));
    // A result of -1 keeps the dialog open. The settings are stored by then, but no mark has been
    // written.
    if (page.CheckElementColour() == -1) return;
    if (page.editedBlock) {
        // Every mark is tried; one that fails keeps the dialog open.
        bool allWritten = true;
        // The loop runs over a copy, so nothing the page does to its selection can disturb it.
        // `page.editedBlock` is pointed at each mark in turn because UpdatePosBlock is not given
        // one. If it fails, the item record and the attributes of that mark are skipped.
        const GcDbObjectIdArray marks = page.selectedBlocks;
        for (const GcDbObjectId mark : marks) {
            page.editedBlock = mark;
            if (page.UpdatePosBlock(false) && page.WriteItemRecord(konstrNumber, mark)) {
                PutPropsToObject(mark);
            } else {
                allWritten = false;
            }
        }
        // Puts back the state that SetPositionsToEdit makes, so that after a failure the dialog
        // still stands for the whole set and OK can be pressed again.
        page.editedBlock = marks.empty() ? GcDbObjectId() : marks.front();
        if (allWritten) {
            EndDialog(IDOK);
            return;
        }
    } else if (page.WriteItemRecord(konstrNumber, {})) {
        // There is no mark yet to carry attributes, so only the item record is written;
        // PutPropsToObject and WriteMarkData need the id of an existing mark.
        EndDialog(IDOK);
        return;
    }
    // Reached by any failure above, also when UpdatePosBlock was the step that failed. Marks
    // written before or after the failing one stay written.
    MessageBox(L"Ошибка добавления записи в словарь.", MB_ICONERROR);
}

PosMarkSettings CDialogPosTab::MarkSettings() const {
    // A snapshot of members that changes nothing. The controls must have been read before, or the
    // mark gets values older than those on the screen.
    PosMarkSettings settings;
    settings.upperText = page.upperText;
    settings.lowerText = page.lowerText;
    settings.quantityText = page.quantityText;
    settings.textHeight = textPage.textHeight;
    settings.lowerTextHeight = textPage.lowerTextHeight;
    // `kFromTextStyle` takes the place of the number when the style governs, so a value left in
    // the field has no effect. The width factor works alike.
    settings.oblique = textPage.obliqueByStyle ? kFromTextStyle : textPage.oblique;
    settings.widthFactor = textPage.widthByStyle ? kFromTextStyle : textPage.widthFactor;
    settings.textStyleId = textPage.textStyle;
    settings.offsetUp = textPage.offsetUp;
    settings.offsetDown = textPage.offsetDown;
    settings.horizontalOffset = textPage.offsetHorizontal;
    settings.lockPosition = optionsPage.lockAttributes != 0;
    settings.layer = layerFlag ? layerName : std::wstring(kCurrentEntry);
    settings.lineColor = propertiesPage.lineColour;
    settings.textColor = propertiesPage.textColour;
    settings.lineWeight = propertiesPage.lineWeight;
    settings.textLineWeight = propertiesPage.textWeight;
    settings.hostLeader = optionsPage.leaderEntity != 0;
    settings.tickSize = optionsPage.tickSize;
    settings.tickWeight = optionsPage.tickWeight;
    settings.xdata.code = page.quantityMode;
    settings.xdata.konstrNumber = konstrNumber;
    // A dialog that only holds settings has no OK of its own to have shown a length.
    settings.xdata.length = settingsOnly ? page.lengthText : page.shownLengthText;
    settings.xdata.autoNumber = autoNumber;
    settings.xdata.colorFlags = page.colorFlags;
    // The source is kept as a handle because object ids do not survive closing the drawing. With
    // no source the field keeps its default.
    if (page.lengthSource) settings.xdata.lengthSourceHandle = CDrawEntity::IdToHandleText(page.lengthSource);
    settings.xdata.groupNumber = groupNumber;
    settings.updatable = updatable != 0;
    return settings;
}

// The link comes first: a length taken from another mark makes this mark its own source, and the stored handle
// must say so.
void CDialogPosTab::WriteMarkData(GcDbObjectId mark) {
    page.LinkLengthSource(mark);
    WritePosXData(mark, MarkSettings());
    page.ApplyAnchorToBlock(mark);
}

void CDialogPosTab::PutPropsToObject(GcDbObjectId mark) {
    if (!mark) return;
    const std::wstring lengthText = LengthTextOf(page);
    // Empty info text marks a free position, which carries the user's own texts. A number that is
    // the name of a construction or a group gets none of them.
    if (page.infoText.empty()) {
        const std::wstring number = SplitPosNumber(page.upperText).number;
        if (FindKonstrByName(number, kKonstrDict) || FindKonstrByName(number, kGroupDict)) return;
        SetObjectAttribute(mark, L"НАИМЕНОВАНИЕ", name);
        SetObjectAttribute(mark, L"ОБОЗНАЧЕНИЕ", designation);
        SetObjectAttribute(mark, L"МАССА", mass);
        SetObjectAttribute(mark, L"ДЛИНА", lengthText);
        SetObjectAttribute(mark, L"ПРИМЕЧАНИЕ", note);
        return;
    }
    const auto idd = BlockUtil::GetAttributeData(mark, L"*IDD");
    const auto* attribute = idd ? Peek<GcDbAttribute>(idd->id) : nullptr;
    // An item from the database is written only to a mark with a visible attribute of this kind;
    // on others nothing changes, not even the length.
    if (!attribute || attribute->isInvisible()) return;
    SetObjectAttribute(mark, L"IDD", page.idd);
    SetObjectAttribute(mark, L"FILE", page.file);
    SetObjectAttribute(mark, L"CLASS", page.klass);
    SetObjectAttribute(mark, L"СТАЛЬ", page.steel);
    SetObjectAttribute(mark, L"ДЛИНА", lengthText, true);
}

void CDialogPosTab::SetObjectAttribute(GcDbObjectId mark, std::wstring_view tag, std::wstring_view value,
                                       bool keepField) {
    // `kMixedValue` stands for differing values among several marks, so skipping it lets each mark
    // keep its own.
    if (tag.empty() || value == kMixedValue) return;
    const auto* block = Peek<GcDbBlockReference>(mark);
    if (!block) return;
    bool found = false;
    for (const GcDbObjectId id : block->attributeIds()) {
        const auto* attribute = Peek<GcDbAttribute>(id);
        if (!attribute) continue;
        // One visible attribute whose tag is the wanted one with a character in front stops the
        // write altogether: "$МАССА" has 6 characters against 5, and the rest matches. The loop
        // does not stop at a plain match, since such an attribute may still follow.
        const std::wstring& own = attribute->tag();
        // "$МАССА" and the like are the user's own texts.
        if (!attribute->isInvisible() && own.size() == tag.size() + 1 && EqualsNoCase(own.substr(1), tag)) return;
        if (EqualsNoCase(own, tag)) found = true;
    }
    // An empty value clears an attribute that exists but never adds one, so marks do not collect
    // blank attributes.
    if (found) {
        BlockUtil::SetAttributeValue(mark, tag, value, keepField);
    } else if (!value.empty()) {
        BlockUtil::SetOrAddAttribute(mark, tag, value, false);
    }
}

// ---- The texts of a free position.

void CDialogPosTab::SaveUSpec() {
    if (GetSafeHwnd()) UpdateData();
    // A record is kept only for a named position with one definite number. Clearing the name
    // therefore leaves the stored record as it is.
    if (name.empty()) return;
    const std::wstring number = SplitPosNumber(page.upperText).number;
    if (number.empty() || number == kMixedValue) return;
    WriteUSpecRecord(number, konstrNumber, {name, designation, mass, note});
}

void CDialogPosTab::LoadUSpec() {
    const auto record = ReadUSpecRecord(page.posNumber, konstrNumber);
    // With no record the fields keep what they hold.
    if (!record) return;
    name = record->name;
    designation = record->designation;
    mass = record->mass;
    note = record->note;
    // Only the four fields are set. A full UpdateData(false) would also reset the other controls
    // to their members and lose input not yet read.
    if (GetSafeHwnd()) {
        SetDlgItemText(kName, name);
        SetDlgItemText(kDesignation, designation);
        SetDlgItemText(kMass, mass);
        SetDlgItemText(kNote, note);
    }
}

void CDialogPosTab::SetCollapse(bool collapsed) {
    // Does nothing when the state is already right. With `m_nMaxDial` true and `collapsed` true
    // the test compares true with false, so the dialog is collapsed and the flag becomes false; a
    // second call then returns here.
    if (collapsed == !m_nMaxDial) return;
    if (Collapse(m_nMaxDial)) m_nMaxDial = !m_nMaxDial;
}

}  // namespace tabulon
