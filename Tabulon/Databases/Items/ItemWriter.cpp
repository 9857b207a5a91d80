/*
 * Changes an item file by rewriting it whole: ReadWithout loads the lines and cuts out the item of
 * the given name, AppendItem puts the new version at the end, and WriteQorLines stores the result.
 * The functions that add an item differ only in how they make the draft and the body lines, and
 * all of them end in StoreItem. Deleting uses the same ReadWithout and appends nothing. The single
 * write comes last, so whatever is refused before it leaves the file untouched.
 */
#include "Tabulon/Databases/Items/ItemWriter.h"

#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/Log.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/Markers.h"
#include "Tabulon/Positions/SpecItem.h"

namespace tabulon {
namespace {

using Lines = std::vector<std::wstring>;

constexpr std::wstring_view kCannotWrite = L"Не могу открыть файл для записи.";

// For an item file of its own, where it lies and why the system refused it.
std::wstring WriteFailure(std::wstring_view file) {
    if (file == kDrawingItemFile || IsDwgFile(file)) return std::wstring(kCannotWrite);
    const std::wstring path = ItemFilePath(file);
    return std::wstring(kCannotWrite) + L"\n" + os::ShownPath(path, os::Access::kWrite) + L"\n" +
           os::WriteErrorText(path);
}

// An item file with one item taken out.
struct Remainder {
    Lines lines;
    std::optional<StoredItem> removed;
};

// Nothing for a file that is there but cannot be read: writing it would lose its items.
std::optional<Remainder> ReadWithout(std::wstring_view file, std::wstring_view name) {
    std::optional<Lines> lines = ReadQorLines(file);
    // A current drawing without items and a text file that does not exist yet go on with no lines,
    // so a first item can be added to them.
    if (!lines && file != kDrawingItemFile && os::FileExists(ItemFilePath(file))) return std::nullopt;

    Remainder rest{std::move(lines).value_or(Lines()), std::nullopt};
    std::vector<StoredItem> items = ParseItems(rest.lines);
    // Only the last item can lack its end line. Without one, the item appended next would be
    // parsed as part of its body.
    if (!items.empty() && rest.lines[items.back().endLine - 1] != kItemEndLine) {
        rest.lines.emplace_back(kItemEndLine);
        // The added line now belongs to the item, so removing that item removes the line too.
        ++items.back().endLine;
    }
    // The match may ignore case, so adding "мн-1" replaces a stored "МН-1" when there is no exact
    // match. The item found lies in `items`, not in the lines, and so outlives the erasing.
    if (const StoredItem* item = FindItem(items, name)) {
        const auto begin = rest.lines.begin();
        rest.lines.erase(begin + static_cast<ptrdiff_t>(item->firstLine),
                         begin + static_cast<ptrdiff_t>(item->endLine));
        rest.removed = *item;
    }
    return rest;
}

bool IsSelfReference(const ItemComponent& component, std::wstring_view name) {
    return component.IsItem() && component.profile == name;
}

Lines ComponentLines(const ItemDraft& draft) {
    Lines lines;
    for (const ItemComponent& component : draft.components) {
        const std::wstring source = Trim(component.source);
        // If every component is skipped the body comes out empty, and StoreItem refuses it before
        // it reads the file.
        if (source.empty() || component.amount.empty() || IsSelfReference(component, draft.name)) continue;
        const std::wstring numbers = component.amount + (component.area.empty() ? L"" : L"$" + component.area);
        lines.push_back(L"/" + source);
        lines.push_back(component.standard);
        // The parser takes this ";" off again when the source is a drawing file.
        lines.push_back((IsQorFile(source) ? L";" : L"") + component.profile);
        lines.push_back(Replace(numbers, L",", L"."));  // an item file keeps its numbers with a point
    }
    return lines;
}

// Whichever form either is given in: relative to the drawing's folder, absolute, or as the user's own system has it.
bool NamesFile(std::wstring_view source, std::wstring_view file) {
    const auto absolute = [](std::wstring_view path) {
        return os::IsRelativePath(path) ? ItemFilePath(path) : std::wstring(path);
    };
    return !source.empty() && os::SamePath(absolute(source), absolute(file));
}

bool AskToReplace(std::wstring_view file, std::wstring_view name) {
    const std::wstring place =
        file == kDrawingItemFile ? L"базе чертежа." : Format(L"файле:\n%s", os::ShownPath(ItemFilePath(file)));
    const std::wstring question = Format(L"Изделие %s уже есть в %s\nЗаменить информацию о нем?", name, place);
    return MessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void AppendItem(Lines& lines, std::wstring_view file, const ItemDraft& draft, const Lines& body) {
    // A "$" is written only when the wanted kind differs from the one the name implies: an
    // embedded "КР-1" becomes "$КР-1", which ParseHeader turns back into the same name and kind.
    const bool inverted = draft.kind && *draft.kind != DefaultItemKind(draft.name);
    lines.push_back((inverted ? L"$" : L"") + draft.name);
    if (const std::wstring designation = TrimRight(draft.designation); !designation.empty()) {
        lines.push_back(L";" + designation);
    }
    // A text file does not name itself, so that it can be moved.
    for (const std::wstring& untrimmed : body) {
        const std::wstring line = Trim(untrimmed);
        // A source line naming the very file being written becomes "/./.qor", which ItemTree
        // resolves to the holding file.
        const bool namesOwnFile = file != kDrawingItemFile && line.starts_with(L'/') && NamesFile(line.substr(1), file);
        lines.push_back(namesOwnFile ? Format(L"/%s", kSameItemFile) : line);
    }
    lines.emplace_back(kItemEndLine);
}

bool StoreItem(std::wstring_view file, ItemDraft draft, const Lines& body, ItemWriteMode mode) {
    LogInfo("CDialogAddIzd::AddIzd");
    const bool interactive = mode == ItemWriteMode::kInteractive;
    const auto fail = [interactive](std::wstring_view message) {
        if (interactive) MessageBox(message);
        return false;
    };
    // Trimmed before the search, as stored names are trimmed when read and would not match
    // otherwise.
    draft.name = Trim(draft.name);
    if (draft.name.empty()) return fail(L"Не указано наименование изделия.");
    if (body.empty()) return fail(L"Не могу добавить изделие, проверьте данные.");

    std::optional<Remainder> rest = ReadWithout(file, draft.name);
    if (!rest) return fail(kCannotWrite);
    if (rest->removed && interactive && !AskToReplace(file, draft.name)) return false;
    // Without this, updating an item stored as "$КР-1" from a draft with no kind would drop the
    // "$" and change its kind. The removed item is the only source for these values, so they are
    // taken before the new one is appended.
    if (rest->removed && mode == ItemWriteMode::kUpdate) {
        if (!draft.kind) draft.kind = rest->removed->kind;
        if (draft.designation.empty()) draft.designation = rest->removed->designation;
    }
    AppendItem(rest->lines, file, draft, body);
    // `fail` runs only when the write returned false, and shows its message only in interactive
    // mode.
    return WriteQorLines(file, rest->lines) || fail(WriteFailure(file));
}

}  // namespace

bool AddIzd(std::wstring_view file, const ItemDraft& draft, ItemWriteMode mode) {
    return StoreItem(file, draft, ComponentLines(draft), mode);
}

bool AddIzdFromText(std::wstring_view file, std::wstring_view text) {
    // "\P" is the paragraph break of a multi-line text. "МН-1\P/С245" splits into the name "МН-1"
    // and a body that starts with "/С245".
    const Lines lines = SystemUtil::SplitText(Replace(text, L"\\P", L"\n"), L'\n');
    if (lines.empty()) return false;
    // The body is stored as written, without the filtering in ComponentLines, and the kind is left
    // to the name.
    return StoreItem(file, {.name = lines.front()}, {lines.begin() + 1, lines.end()}, ItemWriteMode::kSilent);
}

bool AddIzdFromBlock(std::wstring_view file, GcDbObjectId block, std::vector<ItemComponent> components) {
    const ItemDraft draft{.name = BlockUtil::GetAttributeText(block, L"НАИМЕНОВАНИЕ"),
                          .designation = BlockUtil::GetAttributeText(block, L"ОБОЗНАЧЕНИЕ"),
                          .components = std::move(components)};
    return StoreItem(file, draft, ComponentLines(draft), ItemWriteMode::kSilent);
}

std::vector<ItemComponent> ComponentsOfItemLines(const std::vector<std::wstring>& lines) {
    std::vector<ItemComponent> components;
    // A last group of fewer than five lines is ignored: 12 lines give two components.
    for (size_t i = 0; i + 5 <= lines.size(); i += 5)
        components.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4]});
    return components;
}

bool DeleteIzd(std::wstring_view file, std::wstring_view name) {
    const std::optional<Remainder> rest = ReadWithout(file, name);
    // When no item matched, nothing is written and the call still succeeds.
    const bool written = rest && (!rest->removed || WriteQorLines(file, rest->lines));
    if (written) {
        // The record by which the row editor keeps the item up to date goes with it, and no other.
        if (rest->removed) {
            // The key is built from the stored name, as the name asked for may differ from it in
            // case.
            CDrawEntity::EraseDictEntry(CSpecItem::StoredKey(rest->removed->name),
                                        CSpecItem::GetDictName(CSpecItem::kItems, false));
        }
        return true;
    }
    MessageBox(rest ? WriteFailure(file) : std::wstring(kCannotWrite));
    return false;
}

}  // namespace tabulon
