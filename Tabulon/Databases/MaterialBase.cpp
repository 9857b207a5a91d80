/*
 * Reads a text base of material classes and finds the row for a class and an element. LoadBase
 * parses "<name>.txt" and keeps the result until the file changes; the ".ini" of the same name can
 * override class names and designations. Rows of a parametric class are computed from a formula
 * when they are asked for. A found row carries the shared base along with a pointer into it, so it
 * stays valid even if the base is reloaded meanwhile.
 */
#include "Tabulon/Databases/MaterialBase.h"

#include <map>

#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Databases/ParametricElement.h"
#include "Tabulon/Rows/Values/FieldTexts.h"

namespace tabulon {
namespace {

std::wstring ExtendOrReplace(const std::wstring& designation, const std::wstring& text) {
    // With the designation "A", the text "|B" gives "A|B" and the text "B" gives "B".
    return text.starts_with(L'|') ? designation + text : text;
}

BaseRow ParseRow(std::wstring_view line, const BaseClass& owner) {
    BaseRow row{.name = TrimRight(Before(line, L"$")),
                .perPiece = owner.IsPerPiece(),
                .designation = owner.title,
                .tail = After(line, L"$")};
    row.mass = Before(row.tail, L"$");
    const std::wstring rest = After(row.tail, L"$");
    if (rest.empty()) return row;

    const std::wstring afterArea = After(rest, L"$");
    // The third field is an area only if it starts with a digit or a point; otherwise everything
    // from there on is the designation.
    if (!IsDigit(rest.front()) && rest.front() != L'.') {
        row.designation = ExtendOrReplace(owner.title, rest);
    } else if (Contains(afterArea, L"$")) {
        row.area = rest;
    } else {
        row.area = Before(rest, L"$");
        if (!afterArea.empty()) row.designation = ExtendOrReplace(owner.title, afterArea);
    }
    return row;
}

void ParseParameterLine(std::wstring_view line, BaseClass& owner) {
    owner.hasPlaceholder = line.starts_with(L'$');
    owner.formulaOrNote = TrimLeft(line, L"$");
    if (!owner.hasPlaceholder) return;
    // "$a$b" gives the parameters "a" and the formula "b"; "$b" gives only the formula.
    if (Contains(owner.formulaOrNote, L"$")) {
        owner.parameters = Before(owner.formulaOrNote, L"$");
        owner.formulaOrNote = After(owner.formulaOrNote, L"$");
    }
    // The placeholder has to be the first row, because FindRow recognises it by that position. It
    // takes its values from the title and name template, which must be read by then.
    owner.rows.push_back({.name = L" ", .perPiece = owner.IsPerPiece(), .designation = owner.title});
}

std::vector<BaseClass> ParseClasses(const std::vector<std::wstring>& lines) {
    size_t position = 0;
    // Past the last line this gives empty text, so a class cut off at the end of the file gets
    // empty fields.
    const auto nextLine = [&] { return position < lines.size() ? Trim(lines[position++]) : std::wstring(); };

    std::vector<BaseClass> classes;
    while (position < lines.size()) {
        const std::wstring header = nextLine();
        if (header.empty()) continue;
        // The reference holds until the next class is appended, which happens only after this one
        // is complete.
        BaseClass& added =
            classes.emplace_back(BaseClass{.name = Before(header, L"$"), .profile = After(header, L"$")});
        added.title = nextLine();
        added.nameTemplate = nextLine();
        ParseParameterLine(nextLine(), added);
        // Rows run to a "/" line or the end of the file. Unlike between classes, a blank line is
        // not skipped here but becomes a row with an empty name.
        while (position < lines.size()) {
            const std::wstring line = nextLine();
            if (line == L"/") break;
            added.rows.push_back(ParseRow(line, added));
        }
    }
    return classes;
}

}  // namespace

double BaseRow::UnitMass() const {
    const double value = SystemUtil::TextToDouble(mass);
    // The sign tells the two kinds of mass apart: 2.5 for each piece is returned as -2.5. Zero is
    // left alone, as it cannot carry the mark.
    return perPiece && value != 0 ? -value : value;
}

bool BaseClass::IsPerPiece() const {
    // A leading "/" also makes NeedsSteel true, so "/$" marks a class that is counted by the piece
    // and needs a steel.
    return nameTemplate.starts_with(L'$') || nameTemplate.starts_with(L"/$");
}

bool BaseClass::NeedsSteel(std::wstring_view steel) const {
    return nameTemplate.starts_with(L'/') || Contains(nameTemplate, L"СТАЛЬ]") || Contains(steel, L"|");
}

BaseRow BaseClass::ComputeParamMass(std::wstring_view element) const {
    BaseRow row{.name = std::wstring(element), .perPiece = IsPerPiece(), .designation = title};
    // Without a formula the row keeps its name and designation but has an empty mass.
    if (formulaOrNote.empty()) return row;
    const FormulaResult result = EvaluateMassFormula(formulaOrNote, element);
    row.mass = row.perPiece ? NumberToText(result.mass, kComputedMass) : SystemUtil::DoubleToText(result.mass);
    if (result.area) row.area = SystemUtil::DoubleToText(*result.area);
    return row;
}

int MaterialBase::FindClass(std::wstring_view name) const {
    // The test for an empty name sits in the loop condition, so such a name gives -1 even if a
    // class has no name.
    for (size_t i = 0; i < classes.size() && !name.empty(); ++i) {
        if (EqualsNoCase(classes[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

std::wstring MaterialBase::DisplayName(const BaseClass& baseClass) const {
    const std::wstring name = os::ReadIni(iniPath, baseClass.name, L"Name").value_or(L"");
    return name.empty() ? baseClass.name : name;
}

std::wstring MaterialBase::GetDesignation(const BaseClass& baseClass, const BaseRow& row,
                                          std::wstring_view steel) const {
    const auto read = [&](const std::wstring& key) { return os::ReadIni(iniPath, baseClass.name, key).value_or(L""); };
    const auto lookUp = [&](const std::wstring& key) {
        const bool bySteel = !steel.empty() && baseClass.NeedsSteel(steel);
        // For the row "10" and the steel "С245" the key "10 С245" is tried first, then plain "10".
        const std::wstring value = bySteel ? read(key + L" " + std::wstring(steel)) : L"";
        return value.empty() ? read(key) : value;
    };
    std::wstring value = lookUp(row.name);
    if (value.empty() && baseClass.IsParametricClass()) {
        // A parametric row that has no entry under its full name is tried again under the first
        // part that its pattern splits off.
        value = lookUp(ElementPattern(baseClass.parameters).SplitByTemplate(row.name).front());
    }
    return value.empty() ? row.designation : ExtendOrReplace(row.designation, value);
}

std::shared_ptr<const MaterialBase> LoadBase(std::wstring_view folder, std::wstring_view baseName) {
    struct Cached {
        os::FileWatch watch;
        std::shared_ptr<const MaterialBase> base;
    };
    static std::map<std::wstring, Cached> cache;

    std::wstring stem = os::JoinPath(folder, baseName);
    std::wstring path = stem + L".txt";
    Cached& cached = cache[path];
    // The watch is asked first, so it is queried on every call, including the one that creates the
    // entry.
    if (cached.watch.HasChanged(path) || !cached.base) {
        // A base that cannot be read has nothing, never what it had before.
        const auto lines = os::ReadLines(path);
        // A new object is made instead of changing the old one, since callers may still hold that.
        // Even an unreadable file gives a base, so the result is never null.
        cached.base = std::make_shared<MaterialBase>(
            MaterialBase{std::move(stem) + L".ini", lines ? ParseClasses(*lines) : std::vector<BaseClass>()});
    }
    return cached.base;
}

std::optional<FoundRow> FindRow(std::wstring_view folder, std::wstring_view baseName, std::wstring_view className,
                                std::wstring_view element) {
    const auto base = LoadBase(folder, baseName);
    const int index = base->FindClass(className);
    if (index < 0) return std::nullopt;
    const BaseClass& found = base->classes[index];
    if (found.IsParametricClass()) return FoundRow{base, &found, found.ComputeParamMass(element)};
    for (const BaseRow& row : found.rows) {
        if (row.name != element) continue;
        // The placeholder is told by its address, not by its name, and its mass is computed where
        // other rows are returned as stored.
        const bool isPlaceholder = found.hasPlaceholder && &row == &found.rows.front();
        return FoundRow{base, &found, isPlaceholder ? found.ComputeParamMass(element) : row};
    }
    return std::nullopt;
}

}  // namespace tabulon
