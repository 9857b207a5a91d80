/*
 * Reads and writes the variables of the header. A record is first cut into variables, each a name
 * tag and the tags up to the next name; one pass over them gives the version and code page, and
 * another fills the database, with a message for whatever it leaves out. Writing goes the other
 * way: the values that belong to the file or are measured at the save come first, then the
 * database's variables, then the kept ones whose names repeat. Names of records are treated as
 * names in both directions, so that their spelling agrees with the records.
 */
#include "Platform/Database/Dxf/Header.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Platform/Database/Database.h"
#include "Platform/Database/Tables/PlainRecords.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace dxf {
namespace {

constexpr int kCodePageCode = 3;
constexpr std::array<std::wstring_view, 8> kFlatPoints = {L"LIMMIN",   L"LIMMAX",   L"PLIMMIN",  L"PLIMMAX",
                                                          L"SNAPBASE", L"SNAPUNIT", L"GRIDUNIT", L"VIEWCTR"};

// The variables whose text is the name of a record: a layer, linetype, text or dimension style, UCS, block, multiline,
// multileader or table style. A reader finds the record only by the name spelt as the record's own is.
constexpr std::wstring_view kRecordNames[] = {
    L"CLAYER",      L"CELTYPE",  L"TEXTSTYLE", L"DIMSTYLE",     L"DIMTXSTY",  L"DIMLTYPE",      L"DIMLTEX1",
    L"DIMLTEX2",    L"DIMBLK",   L"DIMBLK1",   L"DIMBLK2",      L"DIMLDRBLK", L"UCSNAME",       L"UCSBASE",
    L"UCSORTHOREF", L"PUCSNAME", L"PUCSBASE",  L"PUCSORTHOREF", L"CMLSTYLE",  L"CMLEADERSTYLE", L"CTABLESTYLE"};

bool NamesRecord(std::wstring_view variable) {
    return std::ranges::any_of(kRecordNames, [&](std::wstring_view name) { return EqualsNoCase(name, variable); });
}

// Calls `visit` with the name of each variable, without its "$", and the tags of its value.
template <class Visit>
void ForEachVariable(const Record& header, Visit visit) {
    const auto end = header.tags.end();
    for (auto name = std::ranges::find(header.tags, kVariableCode, &Tag::code); name != end;) {
        const auto next = std::ranges::find(name + 1, end, kVariableCode, &Tag::code);
        // A name with no tag behind it is passed over, so `visit` can count on at least one tag;
        // the callers use front() without asking.
        if (name->word().starts_with('$') && next - name > 1) visit(name->word().substr(1), std::span(name + 1, next));
        name = next;
    }
}

// How many of `tags` one variable's value takes: a point its x and the y and z that follow, any other value its tag.
size_t ValueSize(std::span<const Tag> tags) {
    size_t size = 1;
    if (StartsPoint(tags.front().code)) {
        // For a point under 10, the codes 10, 20, 30, 70 give 3, and the 70 is surplus. Any offset
        // that does not match ends up outside the value.
        for (const int offset : {kYOffset, kZOffset})
            if (size < tags.size() && tags[size].code == tags.front().code + offset) ++size;
    }
    return size;
}

size_t ValueCount(std::span<const Tag> tags) {
    size_t count = 0;
    // ValueSize is at least 1 and at most what is left, so the loop ends: 10, 20, 30, 70 counts as
    // two values.
    for (; !tags.empty(); tags = tags.subspan(ValueSize(tags))) ++count;
    return count;
}

// "AC1027", "ANSI_1251" and "dos866" all end in their number.
int TrailingNumber(std::string_view text) {
    // When all characters are digits, npos + 1 wraps to 0 and nothing is cut. When the text does
    // not end in a digit, nothing is left and the number stays 0.
    text.remove_prefix(text.find_last_not_of("0123456789") + 1);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

constexpr int kPointCode = 10;
// What other programs write into the extents of a drawing that has nothing in its model space.
constexpr double kNoExtents = 1e20;

void WriteExtents(TagWriter& out, RecordWriter& writer, const GcGeExtents& extents) {
    // An empty drawing gets a minimum of 1e20 and a maximum of -1e20, a box turned inside out that
    // no real point can be confused with.
    const bool isEmpty = extents.isEmpty();
    out.word(kVariableCode, "$EXTMIN");
    writer.write({kPointCode, isEmpty ? GcGePoint3d(kNoExtents, kNoExtents, kNoExtents) : extents.minPoint()});
    out.word(kVariableCode, "$EXTMAX");
    writer.write({kPointCode, isEmpty ? GcGePoint3d(-kNoExtents, -kNoExtents, -kNoExtents) : extents.maxPoint()});
}

bool IsExtents(std::wstring_view name) {
    return EqualsNoCase(name, L"EXTMIN") || EqualsNoCase(name, L"EXTMAX");
}

// A record that was current when it was erased gives way to the standard one, and the view is the one shown.
TypedValue ValueToSave(const GcDbDatabase& database, const HeaderVariable& variable,
                       const ViewportRecordData* shownView) {
    const int code = variable.value.code;
    // The kind is checked too, so a variable that holds some other value is written as it stands.
    if (shownView && variable.name == L"VIEWCTR" && variable.value.isPoint())
        return {code, GcGePoint3d(shownView->center.x, shownView->center.y, 0)};
    if (shownView && variable.name == L"VIEWSIZE" && variable.value.isReal()) return {code, shownView->height};
    if (variable.name == L"CLAYER") return {code, database.clayer()};
    if (variable.name == L"CELTYPE") return {code, database.celtype()};
    if (variable.name == L"TEXTSTYLE") return {code, database.textstyle()};
    if (variable.name == L"DIMSTYLE") return {code, database.dimstyle()};
    return variable.value;
}

}  // namespace

FileFormat ReadFileFormat(const Record& header) {
    FileFormat format;
    ForEachVariable(header, [&](std::string_view name, std::span<const Tag> tags) {
        // A file without these variables keeps the defaults of FileFormat, R12 and code page 0.
        if (name == "ACADVER") format.version = TrailingNumber(tags.front().word());
        if (name == "DWGCODEPAGE") format.codePage = TrailingNumber(tags.front().word());
    });
    return format;
}

void ReadHeader(const Record& header, ReadContext& context, GcDbDatabase& database, KeptSections& kept,
                const std::function<void(std::wstring)>& warn) {
    ForEachVariable(header, [&](std::string_view rawName, std::span<const Tag> tags) {
        // The handler stands inside the visit, so a value that cannot be read costs one variable
        // and the loop goes on with the next.
        try {
            const std::wstring name = context.decoder.decode(rawName);
            if (const size_t size = ValueSize(tags); size < tags.size()) {
                warn(Format(L"Строка %d: лишние значения переменной $%s; пропущено значений: %d, переменная прочитана.",
                            tags[size].line - 1, name, ValueCount(tags.subspan(size))));
                // Cut before the conversion, so that surplus tags which cannot be read do not
                // spoil the good value in front of them.
                tags = tags.first(size);
            }
            // These two describe the file, not the drawing. WriteHeader makes them anew, and as
            // stored variables they would be written twice.
            if (rawName == "ACADVER" || rawName == "DWGCODEPAGE") return;
            if (rawName == "HANDSEED") return database.raiseHandseed(GcDbHandle(tags.front().handle()));
            const Tag& tag = tags.front();
            const TypedValue value =
                KindOf(tag.code) == ValueKind::kText && NamesRecord(name)
                    ? TypedValue{tag.code, context.decoder.decode(tag.value, tag.line, TextUse::kName)}
                    : context.values(tags, Points::kJoined).front();
            if (!name.starts_with(L"CUSTOMPROPERTY")) {
                database.setVariable(name, value);
            } else {
                // Custom properties repeat their names, so they are kept as pairs in file order
                // and not set by name. The "$" that ForEachVariable cut off is put back, for the
                // pairs are written as they are.
                kept.repeatedVariables.emplace_back(kVariableCode, L"$" + name);
                kept.repeatedVariables.push_back(value);
            }
        } catch (const FormatError& error) {
            warn(Format(L"Строка %d: %s; переменная пропущена.", error.line, error.reason));
        }
    });
}

void WriteHeader(TagWriter& out, const GcDbDatabase& database, int version, GcDbHandle handleSeed,
                 const GcGeExtents& extents, const ViewportRecordData* shownView) {
    RecordWriter writer(out, &database);
    out.word(kVariableCode, "$ACADVER");
    out.word(kDxfText, "AC" + std::to_string(version));
    out.word(kVariableCode, "$DWGCODEPAGE");
    out.word(kCodePageCode, "ANSI_1251");
    out.word(kVariableCode, "$HANDSEED");
    out.handle(kHandleCode, handleSeed.value());
    WriteExtents(out, writer, extents);
    for (const HeaderVariable& variable : database.variables()) {
        // The extents have been written above from the measured box; a stored pair would repeat
        // them with old numbers.
        if (variable.value.code <= kTypeCode || IsExtents(variable.name)) continue;
        out.text(kVariableCode, L"$" + variable.name);
        const TypedValue value = ValueToSave(database, variable, shownView);
        // These variables have no Z in the file. VIEWCTR comes from ValueToSave with a Z of 0, and
        // xy() drops it again, leaving two tags.
        if (value.isPoint() && std::ranges::count(kFlatPoints, variable.name) != 0) {
            GcGePoint2d point = value.asPoint().xy();
            writer.field(value.code, point);
        } else if (value.isText() && NamesRecord(variable.name)) {
            out.text(value.code, value.asText(), TextUse::kName);
        } else {
            writer.write(value);
        }
    }
    // The pointer is null for a drawing that has no kept sections.
    if (const auto& kept = database.keptSections()) writer.write(kept->repeatedVariables);
}

}  // namespace dxf
