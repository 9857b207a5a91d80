/*
 * Writes a row as one tab-separated line and reads such lines back. Both directions walk the same
 * tables of member pointers, so the order of those tables is the format, and a field moved there
 * moves for writer and reader alike. ParseClipboardRows cuts a whole text into lines, hands each
 * to FromClipboardLine and sorts the rows that parsed by height.
 */
#include "Tabulon/Rows/Editor/RowClipboard.h"

#include <algorithm>

#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/SystemUtil.h"

namespace tabulon {
namespace {

constexpr size_t kFieldCount = 41;

// The fields of a line, in their order. The flags, the code and the point stand between the texts.
std::wstring AttRec::*const kTextsBefore[] = {
    &AttRec::Format,   &AttRec::Zone,       &AttRec::Pos,      &AttRec::Designation, &AttRec::Gost,  &AttRec::ExtraText,
    &AttRec::ItemName, &AttRec::Name,       &AttRec::Name1,    &AttRec::Name2,       &AttRec::Class, &AttRec::Idd,
    &AttRec::ItemIdd,  &AttRec::Length,     &AttRec::Kol,      &AttRec::Total,       &AttRec::Mass,  &AttRec::Note,
    &AttRec::Steel,    &AttRec::DbFile,     &AttRec::ItemFile, &AttRec::Profile,     &AttRec::Mesh,  &AttRec::Outlet1,
    &AttRec::Outlet2,  &AttRec::Dimensions, &AttRec::Step,     &AttRec::Width,
};
bool AttRec::*const kFlags[] = {
    &AttRec::PosVisible,   &AttRec::DesignationVisible, &AttRec::NoteVisible, &AttRec::RunningMetres,
    &AttRec::TotalVisible, &AttRec::FormatVisible,      &AttRec::ZoneVisible, &AttRec::MassVisible,
};
std::wstring AttRec::*const kTextsAfter[] = {&AttRec::UnitMass, &AttRec::Multiplier};

// 28 texts, 8 flags, the code, 2 coordinates and 2 texts make 41. The sum catches a field added
// without raising kFieldCount, but not two fields that changed places.
static_assert(std::size(kTextsBefore) + std::size(kFlags) + 1 + 2 + std::size(kTextsAfter) == kFieldCount);

// A tab or a line break would shift the fields of the line, or end it.
std::wstring Field(std::wstring_view text) {
    std::wstring field(text);
    // One blank for each character, so a CR LF inside a text becomes two blanks.
    std::replace_if(
        field.begin(), field.end(), [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; }, L' ');
    return field;
}

}  // namespace

std::wstring ToClipboardLine(const AttRec& row) {
    std::wstring line;
    const auto add = [&line](std::wstring_view field) {
        line += field;
        line += L'\t';
    };
    for (const auto field : kTextsBefore) add(Field(row.*field));
    for (const auto flag : kFlags) add(row.*flag ? L"1" : L"0");
    add(std::to_wstring(row.XDataCode));
    // Only x and y go into the line; the reader sets z to 0.
    const GcGePoint3d point = gcedTrans(row.InsertPoint, kWcs, kUcs);
    add(SystemUtil::DoubleToText(point.x));
    add(SystemUtil::DoubleToText(point.y));
    for (const auto field : kTextsAfter) add(Field(row.*field));
    return line + L"\r\n";
}

bool FromClipboardLine(std::wstring_view line, AttRec& row) {
    std::vector<std::wstring_view> fields;
    // The 41st field needs its closing tab too. What follows that tab, such as the CR or further
    // columns, is not looked at.
    for (size_t start = 0; fields.size() < kFieldCount;) {
        const size_t tab = line.find(L'\t', start);
        if (tab == std::wstring_view::npos) break;
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // Leaves before the first assignment, so a line that is too short does not change row.
    if (fields.size() < kFieldCount) return false;
    size_t k = 0;
    for (const auto field : kTextsBefore) row.*field = std::wstring(fields[k++]);
    // Each call moves k on by one, so the reads must follow the writer's order. The texts above
    // keep their trailing blanks; fields from here on lose them.
    const auto next = [&] { return TrimRight(fields[k++]); };
    for (const auto flag : kFlags) row.*flag = ToInt(next()) != 0;
    row.XDataCode = ToInt(next());
    row.InsertPoint.x = ToDouble(next());
    row.InsertPoint.y = ToDouble(next());
    row.InsertPoint.z = 0;
    for (const auto field : kTextsAfter) row.*field = next();
    return true;
}

AttRecArray ParseClipboardRows(std::wstring_view text) {
    AttRecArray rows;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start);
        // Without a final line feed start becomes text.size() + 1, which ends the loop.
        if (end == std::wstring_view::npos) end = text.size();
        AttRec row;
        if (FromClipboardLine(text.substr(start, end - start), row)) rows.push_back(std::move(row));
        start = end + 1;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AttRec& a, const AttRec& b) { return a.InsertPoint.y > b.InsertPoint.y; });
    return rows;
}

}  // namespace tabulon
