// What the row editor remembers: the last row, its column flags and its form, in the user's file when the editor
// closes and in the drawing at every OK; and, read at start, the geometry settings of the rows and the user's phrase
// dictionaries. Reads go through the settings store, so a drawing in which a row was added reopens the editor with
// that drawing's last row, and a new drawing gets the user's.
#include "Platform/Os/Format.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Windows/Controls/ComboBox.h"
#include "Tabulon/Rows/Editor/DialogMain.h"
#include "Tabulon/Rows/TableSettings.h"
#include "Tabulon/Rows/Values/NameTemplates.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kSection = L"Tabulon";

// The text keys in the order in which they are written.
struct TextKey {
    const wchar_t* key;
    std::wstring CDialogMain::*member;
};
constexpr TextKey kRowTextKeys[] = {
    {L"Pos", &CDialogMain::Pos},     {L"Zona", &CDialogMain::Zona},   {L"Format", &CDialogMain::Format},
    {L"NProf", &CDialogMain::NProf}, {L"Oboz", &CDialogMain::Oboz},   {L"GOST", &CDialogMain::GOST},
    {L"Name", &CDialogMain::Name},   {L"Kol", &CDialogMain::Kol},     {L"Mas", &CDialogMain::Mas},
    {L"Prim", &CDialogMain::Prim},   {L"Steel", &CDialogMain::Steel}, {L"NameT", &CDialogMain::NameT},
    {L"Len", &CDialogMain::Len},
};
constexpr TextKey kElementKeys[] = {
    {L"FILE", &CDialogMain::FILE},       {L"CLASS", &CDialogMain::CLASS}, {L"REC", &CDialogMain::REC},
    {L"FILEIZD", &CDialogMain::FILEIZD}, {L"IZD", &CDialogMain::IZD},
};

// The column flags in the order of the "Check" string. The drawing's copy leaves out the last.
constexpr int CDialogMain::*kCheckFlags[] = {
    &CDialogMain::PosVisible, &CDialogMain::DesignationVisible, &CDialogMain::RunningMetres, &CDialogMain::NoteVisible,
    &CDialogMain::XDataCode,  &CDialogMain::FormatVisible,      &CDialogMain::ZoneVisible,   &CDialogMain::MassVisible,
};
constexpr size_t kIniCheckLength = 8;
constexpr size_t kDrawingCheckLength = 7;

// A material row has FILEIZD "<>", which the store would skip, so that an earlier item file or mesh marker came back
// with it; it is kept as empty instead.
std::wstring StoredValue(const CDialogMain& editor, const TextKey& key) {
    const std::wstring& value = editor.*key.member;
    if (key.member == &CDialogMain::FILEIZD && value == kMixedValue) return {};
    return value;
}

struct PhraseList {
    CDialogMain::PhraseLists CDialogMain::*lists;
    const wchar_t* countKey;
    const wchar_t* prefix;
    std::vector<std::wstring> builtIn;
    const wchar_t* drawingKey;
};

const std::vector<PhraseList>& PhraseListTable() {
    static const std::vector<PhraseList> table{
        {&CDialogMain::DictOboz, L"nOboz", L"StringO", {L"Лист", L"ГОСТ", L"СТБ"}, L"DictOF"},
        {&CDialogMain::DictText,
         L"nSpTxt",
         L"StringST",
         {L"%%uСборочные единицы", L"%%uОтдельные стержни", L"%%uДокументация", L"%%uМатериалы"},
         L"DictSTF"},
        {&CDialogMain::DictPrim, L"nPrim", L"StringP", {L"м. куб.", L"1000 шт."}, L"DictPF"},
        {&CDialogMain::DictName, L"nProfil", L"StringPR", {L"Каркас", L"Сетка"}, L"DictPRF"},
        {&CDialogMain::DictFormat, L"nFormat", L"StringF", {L"А0", L"А1", L"А2", L"А3", L"А4", L"БЧ"}, L"DictFF"},
        {&CDialogMain::DictZona, L"nZona", L"StringZ", {}, L"DictZF"},
    };
    return table;
}

}  // namespace

std::wstring CDialogMain::FormatCheckString(size_t length) const {
    std::wstring check(length, L'0');
    for (size_t i = 0; i < length; ++i) check[i] = this->*kCheckFlags[i] != 0 ? L'1' : L'0';
    return check;
}

void CDialogMain::ReadCheckString(std::wstring_view check) {
    for (size_t i = 0; i < std::size(kCheckFlags) && i < check.size(); ++i) this->*kCheckFlags[i] = check[i] == L'1';
}

int CDialogMain::CurrentFormIndex() const {
    const auto& combo = Item<CComboBox>(kComboType);
    return combo.GetSafeHwnd() ? combo.GetCurSel() : formIndex_;
}

