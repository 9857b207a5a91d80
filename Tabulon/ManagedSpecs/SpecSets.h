// Sets of managed specifications, and what the manager and the set editor share: the rows of a list of definitions,
// a set's member list, and the chooser "Выбор спецификаций".
//
// A set is stored like a definition under "$" and a time-stamp key; its area text lists the member keys joined by
// ";", in member order, and "0" stands for an empty set.
#pragma once

#include <string>
#include <string_view>

#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Controls/TreeList/FListCtrl.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"

class GcDbDatabase;

namespace tabulon {

// ---- Rows of a list of definitions: the name, with the numeric key as item data.
void InitSpecListControl(CFListCtrl& list, bool rowSelect);
void SetSpecRow(CFListCtrl& list, POSITION row, const SpecDefinition& spec);
// Appends a row for each definition that has a key or a name, and selects the last one whose key is `selectId`.
void AddDefinitionRows(CFListCtrl& list, const SpecList& specs, std::wstring_view selectId);
// The key of a row as text; empty for none.
std::wstring GetSpecRowId(const CFListCtrl& list, POSITION row);

// ---- Member lists.
// The set of that key ("$" optional). An empty member list reads as "0".
bool LoadSet(SpecDefinition& set, std::wstring_view setId);
// The members that still exist, in member order.
void LoadSetMembers(SpecList& members, std::wstring_view setId);
void CollectSetMembers(SpecDefinition& set, const CFListCtrl& list);
void AppendSetMember(SpecDefinition& set, std::wstring_view id);

// The definitions of the database (the working drawing when null) that the user ticks, in list order; empty when the
// user cancels. `tick` and `mark` are keys between ";", as ";5;12;": those are ticked, and shown in italics.
void ChooseSpecs(SpecList& chosen, std::wstring_view tick, std::wstring_view mark, GcDbDatabase* database = nullptr);

// "Набор спецификаций": the name and the ordered members of one set.
class CDialogMsSet : public CDialogQuorin {
public:
    static constexpr int kTemplateId = 10023;
    enum Control { kMembers = 270, kUp = 455, kDown = 456, kAdd = 229, kRemove = 230, kName = 203 };

    explicit CDialogMsSet(CWnd* parent = nullptr);

    std::wstring m_strId;  // in: empty for a new set, else the key without "$"; after OK the stored key
    std::wstring m_strName;

    bool GatherSet(SpecDefinition& set);
    bool StoreSet();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnAccept();
    void OnAdd();

    CFListCtrl m_List;
};

}  // namespace tabulon
