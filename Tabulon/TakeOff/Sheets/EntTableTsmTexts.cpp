// qnEntTableTsm: the words of the sheets from "tsm.ini", the notes under the table and the order of steel grades.
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Controls/Dialog1.h"
#include "Shared/Foundation/FileUtil.h"
#include "Tabulon/Databases/SteelBase.h"
#include "Tabulon/TakeOff/Sheets/EntTableTsm.h"

namespace tabulon {

// The text passed in is also the default handed to the settings reader. With an empty key the name
// comes from the layout, so layout 2 reads "COLUMN2". The replacement of "|" stands outside the
// condition, so that built-in texts are broken into lines even when the tables are not localized.
void LoadTableText(std::wstring& text, std::wstring_view key, int layout, std::wstring_view section) {
    if (LocalizesTables()) {
        const UserIniScope tsmIni(CDrawEntity::GetConfigFilePath(L"tsm.ini"));
        const std::wstring name = key.empty() ? Format(L"COLUMN%d", layout) : std::wstring(key);
        text = CDrawEntity::ReadSettingsFile(section, name, text);
    }
    text = Replace(text, L"|", L"\n");
}

// The counter goes up before it is used and also when nothing is read, so a counter of 0 and
// layout 2 give "COLUMN2-1". The keys therefore follow the order of the calls: a column added or
// left out shifts the keys of those after it.
void LoadColumnCaption(std::wstring& text, int layout, int& counter, std::wstring_view section) {
    ++counter;
    if (LocalizesTables()) text = CDrawEntity::GetSettingString(section, Format(L"COLUMN%d-%d", layout, counter), text);
    text = Replace(text, L"|", L"\n");
}

std::wstring qnEntTableTsm::GetTableText(std::wstring_view builtIn, std::wstring_view key) {
    const std::wstring name = key.empty() ? Format(L"COLUMN%d", LayoutNumber()) : std::wstring(key);
    // One key may have several built-in texts, each a place of its own.
    const std::wstring cacheKey = name + L'\x1' + std::wstring(builtIn);
    if (const auto cached = texts_.find(cacheKey); cached != texts_.end()) return cached->second;

    std::wstring text(builtIn);
    LoadTableText(text, name, LayoutNumber(), captionKey);
    // The text is kept after localization and line breaking, so later calls for it do not go back
    // to the settings.
    texts_.emplace(cacheKey, text);
    return text;
}

void qnEntTableTsm::LoadNotes() {
    // Cleared first, so a file that can't be read leaves no notes instead of the previous ones.
    notes.clear();
    const std::wstring path = CDrawEntity::GetModuleFolder() + (localTexts ? L"\\!tsmprim.txt" : L"\\tsmprim.txt");
    if (const auto text = os::ReadTextFile(path)) notes = Replace(*text, L"\r\n", L"\n");
}

void qnEntTableTsm::LoadSteelOrder() {
    steelOrder = RankSteels(LoadSteels(GetDBPath()));
}

std::wstring qnEntTableTsm::BuildSteelNotes(const std::map<std::wstring, std::wstring>& steelStandards) {
    std::map<std::wstring, std::wstring> byStandard;
    for (const auto& [grade, standard] : steelStandards) {
        if (grade.empty() && standard.empty()) continue;
        auto [entry, added] = byStandard.emplace(standard, grade);
        if (!added) entry->second += L", " + grade;
    }
    std::wstring result;
    for (const auto& [standard, grades] : byStandard) {
        if (!result.empty()) result += L"\n";
        // Grades are joined with a comma, so a comma in the list means several grades and takes
        // the plural word.
        result += Contains(grades, L",") ? L"  - стали " : L"  - сталь ";
        result += grades + L" по " + standard;
    }
    return result;
}

}  // namespace tabulon
