/*
 * Reads a linetype definition from a text file and adds it to a drawing. The lines are first
 * grouped into definitions, then the pattern of the one asked for is split into items and turned
 * into dashes. Only a pattern that parses in full reaches the linetype table, so a faulty one adds
 * no record.
 */
#include "Platform/Database/Tables/LinetypeFile.h"

#include <optional>

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"

namespace {

struct Definition {
    std::wstring name;
    std::wstring comments;
    std::wstring pattern;
};

// Lines ahead of the first "*" header are dropped. Further lines of a definition are joined with
// nothing between them, so a pattern that runs over two lines needs its comma at the break.
std::vector<Definition> ReadDefinitions(const std::vector<std::wstring>& lines) {
    std::vector<Definition> definitions;
    for (const std::wstring& rawLine : lines) {
        const std::wstring line = Trim(rawLine);
        if (line.starts_with(L'*')) {
            definitions.push_back({Trim(Before(Mid(line, 1), L",")), Trim(After(line, L",")), {}});
        } else if (!line.starts_with(L';') && !definitions.empty()) {
            definitions.back().pattern += line;
        }
    }
    return definitions;
}

// Commas inside brackets and quotes do not separate.
std::vector<std::wstring> SplitItems(std::wstring_view text) {
    std::vector<std::wstring> items(1);
    bool inBrackets = false;
    bool inQuotes = false;
    for (const wchar_t character : text) {
        if (character == L'"') inQuotes = !inQuotes;
        // A bracket inside quotes is plain text and must not change the state.
        if (!inQuotes && (character == L'[' || character == L']')) inBrackets = character == L'[';
        if (character == L',' && !inBrackets && !inQuotes) {
            items.emplace_back();
        } else {
            items.back() += character;
        }
    }
    for (std::wstring& item : items) item = Trim(item);
    return items;
}

void ApplyEmbeddedOption(LinetypeDash& dash, std::wstring_view option) {
    const double value = ToDouble(After(option, L"="));
    switch (ToUpper(CharAt(option, 0))) {
        case L'S': dash.scale = value; break;
        case L'X': dash.offsetX = value; break;
        case L'Y': dash.offsetY = value; break;
        // "A=90" sets both the flag and a rotation of 90 degrees, kept in radians; "R=90" sets the
        // rotation alone.
        case L'A': dash.embeddedFlags |= LinetypeDash::kAbsoluteRotation; [[fallthrough]];
        case L'R':
        case L'U': dash.rotation = ToRadians(value); break;
        default: break;
    }
}

// ["TEXT",STYLE,S=1,R=0,X=0,Y=0]. A shape would need its shape file, so only its gap is kept.
void EmbedText(LinetypeDash& dash, std::wstring_view element, const GcDbDatabase& database) {
    const std::vector<std::wstring> items = SplitItems(Trim(element, L"[]"));
    // Without a quoted text the dash keeps its length and nothing else is set.
    if (items.size() < 2 || !items[0].starts_with(L'"')) return;
    const GcDbObjectId styleId = database.textStyleTable().getAt(items[1]);
    // Has to come before the options, since this assignment would wipe the absolute rotation flag
    // that "A=" adds.
    dash.embeddedFlags = LinetypeDash::kText;
    dash.text = Trim(items[0], L"\"");
    // A style name that the drawing lacks falls back to its current text style.
    dash.styleId = styleId ? styleId : database.textstyle();
    for (std::size_t i = 2; i < items.size(); ++i) ApplyEmbeddedOption(dash, items[i]);
}

// "A,12.7,-6.35,0,-6.35" gives four dashes: a line, a gap, a dot and a gap. Any item that is
// neither a number nor a bracketed element rejects the whole pattern.
std::optional<std::vector<LinetypeDash>> ParsePattern(std::wstring_view pattern, const GcDbDatabase& database) {
    const std::vector<std::wstring> items = SplitItems(pattern);
    if (items.size() < 2 || !EqualsNoCase(items[0], L"A")) return std::nullopt;
    std::vector<LinetypeDash> dashes;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (const std::optional<double> length = ParseDouble(items[i])) {
            dashes.push_back({.length = *length});
        } else if (items[i].starts_with(L'[') && !dashes.empty()) {
            EmbedText(dashes.back(), items[i], database);
        } else {
            return std::nullopt;
        }
    }
    return dashes;
}

}  // namespace

ErrorStatus LoadLinetype(GcDbDatabase& database, std::wstring_view name, std::wstring_view path) {
    const auto lines = os::ReadLines(path);
    if (!lines) return eFileNotFound;
    for (const Definition& definition : ReadDefinitions(*lines)) {
        // The first definition with the name decides; a later one is not tried, even if this one
        // is faulty.
        if (!EqualsNoCase(definition.name, name)) continue;
        auto dashes = ParsePattern(definition.pattern, database);
        if (!dashes) return eInvalidInput;
        auto linetype = database.linetypeTable().add(definition.name);
        if (linetype) linetype->edit() = {definition.comments, std::move(*dashes)};
        return linetype.status();
    }
    return eKeyNotFound;
}
