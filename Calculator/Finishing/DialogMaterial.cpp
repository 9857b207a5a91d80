#include "Calculator/Finishing/DialogMaterial.h"

#include "Calculator/Common/DialogItem.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Windows/Controls/ListBox.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/DrawEntity.h"

namespace calculator {
namespace {

using namespace ui;

enum Control { kChange = 215, kNone = 216, kAdd = 255, kDelete = 256, kList = 273 };

const DialogTemplate kTemplate{
    212, L"Материал отделки",
    Column{
        Row{ListBox(kList).Size(300, 200),
            Column{Button(kAdd, L"Добавить"), Button(kChange, L"Изменить"), Button(kDelete, L"Удалить")}.AlignTop()},
        Row{Button(kNone, L"Материал не задан"), Stretch(), DefaultButton(IDOK, L"OK"), Button(IDCANCEL, L"Отмена")}}};

class CDialogMaterial : public CDialog {
public:
    CDialogMaterial(CWnd& parent, std::wstring_view dictionary, std::wstring currentId)
        : CDialog(kTemplate, &parent), chosenId(std::move(currentId)), dictionary_(dictionary) {
        OnDoubleClick(kList, &CDialogMaterial::OnOK);
        OnClick(kNone, [this] { Choose(kNoEntryId); });
        OnClick(kAdd, [this] { AskName(CDrawEntity::MakeFreeKey(dictionary_)); });
        OnClick(kChange, [this] {
            if (const NamedEntry* entry = Selected(L"Не выделена запись.")) AskName(entry->id);
        });
        OnClick(kDelete, [this] {
            if (const NamedEntry* entry = Selected(L"Не выделена запись."))
                CDrawEntity::EraseDictEntry(entry->id, dictionary_);
            Fill({});
        });
    }

    std::wstring chosenId;

protected:
    bool OnInitDialog() override {
        Fill(chosenId);
        return true;
    }

    void OnOK() override {
        if (const NamedEntry* entry = Selected(L"Не указан материал")) Choose(entry->id);
    }

private:
    void Choose(const std::wstring& id) {
        chosenId = id;
        EndDialog(IDOK);
    }

    void Fill(const std::wstring& selectedId) {
        auto& list = Item<CListBox>(kList);
        list.ResetContent();
        entries_ = ReadNameDictionary(dictionary_);
        for (const NamedEntry& entry : entries_) {
            const int line = list.AddString(entry.name);
            if (entry.id == selectedId) list.SetCurSel(line);
        }
    }

    const NamedEntry* Selected(std::wstring_view refusal) const {
        const int line = Item<CListBox>(kList).GetCurSel();
        if (line < 0) Refuse(refusal);
        return line < 0 ? nullptr : &entries_[line];
    }

    // For a new entry or an old one.
    void AskName(std::wstring id) {
        CDialogItem question(L"Материал отделки", Item<CListBox>(kList).GetCurText());
        if (question.DoModal() != IDOK || question.m_value.empty()) return;
        if (const auto same = std::ranges::find(entries_, question.m_value, &NamedEntry::name);
            same != entries_.end()) {
            if (same->id != id) Refuse(L"Материал с таким наименованием уже существует.");
            return;
        }
        if (auto record = CDrawEntity::OpenDictXrecord(id, dictionary_, kForWrite))
            record->setValues({{kDxfText, question.m_value}, {kDxfText, id}});
        Fill(id);
    }

    std::wstring_view dictionary_;
    std::vector<NamedEntry> entries_;
};

}  // namespace

std::optional<std::wstring> FindName(std::wstring_view dictionary, std::wstring_view id) {
    const auto record = CDrawEntity::OpenDictXrecord(id, dictionary);
    if (!record || record->values().empty() || record->values().front().code != kDxfText) return {};
    return record->values().front().asText();
}

std::vector<NamedEntry> ReadNameDictionary(std::wstring_view name) {
    std::vector<NamedEntry> entries;
    const auto dictionary = CDrawEntity::OpenNamedDictionary(name);
    for (const DictionaryEntry& entry : dictionary ? dictionary->entries() : std::vector<DictionaryEntry>())
        if (const auto found = FindName(name, entry.key)) entries.push_back({*found, entry.key});
    std::ranges::stable_sort(entries, {}, &NamedEntry::name);
    return entries;
}

std::optional<std::wstring> ChooseEntry(CWnd& parent, std::wstring_view dictionary, const std::wstring& currentId) {
    CDialogMaterial dialog(parent, dictionary, currentId);
    return dialog.DoModal() == IDOK ? std::optional(dialog.chosenId) : std::nullopt;
}

}  // namespace calculator
