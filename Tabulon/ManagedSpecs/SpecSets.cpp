/*
 * Shows definitions as list rows, loads and stores named sets of them, and lets the user choose
 * definitions from a list with check marks. A set is itself a SpecDefinition, whose m_strArea
 * holds the ids of its members joined by ";" in row order. The set editor turns those ids into
 * rows when it opens, and from then on the rows are the working copy. Accepting gathers them into
 * a fresh record and stores it, while cancelling leaves the drawing's record alone.
 */
#include "Tabulon/ManagedSpecs/SpecSets.h"

#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Controls/DialogListSelect.h"
#include "Shared/Foundation/Log.h"
#include "Tabulon/Core/ContextMenus.h"

namespace tabulon {
namespace {

using namespace ui;
using S = CDialogMsSet;

const DialogTemplate kSetTemplate{S::kTemplateId, L"Набор спецификаций",
                                  Column{
                                      Row{Control<CListCtrl>(S::kMembers).Size(420, 260).Grow(),
                                          Column{Button(S::kUp, L"Выше"), Button(S::kDown, L"Ниже"), Space(8),
                                                 Button(S::kAdd, L"Добавить"), Button(S::kRemove, L"Удалить")}
                                              .AlignTop()},
                                      Row{Label(L"Наименование набора"), Edit(S::kName).Grow()},
                                      Row{Stretch(), DefaultButton(IDOK, L"ОК"), Button(IDCANCEL, L"Отмена")},
                                  }};

}  // namespace

// ---- Rows.

void InitSpecListControl(CFListCtrl& list, bool rowSelect) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.SetFRowLineCount(1);
    list.SetRowSelect(rowSelect);
    list.InsertFColumn(0, L"Наименование спецификации", 500, LVCFMT_LEFT);
}

// The id travels as the row's number, "1105" as 1105, and GetSpecRowId makes the text from it
// again, so the name shown is never used to find the definition.
void SetSpecRow(CFListCtrl& list, POSITION row, const SpecDefinition& spec) {
    list.SetFItemData(row, 0, ToInt(spec.m_strId));
    list.SetFItemText(row, 0, spec.m_strName);
}

void AddDefinitionRows(CFListCtrl& list, const SpecList& specs, std::wstring_view selectId) {
    POSITION selected{};
    for (const SpecDefinition& spec : specs) {
        // GetSpec can leave an empty record where a definition is gone; it would make a blank row
        // without an id.
        if (spec.m_strId.empty() && spec.m_strName.empty()) continue;
        const POSITION row = list.InsertFRow(kRootRow, FLIP_LAST);
        SetSpecRow(list, row, spec);
        if (!selectId.empty() && spec.m_strId == selectId) selected = row;
    }
    // Selected after the loop, once every row is in; with no match the selection is left alone.
    if (selected) list.Select(selected);
}

std::wstring GetSpecRowId(const CFListCtrl& list, POSITION row) {
    LogDebug("CDialogMS::GetId");
    // Zero serves as "no id", so a null row and a row without a number both give an empty text.
    const int id = row ? list.GetFItemData(row, 0) : 0;
    return id != 0 ? std::to_wstring(id) : std::wstring();
}

// ---- Member lists.

bool LoadSet(SpecDefinition& set, std::wstring_view setId) {
    if (setId.empty()) return false;
    SpecList found;
    CSpecUtil::GetSpec(&found, kSpecSetPrefix.front(), nullptr, setId);
    // Anything but a single match counts as not found, and the caller's set stays untouched.
    if (found.size() != 1) return false;
    set = found.front();
    // A set without members thus still hands GetSpec a non-empty id text; 0 is also what the rows
    // take as no id.
    if (set.m_strArea.empty()) set.m_strArea = L"0";
    return true;
}

void LoadSetMembers(SpecList& members, std::wstring_view setId) {
    SpecDefinition set;
    // Members are appended to what the caller already holds; when the set cannot be loaded, as for
    // a new one with no id, nothing is added.
    if (!LoadSet(set, setId)) return;
    SpecList listed;
    CSpecUtil::GetSpec(&listed, 0, nullptr, set.m_strArea);
    // A member that no longer exists left an empty record in its place.
    for (SpecDefinition& spec : listed) {
        if (!spec.m_strId.empty() || !spec.m_strName.empty()) members.push_back(std::move(spec));
    }
}

// Only the area text is rewritten; the set's id and name stay as the caller left them.
void CollectSetMembers(SpecDefinition& set, const CFListCtrl& list) {
    set.m_strArea.clear();
    for (POSITION row : list.GetFChildren(kRootRow)) {
        if (const std::wstring id = GetSpecRowId(list, row); !id.empty()) AppendSetMember(set, id);
    }
}

void AppendSetMember(SpecDefinition& set, std::wstring_view id) {
    // The separator goes only between ids: adding 5 and then 7 gives "5;7". A leading ";" would
    // make IsSpecListArea take the text for its own form.
    if (!set.m_strArea.empty()) set.m_strArea += L';';
    set.m_strArea += id;
}

// ---- The chooser.