void CDialogMain::SaveRowStateToIni() {
    if (NoSave) return;
    for (const TextKey& key : kRowTextKeys) CDrawEntity::WriteUserIni(kSection, key.key, StoredValue(*this, key));
    CDrawEntity::WriteUserIni(kSection, L"MasL", ::Format(L"%0.5f", MasL));
    CDrawEntity::WriteUserIni(kSection, L"Check", FormatCheckString(kIniCheckLength));
    for (const TextKey& key : kElementKeys) CDrawEntity::WriteUserIni(kSection, key.key, StoredValue(*this, key));
    CDrawEntity::WriteUserIni(kSection, L"SPType", ::Format(L"%d", CurrentFormIndex()));
}

void CDialogMain::SaveRowStateToDrawing() {
    if (NoSave) return;
    for (const TextKey& key : kRowTextKeys) CDrawEntity::WriteDictString(StoredValue(*this, key), key.key);
    CDrawEntity::WriteDictString(::Format(L"%0.5f", MasL), L"MasL");
    CDrawEntity::WriteDictString(FormatCheckString(kDrawingCheckLength), L"Check");
    for (const TextKey& key : kElementKeys) CDrawEntity::WriteDictString(StoredValue(*this, key), key.key);
    CDrawEntity::WriteDictInt(CurrentFormIndex(), L"SPType");
    CDrawEntity::WriteDictInt(IdKonstr, L"IdKonstrSP");
}

int CDialogMain::RestoreRowState() {
    LoadSpecTableSettings();
    // The drawing keeps its current construction under "IdKonstrSP"; a value of the user's files goes first.
    IdKonstr = CDrawEntity::GetSettingInt(kSection, L"IdKonstr", CDrawEntity::ReadDictInt(L"IdKonstrSP").value_or(0));
    for (const TextKey& key : kRowTextKeys)
        this->*key.member = CDrawEntity::GetSettingString(kSection, key.key, this->*key.member);

    // The drawing holds "MasL" as text, which the real-valued read would pass over.
    const std::wstring adminMasL = CDrawEntity::ReadSettingsFile(kSection, L"MasL", {}, true);
    const std::optional<std::wstring> drawingMasL = CDrawEntity::ReadDictString(L"MasL");
    double masL = MasL;
    if (!adminMasL.empty()) {
        masL = ToDouble(adminMasL);
    } else if (drawingMasL) {
        masL = ToDouble(*drawingMasL);
    } else {
        masL = CDrawEntity::GetSettingDouble(kSection, L"MasL", MasL);
    }
    MasL = static_cast<float>(masL);

    ReadCheckString(CDrawEntity::GetSettingString(kSection, L"Check", L"1101"));
    for (const TextKey& key : kElementKeys)
        this->*key.member = CDrawEntity::GetSettingString(kSection, key.key, this->*key.member);
    const int form = std::max(0, CDrawEntity::GetSettingInt(kSection, L"SPType", 0));

    gRowValues.DXText = CDrawEntity::GetSettingDouble(L"Settings", L"DXText", gRowValues.DXText);
    gRowValues.DYText = CDrawEntity::GetSettingDouble(L"Settings", L"DYText", gRowValues.DYText);
    Line8 = CDrawEntity::GetSettingInt(L"Settings", L"Line8", 0);
    HRow = CDrawEntity::GetSettingDouble(L"Settings", L"HRow", 8);
    gRowValues.EmtyKol = CDrawEntity::GetSettingInt(L"Settings", L"EmtyKol", 1) != 0;
    gRowValues.M2 = CDrawEntity::GetSettingString(L"Settings", L"M2", L"м2");
    gRowValues.DefaultKonstr = CDrawEntity::GetSettingString(L"Settings", L"DefaultKonstr", gRowValues.DefaultKonstr);
    LoadCalcAtt();
    formIndex_ = form;
    return form;
}

void CDialogMain::LoadPhraseDictionaries() {
    SortDict = ToInt(CDrawEntity::ReadSettingsFile(L"Dictionary", L"SortDict", L"1"));
    AddOboz = ToInt(CDrawEntity::ReadSettingsFile(kSection, L"AddOboz", L"0"));
    for (const PhraseList& list : PhraseListTable()) {
        PhraseLists& lists = this->*list.lists;
        lists.user = CDrawEntity::LoadStringList(L"Dictionary", list.prefix, L"Dictionary", list.countKey);
        if (lists.user.empty()) lists.user = list.builtIn;
    }
    for (const PhraseList& list : PhraseListTable()) {
        (this->*list.lists).drawing = CDrawEntity::LoadStringListSetting(list.drawingKey);
    }
}

}  // namespace tabulon

namespace tabulon {

void CDialogMain::SavePhraseLists() {
    for (const PhraseList& list : PhraseListTable()) {
        const PhraseLists& lists = this->*list.lists;
        CDrawEntity::SaveStringList(lists.user, L"Dictionary", list.prefix, L"Dictionary", list.countKey);
        CDrawEntity::SaveStringListSetting(lists.drawing, list.drawingKey);
    }
}

}  // namespace tabulon
