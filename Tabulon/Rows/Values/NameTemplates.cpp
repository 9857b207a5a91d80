/*
 * Builds row texts by splitting a template at "$" and replacing each recognised token with a value
 * of the row. ComposeRowName feeds the row's own template into ExpandNameTemplate, and
 * GetCalcAttText feeds it one picked from a map by tag and by how the row is counted. LoadCalcAtt
 * fills that map, so it has to run before a lookup can find the templates of the file. Apart from
 * that map the functions keep no state: the row is only read, and the results go out as return
 * values or through the affixes pointer.
 */
#include "Tabulon/Rows/Values/NameTemplates.h"

#include "Platform/Database/Entities/MText.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Rows/BracketNames.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {

CalcAttTemplates gCalcAttTemplates;

namespace {

constexpr std::wstring_view kNameToken = L"[НАИМЕНОВАНИЕ]";
constexpr std::wstring_view kLengthToken = L"[ДЛИНА]";

// The counterpart of the "[СТАЛЬ]" token, which takes the first word: this gives what follows the
// space. A steel text without a space is returned whole, so both tokens then write the same grade.
std::wstring SteelStandard(std::wstring_view steel) {
    return Trim(steel.find(L' ') == std::wstring_view::npos ? steel : After(steel, L" "));
}

// The field that a token stands for; nothing for a literal. The length token is handled by the caller.
std::optional<std::wstring> TokenValue(std::wstring_view token, const RowFields& row) {
    // A number of "%%" gives an empty string, not nullopt. The token therefore counts as
    // recognised and vanishes, where nullopt would make the caller copy "[№ПРОФИЛЯ]" into the name
    // as a literal.
    if (token == L"[№ПРОФИЛЯ]") return row.NProf == L"%%" ? std::wstring() : row.NProf;
    if (token == kNameToken) return GetBracketName(row.Name);
    if (token == L"[ОБОЗНАЧЕНИЕ]") return row.Oboz;
    if (token == L"[ГОСТ]") return row.GOST;
    if (token == L"[ПРИМЕЧАНИЕ]") return row.Prim;
    if (token == L"[СТАЛЬ]") return CDrawEntity::GetFirstWord(row.Steel);
    if (token == L"[ГОСТ_СТАЛЬ]") return SteelStandard(row.Steel);
    if (token == L"[ПРОФИЛЬ]") return row.Name;
    if (token == L"[РАЗРЫВ]") return std::wstring(kParagraphBreak);
    if (token == L"[КОЛИЧЕСТВО]") return row.Kol;
    return std::nullopt;
}

}  // namespace

std::wstring ExpandNameTemplate(std::wstring_view nameTemplate, const RowFields& row, NameAffixes* affixes) {
    // For a template that is empty or all slashes the search gives npos; the minimum turns that
    // into the full length, so everything is removed and the result is empty.
    nameTemplate.remove_prefix(std::min(nameTemplate.find_first_not_of(L'/'), nameTemplate.size()));
    std::wstring result;
    size_t lastLiteral = 0;
    bool namePassed = false;
    bool suffixTaken = false;
    for (const std::wstring& item : Split(nameTemplate, L'$')) {
        const std::wstring token = ToUpper(Trim(item));
        const std::wstring trimmed = Trim(item);
        if (token == kLengthToken) {
            // In running metres the length is no part of the name, nor is the literal that introduced it.
            if (row.RunningMetres) {
                // With "L=$[ДЛИНА]" the literal "L=" has set lastLiteral to 2, so two characters
                // go from the end of the result. The minimum keeps the subtraction from wrapping
                // below zero.
                result.erase(result.size() - std::min(lastLiteral, result.size()));
            } else {
                result += row.Len;
            }
            continue;
        }
        if (const auto value = TokenValue(token, row)) {
            result += *value;
            if (token == kNameToken) namePassed = true;
            continue;
        }
        // The untrimmed item is copied, so blanks inside the template space the words out; only
        // the affixes and the token comparison use the trimmed form. An unknown token in brackets
        // is copied too, but never becomes an affix.
        result += item;
        lastLiteral = item.size();
        if (!affixes || trimmed.empty() || trimmed.front() == L'[') continue;
        if (!namePassed) {
            // Each literal ahead of the name overwrites the one before, so the nearest wins, while
            // after the name the first one wins. "Балка $[НАИМЕНОВАНИЕ]$ L=$[ДЛИНА]" gives the
            // prefix "Балка" and the suffix "L=".
            if (trimmed != L"-") affixes->prefix = trimmed;
        } else if (!suffixTaken) {
            affixes->suffix = trimmed;
            suffixTaken = true;
        }
    }
    if (affixes && namePassed && !suffixTaken) affixes->suffix = kNameEndMarker;
    return result;
}

std::wstring ComposeRowName(const RowFields& row, NameAffixes* affixes) {
    // Only a row with a database element behind it uses the template; on the other path the
    // affixes are left untouched.
    if (row.SourceKind != kFromMaterialBase || row.FILE.empty()) {
        const std::wstring number = GetBracketName(row.NProf);
        if (row.Name.empty()) return number;
        return number.empty() ? row.Name : row.Name + L" " + number;
    }
    return ExpandNameTemplate(row.NameT, row, affixes);
}

bool NameHasLengthField(const RowFields& row) {
    return Contains(row.NameT, kLengthToken);
}

bool IsRunningMetre(const RowFields& row) {
    return row.RunningMetres;
}

bool IsLengthRow(const RowFields& row) {
    if (Trim(row.Len).empty()) return false;
    return (row.LengthEditable && row.MasL > 0) || IsAreaQuantityName(row.Pos);
}

std::wstring CalcAttFilePath() {
    return os::JoinPath(TrimRight(CDrawEntity::GetModuleFolder(), L"\\"), L"calcatt.ini");
}

void LoadCalcAtt(CalcAttTemplates& templates, std::wstring_view path) {
    const auto lines = CDrawEntity::ReadTrimmedLines(path.empty() ? CalcAttFilePath() : std::wstring(path));
    if (!lines) return;
    for (const std::wstring& line : *lines) {
        // Notes may follow an empty line.
        if (line.empty()) break;
        const size_t equals = line.find(L'=');
        // The split is at the first "=", so a template may itself contain "=", as in
        // "$A=L=$[ДЛИНА]". A key with nothing after the sign is skipped and leaves an earlier
        // template in place.
        if (equals == std::wstring::npos || equals + 1 == line.size()) continue;
        templates[ToUpper(line.substr(0, equals))] = line.substr(equals + 1);
    }
}

std::wstring GetCalcAttText(std::wstring_view tag, const RowFields& row, const CalcAttTemplates& templates) {
    const std::wstring plain = ToUpper(tag);
    // Running metres are tested first, so such a row takes "-L" even when it also has a length.
    // For the tag "$a" a row counted in pieces looks for "$A-K" and then for "$A"; a length row
    // looks for "$A" only.
    const std::wstring key = IsRunningMetre(row) ? plain + L"-L" : IsLengthRow(row) ? plain : plain + L"-K";
    auto found = templates.find(key);
    if (found == templates.end()) found = templates.find(plain);
    if (found == templates.end() || found->second.empty()) return {};
    return ExpandNameTemplate(found->second, row);
}

}  // namespace tabulon
