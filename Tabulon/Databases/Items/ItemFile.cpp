/*
 * Turns an item file into parsed items and writes changed lines back. The name of the file picks
 * the storage: a record in the current drawing, a record in another drawing opened on the side, or
 * a text file. ReadQorLines gives trimmed lines whatever the storage, and ParseItems cuts them
 * into items. The line numbers kept in a parsed item index exactly the vector that was parsed, so
 * an edit must be made on that same vector before it goes to WriteQorLines.
 */
#include "Tabulon/Databases/Items/ItemFile.h"

#include <algorithm>
#include <span>

#include "Platform/Database/Database.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"

namespace tabulon {
namespace {

constexpr std::wstring_view kItemsDictionary = L"QUORIN_SPEC-QOR";
constexpr std::wstring_view kItemsRecord = L"qor-qor";

using Lines = std::vector<std::wstring>;

std::optional<Lines> ReadDrawingLines(GcDbDatabase* database) {
    if (!database) return std::nullopt;
    const auto record = CDrawEntity::OpenDictXrecord(kItemsRecord, kItemsDictionary, kForRead, database);
    if (!record) return std::nullopt;
    Lines lines;
    for (const TypedValue& value : record->values()) lines.push_back(value.asText());
    return lines;
}

bool WriteDrawingLines(const Lines& lines) {
    // No lines means no record at all, so a drawing whose last item has gone reads like one that
    // never had items.
    if (lines.empty()) return CDrawEntity::EraseDictEntry(kItemsRecord, kItemsDictionary);
    auto record = CDrawEntity::OpenDictXrecord(kItemsRecord, kItemsDictionary, kForWrite);
    if (!record) return false;
    ValueList values;
    for (const std::wstring& line : lines) values.emplace_back(kDxfXdAsciiString, line);
    record->setValues(std::move(values));
    return true;
}

std::optional<Lines> ReadRawLines(std::wstring_view file) {
    if (file == kDrawingItemFile) return ReadDrawingLines(gcdbWorkingDatabase());
    // The side database is a temporary that lives to the end of this statement, by which time its
    // texts have been copied into the lines.
    if (IsDwgFile(file)) return ReadDrawingLines(SystemUtil::OpenSideDatabase(ItemFilePath(file)).get());
    return os::ReadLines(ItemFilePath(file));
}

void ParseHeader(std::wstring_view header, StoredItem& item) {
    item.name = TrimLeft(header, L"$");
    item.kind = DefaultItemKind(item.name);
    // "$МН-1" gives the name "МН-1", by default an embedded part, which the sign turns into a
    // reinforcement item.
    if (header.starts_with(L'$')) item.kind = item.kind == kEmbeddedItem ? kReinforcementItem : kEmbeddedItem;
}

// `lines` lie between the header and the end line.
void ParseBody(std::span<const std::wstring> lines, StoredItem& item) {
    // Declared outside the loop because a short group changes only some fields and takes the
    // others from the previous pass.
    ItemComponent component;
    while (!lines.empty()) {
        const std::wstring& first = lines.front();
        if (first.starts_with(L';')) {
            item.designation = first.substr(1);
            lines = lines.subspan(1);
            continue;
        }
        // A short group gives only a file or a profile, and the amount. The rest is that of the group before.
        const bool isFull = first.starts_with(L'/');
        const size_t size = isFull ? 4 : 2;
        // A group cut off by the end of the item is dropped, while the components before it stay.
        if (lines.size() < size) return;
        if (isFull) {
            component.source = TrimLeft(first, L"/");
            component.standard = lines[1];
            component.profile = lines[2];
        } else {
            (IsDrawingFile(first) ? component.source : component.profile) = first;
        }
        // ItemWriter puts a ";" before the name of an item from an item file; it is not part of
        // the name.
        if (component.IsItem()) component.profile = TrimLeft(component.profile, L";");
        // The numbers stay as written; whoever reads them takes a decimal comma too.
        const std::wstring& numbers = lines[size - 1];
        // "1.57$0.04" gives the amount "1.57" and the area "0.04".
        component.amount = Before(numbers, L"$");
        component.area = After(numbers, L"$");
        item.components.push_back(component);
        lines = lines.subspan(size);
    }
}

}  // namespace

bool ItemComponent::IsItem() const {
    return IsDrawingFile(source);
}

ItemKind DefaultItemKind(std::wstring_view name) {
    // Only a match at position 0 counts: "АМ-1" has its "М" at position 1 and stays a
    // reinforcement item.
    return FindOneOf(name, L"ЗМИ") == 0 ? kEmbeddedItem : kReinforcementItem;
}

bool IsUncountedMass(std::wstring_view mass) {
    return mass.size() >= 3 && mass.starts_with(L"0|");
}

std::wstring ItemFilePath(std::wstring_view file) {
    // The marker for the current drawing is no path and must come through unchanged.
    return file == kDrawingItemFile ? std::wstring(file) : SystemUtil::MakePathAbsoluteFromDrawing(file);
}

std::optional<Lines> ReadQorLines(std::wstring_view file) {
    LogInfo("CDialogAddIzd::OpenQorFile");
    std::optional<Lines> lines = ReadRawLines(file);
    if (!lines) return std::nullopt;
    // The parser compares whole lines with "/", so an end line with blanks around it would
    // otherwise be missed.
    for (std::wstring& line : *lines) line = Trim(line);
    return lines;
}

bool WriteQorLines(std::wstring_view file, const Lines& lines) {
    LogInfo("CDialogAddIzd::CloseQorFile");
    if (file == kDrawingItemFile) return WriteDrawingLines(lines);
    if (IsDwgFile(file)) return false;
    const std::wstring path = ItemFilePath(file);
    if (os::FileExists(path)) CDrawEntity::BackupFile(path);
    return os::WriteLines(path, lines);
}

std::vector<StoredItem> ParseItems(const Lines& lines) {
    std::vector<StoredItem> items;
    StoredItem item;
    for (size_t index = 0; index < lines.size();) {
        const std::wstring& line = lines[index];
        // Between items, blank lines and stray end lines are skipped. A ";" line there gives its
        // designation to the next item, unless that item's body has its own.
        if (line.empty() || line == kItemEndLine || line.starts_with(L';')) {
            if (line.starts_with(L';')) item.designation = line.substr(1);
            ++index;
            continue;
        }
        const auto body = lines.begin() + static_cast<ptrdiff_t>(index) + 1;
        const auto end = std::find(body, lines.end(), kItemEndLine);
        ParseHeader(line, item);
        ParseBody({body, end}, item);
        item.firstLine = index;
        // Without an end line the item runs to the end of the file. With five lines and the header
        // at 0, the sum is 6 and is cut to 5.
        item.endLine = index = std::min(static_cast<size_t>(end - lines.begin()) + 1, lines.size());
        items.push_back(std::move(item));
        // The moved-from item is reset so that nothing of it shows up in the next one.
        item = {};
    }
    return items;
}

const StoredItem* FindItem(const std::vector<StoredItem>& items, std::wstring_view name) {
    // The exact search goes first because two names may differ only in case. The pointer returned
    // leads into `items` and lasts only as long as that vector is unchanged.
    auto found = std::ranges::find(items, name, &StoredItem::name);
    if (found == items.end()) {
        found = std::ranges::find_if(items, [&](const StoredItem& item) { return EqualsNoCase(item.name, name); });
    }
    return found == items.end() ? nullptr : &*found;
}

}  // namespace tabulon
