/*
 * Runs the manager of stored specification definitions: a group on one side filters the list, and
 * the selected definition fills the controls. ShowDefinition and BuildDefinition are the two
 * halves of one conversion, from the stored texts to the controls and back, so a parameter added
 * to one needs its counterpart in the other. Parameters without a control of their own wait in
 * members between the two. Commands that work on the drawing do not run here: the dialog stores
 * the edits, leaves the keys or handles in m_arrResultIds and ends with a code for its caller.
 * Sets are definitions too, stored under a prefix, with their members listed in the area text.
 */
#include "Tabulon/ManagedSpecs/DialogMS.h"

#include <algorithm>
#include <cmath>

#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Editor/Prompts.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/SmallDialogs.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Assembly/DialogMsRazdel.h"
#include "Tabulon/ManagedSpecs/SpecSets.h"
#include "Tabulon/Positions/Dialog/DialogKonstr.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Positions/KonstrNames.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/Rows/Layouts/FormCombo.h"
#include "Tabulon/TakeOff/DialogTSMOptions.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVE.h"
#include "Tabulon/TakeOff/Sheets/DialogOptVyb.h"
#include "Tabulon/TakeOff/TakeOffTable.h"

namespace tabulon {

extern const DialogTemplate kManagerTemplate;

namespace {

constexpr std::wstring_view kSettingsSection = L"MSSettings";

// The built-in groups of the group list; ids above this are sets.
enum BuiltInGroup { kAllGroup = 0, kGeneralGroup = 1, kItemGroup = 2, kTakeOffGroup = 3, kLastBuiltInGroup = 10 };

// Whether a built-in group leaves the definition out.
bool IsExcludedByGroup(int group, int type) {
    switch (group) {
        case kAllGroup: return false;
        // Type 1 belongs to the item group, so the general group leaves it out along with the
        // take-off kinds.
        case kGeneralGroup: return type >= kFirstTakeOffKind || type == 1;
        case kItemGroup: return type != 1;
        case kTakeOffGroup: return type != kTechSpec && type != kSteelSheet;
        // Reached by the ids from 4 to 10, which have no entry in the list, and by any other
        // number without a case.
        default: return type == kElementSchedule;
    }
}

// Accepts a group id with or without a one-character prefix: "x12" and "12" both give 12.
int GroupNumber(std::wstring_view groupId) {
    return ToInt(!groupId.empty() && !IsDigit(groupId.front()) ? groupId.substr(1) : groupId);
}

// The mark of a construction entry, and the entry without it.
struct KonstrEntry {
    bool priority = false;
    bool counted = false;
    std::wstring rest;
};
KonstrEntry SplitKonstrEntry(const std::wstring& entry) {
    KonstrEntry split{HasKonstrPriorityMark(entry), HasKonstrCountMark(entry), entry};
    // A mark takes exactly one character at the front; an entry without a mark stays whole in
    // rest.
    if (split.priority || split.counted) split.rest = Mid(entry, 1);
    return split;
}

}  // namespace

CDialogMS::CDialogMS(CWnd* parent) : CDialogQuorin(kManagerTemplate, parent) {
    BindHandlers();
}

// The base dialog's OK and "save as default" are not this dialog's: only its own buttons end it.
void CDialogMS::BindHandlers() {
    OnClick(IDOK, [this] { End(IDOK); });
    OnSelChange(kGroups, &CDialogMS::OnGroupChanged);
    OnSelChange(kKind, &CDialogMS::OnKindChanged);
    OnNotification<XFList_Notify>(kSpecs, FLN_SELCHANGED, [this](XFList_Notify& notify) { OnSpecSelected(notify); });
    // The command is posted rather than run here, so the dialog does not end inside the list's own
    // notification.
    OnNotification<XFList_Notify>(kSpecs, FLN_DBLCLK, [this](XFList_Notify&) { PostCommand(kOutputButton); });
    OnClick(kAdd, &CDialogMS::OnAdd);
    OnClick(kDelete, &CDialogMS::OnDelete);
    OnClick(kChange, &CDialogMS::ApplyToSelected);
    OnClick(kOutputButton, [this] { EndWithResult(kOutput); });
    OnClick(kSelectButton, [this] { EndWithResult(kSelectGroup); });
    OnClick(kRegenerateButton, &CDialogMS::OnRegenerate);
    OnClick(kUpdateAll, &CDialogMS::OnUpdateAll);
    OnClick(kSelectObjectsButton, &CDialogMS::OnSelectObjects);
    // Choosing an area starts its picker only while its text is empty; a filled one is changed
    // with the picker's own button. The other areas, the layers and the constructions work the
    // same way.
    OnClick(kAreaFrame, [this] {
        if (GetDlgItemText(kFrameText).empty()) OnPickFrame();
    });
    OnClick(kPickFrame, &CDialogMS::OnPickFrame);
    OnClick(kAreaObjects, [this] {
        if (GetDlgItemText(kObjectsText).empty()) OnPickObject(false);
    });
    OnClick(kPickObject, [this] { OnPickObject(false); });
    OnClick(kAddObject, [this] { OnPickObject(true); });
    OnClick(kAreaSpecs, [this] {
        if (GetDlgItemText(kSpecsText).empty()) OnChooseSources();
    });
    OnClick(kChooseSpecsButton, &CDialogMS::OnChooseSources);
    OnClick(kUseLayers, [this] {
        if (IsDlgButtonChecked(kUseLayers) && GetDlgItemText(kLayersText).empty()) OnChooseLayers();
    });
    OnClick(kChooseLayers, &CDialogMS::OnChooseLayers);
    OnClick(kUseKonstr, [this] {
        if (IsDlgButtonChecked(kUseKonstr) && GetDlgItemText(kKonstrText).empty()) OnChooseKonstr();
    });
    OnClick(kChooseKonstr, &CDialogMS::OnChooseKonstr);
    OnClick(kNameFromText, &CDialogMS::OnNameFromText);
    OnClick(kKindOptions, &CDialogMS::OnKindOptions);
    OnClick(kColumns, &CDialogMS::OnColumns);
    OnClick(kSections, &CDialogMS::OnSections);
    // Opens the constructions for managing only: whatever it returns is dropped.
    OnClick(kKonstrManager, [] { MarkKonstr({}, -1, 0); });
    OnClick(kNewSet, &CDialogMS::OnNewSet);
    OnClick(kDeleteSet, &CDialogMS::OnDeleteSet);
    OnClick(kEditSet, &CDialogMS::OnEditSet);
    OnClick(kImport, &CDialogMS::OnImport);
}

// ---- Settings.

// The current group and scale belong to the drawing: they are kept in it only. The scale is taken as typed, a bad one
// as 1.
void CDialogMS::ExchangeSettings(const SettingsExchange& exchange) {
    const SettingsExchange settings = exchange.InSection(kSettingsSection);
    // Saving reads the scale from its control, so the window must still exist; this is why both
    // ways out save before they close the dialog.
    if (!settings.IsLoading()) m_dScale = GetScale();
    settings.DrawingValue(L"MsCurSet", m_strCurGroupId);
    settings.DrawingValue(L"MsCurScale", m_dScale, CDrawEntity::GetQuorinScale());
}

// However the manager ends, it opens next time on the group and the scale it was left with.
void CDialogMS::End(int code) {
    SaveSettings(false);
    EndDialog(code);
}

void CDialogMS::OnCancel() {
    SaveSettings(false);
    CDialogQuorin::OnCancel();
}

// Empty both when nothing is selected and for "<Все>", whose data is 0. m_strCurGroupId differs:
// OnGroupChanged stores "0" there for the same entry.
std::wstring CDialogMS::GetCurrentGroupId() const {
    const auto& groups = Item<CListBox>(kGroups);
    const int index = groups.GetCurSel();
    const LPARAM data = index > 0 ? groups.GetItemData(index) : 0;
    return data != 0 ? std::to_wstring(data) : std::wstring();
}

double CDialogMS::GetScale() const {
    const double scale = SystemUtil::TextToDouble(GetDlgItemText(kScale));
    return scale > 0 ? scale : 1;
}

// UpdateData(true) copies the controls into these members and UpdateData(false) copies them back.
// The pickers use the second to undo a radio click when the user picks nothing.
void CDialogMS::DoDataExchange(CDataExchange& dx) {
    CDialogQuorin::DoDataExchange(dx);
    DDX_Control(dx, kSpecs, m_List);
    DDX_Radio(dx, kAreaWhole, m_nAreaMode);
    DDX_CBIndex(dx, kKind, m_nKindIndex);
    DDX_Check(dx, kPreview, m_nPreview);
    DDX_Text(dx, kScale, m_dScale);
    DDX_CBString(dx, kLayer, m_strLayer);
}

bool CDialogMS::OnInitDialog() {
    CDialogQuorin::OnInitDialog();
    // The list needs its columns before FillGroupsAndList puts rows in it.
    InitSpecListControl(m_List, true);
    FillGroupsAndList();
    FillKindCombo();
    SetAreaTexts(kWholeDrawing, {});
    CDrawEntity::FillLayerCombo(Item<CComboBox>(kLayer));
    SetDlgItemText(kPartRows, L"0");
    SetDlgItemText(kPartSpacing, L"15");
    return true;
}

void CDialogMS::FillKindCombo() {
    auto& combo = Item<CComboBox>(kKind);
    ColumnLayouts layouts;
    FillSpecFormCombo(combo, layouts);
    // The item data of the combo is the kind's code, which is what definitions store. m_nKindIndex
    // is only a position in the combo, and the two must not be mixed up.
    combo.SetItemData(combo.AddString(L"Ведомость расхода стали"), kSteelSheet);
    combo.SetItemData(combo.AddString(L"Техническая спецификация"), kTechSpec);
    combo.SetItemData(combo.AddString(L"Данные для ведомости элементов"), kElementSchedule);
    // A position past the end of the combo selects nothing and leaves the controls as they are.
    if (m_nKindIndex < combo.GetCount()) {
        combo.SetCurSel(m_nKindIndex);
        m_nKindCode = static_cast<int>(combo.GetItemData(m_nKindIndex));
        OnKindChanged();
    }
}

void CDialogMS::OnKindChanged() {
    const auto& combo = Item<CComboBox>(kKind);
    if (combo.GetCurSel() < 0) return;
    m_nKindCode = ComboGetSelData(combo);
    ShowDlgItem({kFlagNamesOrRows, kFlagMassOrTakeMass}, true);
    // Two check boxes serve both families of kinds, so their captions change with the kind. Kinds
    // below kFirstTakeOffKind use parts, sections and columns; the others have an options page
    // instead.
    const bool rows = m_nKindCode < kFirstTakeOffKind;
    SetDlgItemText(kFlagNamesOrRows, rows ? L"Выводить наименование конструкций" : L"Из строк спецификации");
    SetDlgItemText(kFlagMassOrTakeMass, rows ? L"Выводить количество/массу конструкций" : L"Брать массу (не длину)");
    ShowDlgItem({kKindOptions}, !rows);
    for (int id : {kPartRows, kPartRowsLabel, kPartSpacing, kPartSpacingLabel, kSections, kColumns})
        Item(id).EnableWindow(rows);
}

// Selecting in a combo from code sends no change notification, so the controls are brought into
// line by a direct call.
void CDialogMS::SelectKind(int code) {
    m_nKindCode = code;
    SelectComboByData(code, Item<CComboBox>(kKind));
    OnKindChanged();
}

// ---- Groups and the list.

void CDialogMS::FillGroupsAndList() {
    FillGroups();
    // FillSpecList only adds rows, so the old ones have to go first.
    for (POSITION row : m_List.GetFChildren(kRootRow)) m_List.DeleteFRow(row);
    // The group comes from m_strCurGroupId and not from the group list, so the rows are right even
    // when no entry is selected there.
    FillSpecList(m_strCurGroupId, {});
}

void CDialogMS::FillGroups() {
    SpecList sets;
    // Sets are read by the first character of their prefix, like any other definitions of that
    // kind.
    CSpecUtil::GetSpec(&sets, kSpecSetPrefix.front());
    auto& groups = Item<CListBox>(kGroups);
    groups.ResetContent();
    groups.AddString(L"<Все>", kAllGroup);
    groups.AddString(L"<Общие>", kGeneralGroup);
    groups.AddString(L"<Изделия>", kItemGroup);
    groups.AddString(L"<ВРС & ТСМ>", kTakeOffGroup);
    const int current = GroupNumber(m_strCurGroupId);
    for (const SpecDefinition& set : sets) {
        const int number = CSpecUtil::IdToNumber(set.m_strId);
        const int index = groups.AddString(set.m_strName, number);
        // Refilling the box loses its selection, so the current set is selected again by its
        // number, not by its position, which may have moved.
        if (number == current && current > kLastBuiltInGroup) groups.SetCurSel(index);
    }
}

void CDialogMS::FillSpecList(const std::wstring& groupId, const std::wstring& selectId) {
    const int group = GroupNumber(groupId);
    SpecList specs;
    if (group <= kLastBuiltInGroup) {
        CSpecUtil::GetSpec(&specs);
        // For a built-in group everything is read and then filtered by type; a set instead names
        // its members itself.
        std::erase_if(specs, [group](const SpecDefinition& spec) { return IsExcludedByGroup(group, spec.GetType()); });
    } else {
        LoadSetMembers(specs, groupId);
    }
    AddDefinitionRows(m_List, specs, selectId);
}

void CDialogMS::OnGroupChanged() {
    const auto& groups = Item<CListBox>(kGroups);
    const int index = groups.GetCurSel();
    if (index < 0) return;
    m_strCurGroupId = std::to_wstring(groups.GetItemData(index));
    // Hidden while its rows are replaced, so that the list is not redrawn row by row.
    m_List.ShowWindow(SW_HIDE);
    for (POSITION row : m_List.GetFChildren(kRootRow)) m_List.DeleteFRow(row);
    FillSpecList(m_strCurGroupId, {});
    m_List.ShowWindow(SW_SHOW);
}

bool CDialogMS::IsStoredSetSelected() const {
    return GroupNumber(GetCurrentGroupId()) > kLastBuiltInGroup;
}

void CDialogMS::OnSpecSelected(XFList_Notify&) {
    LogDebug("CDialogMS::OnLbnSelchangeList");
    const std::wstring id = GetSpecRowId(m_List, m_List.GetFocusFRow());
    if (id.empty()) return;
    // Read afresh from the store on each selection; a row whose definition cannot be read leaves
    // the controls unchanged.
    SpecDefinition spec;
    if (CSpecUtil::GetSpecById(spec, id)) ShowDefinition(spec);
}

// ---- The definition and the controls.

bool CDialogMS::BuildDefinition(SpecDefinition& spec) {
    // Comes first because the area mode and the layer are read from members below. Each refusal
    // returns false before anything is stored, so callers must drop the partly filled definition.
    if (!UpdateData(true)) return false;
    spec.m_strName = GetDlgItemText(kName);
    spec.m_dScale = GetScale();
    if (spec.m_strName.empty()) return Refuse(L"Задайте имя спецификации.");
    // The number of quantity columns is part of the name, in braces, so it can be checked only
    // once the name is set.
    if (spec.GetQuantityColumns() > kMostQuantityColumns)
        return Refuse(Format(L"Столбцов количества может быть не больше %d: исправьте число в фигурных скобках имени.",
                             kMostQuantityColumns));
    // Only the text of the chosen area is stored, not the mode. For the whole drawing it stays
    // empty, which ShowDefinition reads back as that mode.
    switch (m_nAreaMode) {
        case kFrame:
            spec.m_strArea = GetDlgItemText(kFrameText);
            if (spec.m_strArea.empty()) return Refuse(L"Задайте точки рамки выбора позиций спецификации.");
            break;
        case kBoundingObjects:
            spec.m_strArea = GetDlgItemText(kObjectsText);
            if (spec.m_strArea.empty()) return Refuse(L"Задайте объект, ограничивающий позиций спецификации.");
            break;
        case kOtherSpecs:
            spec.m_strArea = GetDlgItemText(kSpecsText);
            if (spec.m_strArea.empty()) return Refuse(L"Задайте спецификации, данные из которых нужно учесть.");
            break;
        default: break;
    }
    if (IsDlgButtonChecked(kUseLayers)) {
        spec.m_strLayers = GetDlgItemText(kLayersText);
        if (spec.m_strLayers.empty()) return Refuse(L"Не заданы слои.");
    }
    if (IsDlgButtonChecked(kUseKonstr)) {
        const std::vector<std::wstring> entries = SystemUtil::SplitText(GetDlgItemText(kKonstrText), L';');
        if (entries.empty()) return Refuse(L"Не заданы конструкции.");
        // The user sees names but the definition keeps numbers, with the priority and count marks
        // carried over. One name that is not found refuses the whole definition.
        for (const std::wstring& entry : entries) {
            const KonstrEntry split = SplitKonstrEntry(entry);
            const int number = split.rest.empty() ? 0 : FindKonstrNumber(split.rest);
            if (number <= 0) return Refuse(L"Не задана либо не найдена конструкция (" + split.rest + L")");
            AppendKonstrSelItem(spec.m_strKonstr, std::to_wstring(number), split.priority, split.counted);
        }
    }
    std::wstring chset(GetParamValue(spec.m_strParams, kParamChset, kDefaultChset));
    // Ten flags of one character each. Padding makes the indexing below valid for a shorter text:
    // "110" becomes "1100000000".
    chset.resize(10, L'0');
    const auto flag = [this](int id) { return IsDlgButtonChecked(id) ? L'1' : L'0'; };
    std::wstring handle = m_strHandle;
    chset[kChsetUpdatable] = flag(kUpdatable);
    // A definition that is not updatable keeps no link to a table in the drawing.
    if (chset[kChsetUpdatable] == L'0') handle.clear();
    chset[kChsetPreview] = flag(kPreview);
    // One check box fills two flags because its meaning depends on the kind; ShowDefinition reads
    // back the one that suits the type. The next line does the same for the other box.
    chset[kChsetKonstrNames] = chset[kChsetFromSpecRows] = flag(kFlagNamesOrRows);
    chset[kChsetKonstrKolMass] = chset[kChsetTakeMass] = flag(kFlagMassOrTakeMass);
    chset[kChsetTitle] = flag(kTitle);
    chset[kChsetCentreSections] = m_bCentre ? L'1' : L'0';
    chset[kChsetUnderlineSections] = m_bUnderline ? L'1' : L'0';
    chset[9] = L'0';
    SetParamValue(spec.m_strParams, kParamHandle, handle);
    SetParamValue(spec.m_strParams, kParamChset, chset);
    // This text and the section texts have no control here: they come from the last definition
    // shown or from the columns and sections dialogs.
    SetParamValue(spec.m_strParams, kParamChspec, m_strChspec);
    SetParamValue(spec.m_strParams, kParamSect, m_strSect);
    SetParamValue(spec.m_strParams, kParamSectC, m_strSectC);
    SetParamValue(spec.m_strParams, kParamLayer, m_strLayer);
    spec.SetOptions(m_strOpt);
    SetParamValue(spec.m_strParams, kParamType, std::to_wstring(ComboGetSelData(Item<CComboBox>(kKind))));
    SetParamValue(spec.m_strParams, kParamVersion, L"1");
    // The scale is stored twice, in its own field and among the parameters. ShowDefinition takes
    // the field when it is positive and the parameter otherwise.
    SetParamValue(spec.m_strParams, kParamScale, SystemUtil::DoubleToText(spec.m_dScale));
    SetParamValue(spec.m_strParams, kParamPartRows, GetDlgItemText(kPartRows));
    SetParamValue(spec.m_strParams, kParamPartSpacing, GetDlgItemText(kPartSpacing));
    return true;
}

// The four radios of the area are not one range of ids: "Границы объекта" lies apart from the other three.
void CDialogMS::SetAreaTexts(int mode, const std::wstring& text) {
    const int checked = mode == kFrame             ? kAreaFrame
                        : mode == kBoundingObjects ? kAreaObjects
                        : mode == kOtherSpecs      ? kAreaSpecs
                                                   : kAreaWhole;
    for (int radio : {kAreaWhole, kAreaFrame, kAreaObjects, kAreaSpecs}) CheckDlgButton(radio, radio == checked);
    // Kept in step with the radios, so that a later UpdateData(false) restores this mode.
    m_nAreaMode = mode;
    // The texts of the areas not chosen are cleared, so a definition has one area at most and
    // clicking another radio starts its picker.
    SetDlgItemText(kFrameText, mode == kFrame ? text : L"");
    SetDlgItemText(kObjectsText, mode == kBoundingObjects ? text : L"");
    SetDlgItemText(kSpecsText, mode == kOtherSpecs ? text : L"");
}

void CDialogMS::ShowDefinition(SpecDefinition& spec) {
    SetDlgItemText(kName, spec.m_strName);
    // The mode is worked out from the text alone: empty is the whole drawing, then a frame, then a
    // list of specifications, and whatever is left is taken as handles of bounding objects. The
    // order matters because the last case has no test of its own.
    if (spec.m_strArea.empty()) {
        SetAreaTexts(kWholeDrawing, {});
    } else if (spec.HasFrameArea()) {
        SetAreaTexts(kFrame, spec.m_strArea);
    } else if (spec.IsSpecListArea()) {
        SetAreaTexts(kOtherSpecs, spec.m_strArea);
    } else {
        SetAreaTexts(kBoundingObjects, spec.m_strArea);
    }
    SetDlgItemText(kLayersText, spec.m_strLayers);
    CheckDlgButton(kUseLayers, !spec.m_strLayers.empty());
    std::wstring konstr;
    // The reverse of the conversion in BuildDefinition: numbers become names and the marks are
    // kept. A record with an empty name is left out of the text.
    for (const std::wstring& entry : SystemUtil::SplitText(spec.m_strKonstr, L';')) {
        const KonstrEntry split = SplitKonstrEntry(entry);
        const KonstrRecord record = ReadKonstrRecord(ToInt(split.rest), kKonstrDict, false);
        if (!record.name.empty()) AppendKonstrSelItem(konstr, record.name, split.priority, split.counted);
    }
    SetDlgItemText(kKonstrText, konstr);
    CheckDlgButton(kUseKonstr, !konstr.empty());
    const int type = spec.GetType();
    // Selecting the kind first sets the captions of the two shared check boxes, which are then
    // filled with the flags that match them.
    SelectKind(type);
    CheckDlgButton(kUpdatable, spec.IsChsetFlag(kChsetUpdatable));
    CheckDlgButton(kPreview, spec.IsChsetFlag(kChsetPreview));
    const bool rows = type < kFirstTakeOffKind;
    CheckDlgButton(kFlagNamesOrRows, spec.IsChsetFlag(rows ? kChsetKonstrNames : kChsetFromSpecRows));
    CheckDlgButton(kFlagMassOrTakeMass, spec.IsChsetFlag(rows ? kChsetKonstrKolMass : kChsetTakeMass));
    CheckDlgButton(kTitle, spec.IsChsetFlag(kChsetTitle));
    SetDlgItemText(kPartRows, spec.GetPartRows());
    SetDlgItemText(kPartSpacing, spec.GetPartSpacing());
    // These members carry what the user cannot see through to the next BuildDefinition; without
    // them, pressing the change button would wipe the stored values.
    m_strHandle = spec.GetHandle();
    m_strChspec = GetParamValue(spec.m_strParams, kParamChspec, kDefaultChspec);
    m_strSect = GetParamValue(spec.m_strParams, kParamSect);
    m_strSectC = GetParamValue(spec.m_strParams, kParamSectC);
    m_strLayer = spec.GetLayerParam();
    SetDlgItemText(kLayer, m_strLayer);
    m_strOpt = spec.GetOptions();
    m_bCentre = spec.IsChsetFlag(kChsetCentreSections);
    m_bUnderline = spec.IsChsetFlag(kChsetUnderlineSections);
    const bool inDrawing = spec.IsInDrawing();
    // With a table already in the drawing the same button updates it, and only then can it be
    // rebuilt or selected.
    SetDlgItemText(kOutputButton, inDrawing ? L"Обновить" : L"Вывести");
    ShowDlgItem({kRegenerateButton, kSelectButton}, inDrawing);
    const double scale = spec.m_dScale > 0 ? spec.m_dScale : spec.GetScaleParam();
    SetDlgItemText(kScale, SystemUtil::DoubleToText(scale));
}

// ---- Adding, changing and deleting.

bool CDialogMS::AddDefinition(SpecDefinition& spec) {
    // Names are checked only when a definition is added. Import goes through here too, so a
    // definition whose name is already taken is refused there as well.
    if (CSpecUtil::FindSpecByName(spec.m_strName) != 0)
        return Refuse(L"Спецификация с таким именем '" + spec.m_strName + L"' уже существует.");
    const int id = CSpecUtil::AddSpec(spec);
    if (id == 0) return false;
    const POSITION row = m_List.InsertFRow(kRootRow, FLIP_LAST);
    SetSpecRow(m_List, row, spec);
    m_List.Select(row);
    // When a set is on show the new definition also joins it; for a built-in group this does
    // nothing.
    UpdateCurrentSet(id);
    return true;
}

void CDialogMS::OnAdd() {
    SpecDefinition spec;
    if (BuildDefinition(spec)) AddDefinition(spec);
}

// The row holds the key of its definition: names may repeat after a rename, keys never do.
void CDialogMS::ApplyToSelected() {
    const POSITION row = m_List.GetFocusFRow();
    if (!row) {
        MessageBox(L"Не выделена спецификация.", MB_OK | MB_ICONERROR);
        return;
    }
    // The definition is built anew from the controls and members, so it replaces the stored one as
    // a whole.
    SpecDefinition spec;
    if (!BuildDefinition(spec)) return;
    const std::wstring id = GetSpecRowId(m_List, row);
    SpecDefinition stored;
    // The key must still lead to a definition: one that has gone meanwhile is not created again.
    if (id.empty() || !CSpecUtil::GetSpecById(stored, id)) return;
    if (CSpecUtil::SaveSpec(id, spec)) SetSpecRow(m_List, row, spec);
}

void CDialogMS::OnDelete() {
    const POSITION row = m_List.GetFocusFRow();
    if (!row) {
        MessageBox(L"Не выделена спецификация.", MB_OK | MB_ICONERROR);
        return;
    }
    const std::wstring name = m_List.GetFItemText(row, 0);
    const std::wstring id = GetSpecRowId(m_List, row);
    if (id.empty()) return;
    // In a set, deleting only ends the membership and the definition stays in the base. In a
    // built-in group the definition itself is deleted.
    const bool fromSet = IsStoredSetSelected();
    const std::wstring question = L"Удалить спецификацию \"" + name + L"\"" + (fromSet ? L" из набора?" : L" из базы?");
    if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (fromSet) {
        // The row has to go before the set is updated, because the set's members are collected
        // again from the rows left in the list.
        m_List.DeleteFRow(row);
        UpdateCurrentSet(-1);
    } else if (CSpecUtil::DeleteSpec(id)) {
        m_List.DeleteFRow(row);
    }
}

void CDialogMS::UpdateCurrentSet(int id) {
    const std::wstring groupId = GetCurrentGroupId();
    if (GroupNumber(groupId) <= kLastBuiltInGroup) return;
    SpecDefinition set;
    if (!LoadSet(set, groupId)) return;
    // No id means "collect the members from the list", which suits a removal; a positive id is
    // appended to the members already stored.
    if (id <= 0) {
        CollectSetMembers(set, m_List);
    } else {
        // An area of "0" is not a member, so it is cleared before the first real one is appended.
        if (set.m_strArea == L"0") set.m_strArea.clear();
        AppendSetMember(set, std::to_wstring(id));
    }
    CSpecUtil::SaveSpec(set.m_strId, set);
}

// ---- Ending with a result.

void CDialogMS::EndWithResult(int code) {
    const POSITION row = m_List.GetFocusFRow();
    if (!row) {
        MessageBox(L"Не выделена спецификация.", MB_OK | MB_ICONERROR);
        return;
    }
    // Unsaved edits go into the store first, since the caller receives only the key.
    ApplyToSelected();
    m_arrResultIds = {GetSpecRowId(m_List, row)};
    // Brings the members up to date for the caller, which can read them after the window has
    // closed.
    UpdateData(true);
    End(code);
}

void CDialogMS::OnRegenerate() {
    if (!m_List.GetFocusFRow()) {
        MessageBox(L"Не выделена спецификация.", MB_OK | MB_ICONERROR);
        return;
    }
    if (MessageBox(
            L"Вы действительно хотите перестроить спецификацию? Вся информация о выидимости ячеек будет утеряна.",
            MB_YESNO | MB_ICONQUESTION) == IDYES)
        EndWithResult(kRegenerate);
}

void CDialogMS::OnUpdateAll() {
    // Only the selected definition can have unsaved edits, so only that one is stored before the
    // whole list is gone through.
    if (m_List.GetFocusFRow()) ApplyToSelected();
    m_arrResultIds.clear();
    for (POSITION row : m_List.GetFChildren(kRootRow)) {
        const std::wstring id = GetSpecRowId(m_List, row);
        SpecDefinition spec;
        if (CSpecUtil::GetSpecById(spec, id) && spec.IsInDrawing()) {
            // Only definitions with a table in the drawing are handed on. For each of the others
            // the user is asked: yes skips it, while no selects its row, empties the result and
            // keeps the dialog open.
            m_arrResultIds.push_back(id);
            continue;
        }
        const std::wstring question =
            L"Спецификация ' " + m_List.GetFItemText(row, 0) + L"' не является обновляемой. Продолжить?";
        if (MessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_List.Select(row);
            m_arrResultIds.clear();
            return;
        }
    }
    if (m_arrResultIds.empty()) {
        MessageBox(L"В наборе не найдено ни одной обновляемой спецификации.");
        return;
    }
    UpdateData(true);
    End(kOutput);
}

void CDialogMS::OnSelectObjects() {
    const std::wstring handles = GetDlgItemText(kObjectsText);
    if (handles.empty()) {
        MessageBox(L"Не задны объекты, ограничивающиие позиции спецификации.");
        return;
    }
    if (MessageBox(L"Диалоговове окно менеджера будет закрыто для выделения объектов. Продолжить?",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    ApplyToSelected();
    // Here the result holds handles of drawing objects, not keys of definitions; the end code
    // tells the caller which of the two it has.
    m_arrResultIds = SystemUtil::SplitText(handles, L';');
    End(kSelectObjects);
}

// ---- Pickers of the area, layers, constructions and the name.

void CDialogMS::OnPickFrame() {
    BeginEditorCommand();
    const auto first = gcedGetPoint(L"\nУкажите первую точку рамки выбора позиций: ");
    // The second point is asked for only when the first was given; otherwise an empty result of
    // the same type stands in for it.
    const auto second = first ? gcedGetCorner(L"\nУкажите вторую точку рамки выбора позиций: ", *first)
                              : decltype(gcedGetCorner(L"", {})){};
    // Editor access is given back before the checks, so a cancelled pick also returns to the
    // dialog properly.
    CompleteEditorCommand();
    // The radio may already have been clicked, so a cancelled pick puts the members' values back
    // into the controls.
    if (!first || !second) {
        UpdateData(false);
        return;
    }
    const auto whole = [](double value) { return static_cast<int>(std::trunc(value)); };
    // The corners may come in any order and are written as lower left, then upper right, cut to
    // whole numbers toward zero: (120.7, 50.2) and (-10.9, 80.6) give "-10,50,120,80".
    const std::wstring text =
        Format(L"%s,%s", Format(L"%d,%d", whole(std::min(first->x, second->x)), whole(std::min(first->y, second->y))),
               Format(L"%d,%d", whole(std::max(first->x, second->x)), whole(std::max(first->y, second->y))));
    SetAreaTexts(kFrame, text);
}

void CDialogMS::OnPickObject(bool append) {
    BeginEditorCommand();
    const GcDbObjectId picked = CDrawEntity::PickEntity(L"Укажите объект, ограничивающий позиции для спецификации:");
    CompleteEditorCommand();
    if (!picked) {
        UpdateData(false);
        return;
    }
    const std::wstring handle = CDrawEntity::IdToHandleText(picked);
    std::wstring text = GetDlgItemText(kObjectsText);
    if (!append || text.empty()) {
        text = handle;
    } else {
        const std::vector<std::wstring> listed = SystemUtil::SplitText(text, L';');
        // An object picked twice is listed once. Without append, the new handle replaces the whole
        // list.
        if (std::find(listed.begin(), listed.end(), handle) == listed.end()) text += L";" + handle;
    }
    SetAreaTexts(kBoundingObjects, text);
}

void CDialogMS::OnChooseSources() {
    SpecList chosen;
    ChooseSpecs(chosen, GetDlgItemText(kSpecsText), {});
    if (chosen.empty()) {
        UpdateData(false);
        return;
    }
    // Each key is closed by a semicolon and the text opens with one: keys 12 and 15 give
    // ";12;15;".
    std::wstring text = L";";
    for (const SpecDefinition& spec : chosen) {
        if (!spec.m_strId.empty() || !spec.m_strName.empty()) text += spec.m_strId + L";";
    }
    SetAreaTexts(kOtherSpecs, text);
}

void CDialogMS::OnChooseLayers() {
    CDialogSelect dialog(this);
    dialog.m_strCaption = L"Слои";
    dialog.m_arItems = CDrawEntity::GetLayerNames();
    // Layers are separated by commas, unlike constructions and handles, which use semicolons.
    dialog.m_arSelected = SystemUtil::SplitText(GetDlgItemText(kLayersText), L',');
    if (dialog.DoModal() == IDOK) SetDlgItemText(kLayersText, Join(dialog.m_arSelected, L","));
    // The box follows the text and not the answer: cancelling with no layers listed unchecks it
    // again, and cancelling with some listed leaves it checked.
    CheckDlgButton(kUseLayers, !GetDlgItemText(kLayersText).empty());
}

void CDialogMS::OnChooseKonstr() {
    const std::wstring chosen =
        MarkKonstr(GetDlgItemText(kKonstrText), CDialogKonstr::kKonstrs, CDialogKonstr::kSeveralMarked);
    // An empty result leaves the earlier constructions in place.
    if (!chosen.empty()) SetDlgItemText(kKonstrText, chosen);
    CheckDlgButton(kUseKonstr, !GetDlgItemText(kKonstrText).empty());
}

void CDialogMS::OnNameFromText() {
    BeginEditorCommand();
    const GcDbObjectId picked = CDrawEntity::PickEntity(L"\nУкажите объект, c которого необходимо взять текст:");
    CompleteEditorCommand();
    // Takes the text of a single-line or multi-line text object; for any other object the name
    // stays as it was.
    if (const auto* text = Peek<GcDbText>(picked)) {
        SetDlgItemText(kName, text->textString());
    } else if (const auto* mtext = Peek<GcDbMText>(picked)) {
        SetDlgItemText(kName, mtext->contents());
    }
}

// ---- Options, columns and sections.

void CDialogMS::OnKindOptions() {
    // The page edits the specification's option text and leaves the stored settings alone.
    const auto edit = [this](auto& page) {
        page.OwnsSettings = 0;
        page.OptString = m_strOpt;
        if (page.DoModal() == IDOK && page.BuildOptString()) m_strOpt = page.OptString;
    };
    if (m_nKindCode == kSteelSheet) {
        CDialogOptVyb page(this);
        page.StandAlone = 1;
        edit(page);
    } else if (m_nKindCode == kElementSchedule) {
        CDialogOptVE page(this);
        edit(page);
    } else if (m_nKindCode == kTechSpec) {
        CDialogTSMOptions page(this);
        edit(page);
    }
}

void CDialogMS::OnColumns() {
    const int formIndex = Item<CComboBox>(kKind).GetCurSel();
    // Goes by the position in the combo, not by the kind's code. A change is stored in the
    // selected definition at once, as with the sections below.
    if (CSpecUtil::EditColumnFlags(m_strChspec, formIndex)) ApplyToSelected();
}

void CDialogMS::OnSections() {
    CDialogMsRazdel dialog(this);
    dialog.m_nMode = CDialogMsRazdel::kOneSpecification;
    dialog.m_strRazdel = m_strSect;
    dialog.m_strRazdelC = m_strSectC;
    dialog.m_nForm = Item<CComboBox>(kKind).GetCurSel();
    dialog.m_bCentre = m_bCentre;
    dialog.m_bUnderline = m_bUnderline;
    // The members take the dialog's values only after OK, so cancelling leaves the sections and
    // both flags as they were.
    if (dialog.DoModal() != IDOK) return;
    m_strSect = dialog.m_strRazdel;
    m_strSectC = dialog.m_strRazdelC;
    m_bCentre = dialog.m_bCentre;
    m_bUnderline = dialog.m_bUnderline;
    ApplyToSelected();
}

// ---- Sets.

void CDialogMS::OnNewSet() {
    CDialogMsSet dialog(this);
    if (dialog.DoModal() != IDOK) return;
    // The dialog's id carries the one-character prefix, while the current group is kept without
    // it. The new set then becomes the group on show.
    m_strCurGroupId = Mid(dialog.m_strId, 1);
    FillGroupsAndList();
}

// Gives the position of a stored set, or -1 after telling the user why there is none; the caller
// supplies the text for built-in groups.
int CDialogMS::SelectedSetEntry(std::wstring_view builtInMessage) const {
    const auto& groups = Item<CListBox>(kGroups);
    const int index = groups.GetCurSel();
    if (index < 0) {
        MessageBox(L"Нет выделенного набора.");
        return -1;
    }
    if (groups.GetItemData(index) <= kLastBuiltInGroup) {
        MessageBox(builtInMessage);
        return -1;
    }
    return index;
}

void CDialogMS::OnDeleteSet() {
    if (SelectedSetEntry(L"Этот набор не удаляется.") < 0) return;
    if (MessageBox(L"Вы действительно хотите удалить выбранный набор спецификаций?", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    // The stored key is the prefix followed by the number, so the prefix is put back here. The key
    // deleted is that of the set, not of its members.
    if (!CSpecUtil::DeleteSpec(std::wstring(kSpecSetPrefix) + GetCurrentGroupId())) return;
    // The group just deleted must not be looked up again when the lists are refilled.
    m_strCurGroupId.clear();
    FillGroupsAndList();
}

void CDialogMS::OnEditSet() {
    const int index = SelectedSetEntry(L"Этот набор не редактируется.");
    if (index < 0) return;
    CDialogMsSet dialog(this);
    dialog.m_strId = GetCurrentGroupId();
    dialog.m_strName = Item<CListBox>(kGroups).GetText(index);
    if (dialog.DoModal() == IDOK) FillGroupsAndList();
}

// ---- Import from another drawing.

std::vector<std::wstring> CDialogMS::CheckImportedKonstr(const SpecList& specs) const {
    std::vector<std::wstring> missing;
    const std::wstring notSet = GetKonstrNotSetText();
    for (const SpecDefinition& spec : specs) {
        for (const std::wstring& entry : SystemUtil::SplitText(spec.m_strKonstr, L';')) {
            const int number = ToInt(SplitKonstrEntry(entry).rest);
            // A number counts as missing when its record reads back with the "not set" name;
            // entries without a positive number are passed over.
            if (number <= 0 || ReadKonstrRecord(number, kKonstrDict, false).name != notSet) continue;
            // Several specifications may use the same construction, so each number is reported
            // once.
            if (std::find(missing.begin(), missing.end(), std::to_wstring(number)) == missing.end())
                missing.push_back(std::to_wstring(number));
        }
    }
    return missing;
}

void CDialogMS::OnImport() {
    const std::wstring path = SystemUtil::BrowseDrawingFile();
    if (path.empty()) return;
    // Held until the end of the function, because both the chooser and the import of constructions
    // read from it.
    const std::unique_ptr<GcDbDatabase> other = SystemUtil::OpenSideDatabase(path);
    if (!other) {
        MessageBox(L"Ошибка чтения файла.");
        return;
    }
    SpecList chosen;
    ChooseSpecs(chosen, {}, {}, other.get());
    if (const std::vector<std::wstring> missing = CheckImportedKonstr(chosen); !missing.empty()) {
        const int answer = MessageBox(
            L"В файле не обнаружены некоторые конструкции, используемые в спецификациях.\nЗапустить механизм импорта "
            L"конструкций?",
            MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel ends the import before anything is added. No goes on without the constructions,
        // so the definitions keep numbers that have no record here.
        if (answer == IDCANCEL) return;
        if (answer == IDYES) {
            CDialogKonstr konstr(this);
            // Any result other than 390 ends the import with no specification added.
            if (konstr.RunSpecList(path, other.get(), false, missing) != 390) return;
        }
    }
    for (size_t i = 0; i < chosen.size(); ++i) {
        SpecDefinition spec = chosen[i];
        // The key from the other drawing is not reused: each copy gets a new one, made with its
        // position in the selection.
        spec.m_strId = NewTimeStampId(static_cast<int>(i));
        // Its table lives in the other drawing.
        SetParamValue(spec.m_strParams, kParamHandle, L"");
        // A refused definition does not stop the loop; the remaining ones are still added.
        AddDefinition(spec);
    }
}

}  // namespace tabulon