void ChooseSpecs(SpecList& chosen, std::wstring_view tick, std::wstring_view mark, GcDbDatabase* database) {
    SpecList all;
    CSpecUtil::GetSpec(&all, 0, database);
    CDialogListSelect dialog;
    dialog.SetPersistenceName(L"Quorin++:SelectSpec");
    for (const SpecDefinition& spec : all) {
        // Separators on both sides keep an id from matching inside a longer one: ";12;" is not
        // found in ";112;". The tick and mark texts must therefore begin and end with ";" too.
        const std::wstring key = L";" + spec.m_strId + L";";
        dialog.m_Items.push_back({.strText = spec.m_strName,
                                  .nCheck = Contains(tick, key) ? 1 : 0,
                                  .nData = ToInt(spec.m_strId),
                                  .nStyle = Contains(mark, key) ? ListSelectItem::kItalic : ListSelectItem::kPlain,
                                  .nGroup = spec.GetType() + 1});
    }
    dialog.m_strCaption = L"Выбор спецификаций";
    dialog.m_strColumn = L"Наименование";
    dialog.m_nColumnWidth = 500;
    dialog.m_bFilter = true;
    // Emptied before the dialog runs, so cancelling returns no definitions rather than those of an
    // earlier choice.
    chosen.clear();
    if (dialog.DoModal() != IDOK) return;
    for (const ListSelectItem& item : dialog.m_Items) {
        SpecDefinition spec;
        // The items carry just the id, so each definition is read again from the same database;
        // one that cannot be read is left out.
        if (CSpecUtil::GetSpecById(spec, std::to_wstring(item.nData), database)) chosen.push_back(std::move(spec));
    }
}

// ---- The set editor.

CDialogMsSet::CDialogMsSet(CWnd* parent) : CDialogQuorin(kSetTemplate, parent) {
    SetPersistenceName(L"Quorin++:MSSet");
    OnClick(IDOK, &CDialogMsSet::OnAccept);
    OnClick(kAdd, &CDialogMsSet::OnAdd);
    // Removing and moving touch the rows alone; the stored set changes when the dialog is
    // accepted.
    OnClick(kRemove, [this] { DeleteFocusRow(m_List); });
    OnClick(kUp, [this] { MoveFocusRow(m_List, true); });
    OnClick(kDown, [this] { MoveFocusRow(m_List, false); });
}

void CDialogMsSet::DoDataExchange(CDataExchange& dx) {
    CDialogQuorin::DoDataExchange(dx);
    DDX_Control(dx, kMembers, m_List);
}

bool CDialogMsSet::OnInitDialog() {
    // The base class comes first because the list must be bound to its control before columns and
    // rows are added.
    CDialogQuorin::OnInitDialog();
    InitSpecListControl(m_List, true);
    SpecList members;
    LoadSetMembers(members, m_strId);
    AddDefinitionRows(m_List, members, {});
    SetDlgItemText(kName, m_strName);
    return true;
}

void CDialogMsSet::OnAdd() {
    SpecDefinition members;
    // The members are taken from the rows, not from the stored set, so those added since opening
    // are marked too. Rows 5 and 7 give the mark text ";5;7;", which shows both in italics, with
    // nothing ticked.
    CollectSetMembers(members, m_List);
    SpecList chosen;
    ChooseSpecs(chosen, {}, L";" + members.m_strArea + L";");
    AddDefinitionRows(m_List, chosen, {});
}

// Fails with a message when the name is empty, before the members are collected.
bool CDialogMsSet::GatherSet(SpecDefinition& set) {
    if (!UpdateData(true)) return false;
    if (!m_strId.empty() && m_strId.front() != kSpecSetPrefix.front())
        set.m_strId = std::wstring(kSpecSetPrefix) + m_strId;
    set.m_strName = GetDlgItemText(kName);
    if (set.m_strName.empty()) {
        MessageBox(L"Задайте имя набору.");
        return false;
    }
    CollectSetMembers(set, m_List);
    return true;
}

bool CDialogMsSet::StoreSet() {
    SpecDefinition set;
    if (!GatherSet(set)) return false;
    // A record without an id is a new set: its name must be free, and it gets a key of its own
    // before it is added.
    if (set.m_strId.empty()) {
        if (CSpecUtil::FindSpecByName(set.m_strName) != 0) {
            MessageBox(L"Спецификация с таким именем уже существует.");
            return false;
        }
        // NewTimeStampId looks for a key that is free behind "$" but returns the digits alone, so
        // the prefix is put on again.
        set.m_strId = std::wstring(kSpecSetPrefix) + NewTimeStampId(0, kSpecSetPrefix);
        if (CSpecUtil::AddSpec(set) == 0) return false;
    } else if (!CSpecUtil::SaveSpec(set.m_strId, set)) {
        return false;
    }
    // Set only after the record is stored, so a failed attempt leaves the dialog's own id and name
    // as they were.
    m_strId = set.m_strId;
    m_strName = set.m_strName;
    return true;
}

// The dialog closes only on a stored set; after a failure it stays open with the rows as edited.
void CDialogMsSet::OnAccept() {
    if (UpdateData(true) && StoreSet()) EndDialog(IDOK);
}

}  // namespace tabulon
