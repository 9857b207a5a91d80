/*
 * Keeps column layouts in a map by name and reads and writes them as sections of text. Loading
 * puts the built-in layouts in first, then lays the file's sections over them, so a section can
 * start from a record that is already known. Two name lists beside the map hold the order, which
 * the sorted map cannot give. The functions at the end turn a layout or a form number into the
 * widths of a table.
 */
#include "Tabulon/Rows/Layouts/ColumnLayout.h"

#include <algorithm>

#include "Platform/Os/Files.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"

namespace tabulon {
namespace {

// Indexed by ColumnSlot, so the entries must keep the order of that enum.
constexpr std::array<std::wstring_view, kSlotCount> kNamedTokens{L"[ЗОНА]",        L"[ФОРМАТ]",       L"[ПОЗИЦИЯ]",
                                                                 L"[ОБОЗНАЧЕНИЕ]", L"[НАИМЕНОВАНИЕ]", L"[КОЛИЧЕСТВО]",
                                                                 L"[МАССА]",       L"[ПРИМЕЧАНИЕ]",   L"[ВСЕГО]"};

// Widths of the built-in layouts, slot by slot.
constexpr std::array<std::array<int, kSlotCount>, 3> kBuiltInWidths{{
    {0, 0, 15, 60, 65, 10, 15, 20, 0},
    {0, 0, 10, 0, 60, 10, 15, 0, 0},
    {10, 10, 10, 60, 65, 10, 20, 0, 0},
}};

}  // namespace

std::wstring_view SlotNamedToken(ColumnSlot slot) {
    return kNamedTokens[slot];
}

std::wstring SlotNumberedToken(ColumnSlot slot) {
    // Slots count from 0 and tokens from 1: kZoneSlot gives "[СТОЛБЕЦ1]", kTotalSlot "[СТОЛБЕЦ9]".
    return L"[СТОЛБЕЦ" + std::to_wstring(slot + 1) + L"]";
}

std::optional<ColumnSlot> FindSlot(std::wstring_view token) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto s = static_cast<ColumnSlot>(slot);
        if (EqualsNoCase(token, SlotNamedToken(s)) || EqualsNoCase(token, SlotNumberedToken(s))) return s;
    }
    return std::nullopt;
}

bool ColumnLayouts::IsBuiltInName(std::wstring_view name) {
    return std::any_of(kBuiltInLayoutNames.begin(), kBuiltInLayoutNames.end(),
                       [&](std::wstring_view builtIn) { return EqualsNoCase(name, builtIn); });
}

std::wstring ColumnLayouts::DefaultFilePath() {
    return os::JoinPath(TrimRight(CDrawEntity::GetModuleFolder(), L"\\"), L"Columns.ini");
}

void ColumnLayouts::AddBuiltInLayouts() {
    // Repeated loads come through here; without this check builtInNames_ would take the same names
    // twice and edited records would be reset.
    if (!map_.empty()) return;
    for (size_t index = 0; index < kBuiltInLayoutNames.size(); ++index) {
        const std::wstring name(kBuiltInLayoutNames[index]);
        builtInNames_.push_back(name);
        ColumnLayoutRecord record;
        record.widths = kBuiltInWidths[index];
        map_[name] = record;
    }
}

void ColumnLayouts::Load(std::wstring_view path) {
    AddBuiltInLayouts();
    if (const auto lines = os::ReadLines(path)) LoadText(*lines);
}

// A section is gathered in record and stored when the next "$" line or the end of the text is
// reached.
void ColumnLayouts::LoadText(const std::vector<std::wstring>& lines) {
    AddBuiltInLayouts();
    std::wstring name;
    ColumnLayoutRecord record;
    bool builtIn = false;
    const auto store = [&] {
        // Nothing is open before the first section, and a bare "$" opens one without a name;
        // neither is stored.
        if (name.empty()) return;
        // Must come before the assignment below, after which Has would be true for every name.
        if (!Has(name)) fileNames_.push_back(name);
        map_[name] = record;
        name.clear();
    };
    for (const std::wstring& raw : lines) {
        const std::wstring line = Trim(raw);
        if (line.starts_with(L'$')) {
            store();
            name = line.substr(1);
            builtIn = IsBuiltInName(name);
            // The token style carries over from the section before.
            record.widths = {};
            record.localNames = {};
            // Starting from the known record keeps the widths, local names and token style that
            // the section does not mention.
            if (const auto known = Find(name)) record = *known;
            continue;
        }
        const size_t equals = line.find(L'=');
        // Skips lines in front of the first section and lines without a value.
        if (name.empty() || equals == std::wstring::npos) continue;
        const std::wstring token = line.substr(0, equals);
        const auto slot = FindSlot(token);
        if (!slot) continue;
        // The zone line alone sets the style; the tokens of the other lines may be of either kind.
        if (*slot == kZoneSlot) record.namedTokens = EqualsNoCase(token, SlotNamedToken(kZoneSlot));
        const std::wstring value = line.substr(equals + 1);
        const size_t dollar = value.find(L'$');
        // For "[ФОРМАТ]=15$Фмт" the value is "15$Фмт" and dollar is 2, so the width is 15 and the
        // local name "Фмт". Without a "$" the whole value is the width.
        if (!builtIn) record.widths[*slot] = ToInt(value.substr(0, dollar));
        // Only the first "$" divides, so a local name may hold more of them. A line without one
        // leaves the known local name as it was.
        if (dollar != std::wstring::npos) record.localNames[*slot] = value.substr(dollar + 1);
    }
    // No "$" line follows the last section, so it is stored here.
    store();
}

// Writes all nine slots, absent columns with width 0 too, in the form that LoadText reads.
std::vector<std::wstring> ColumnLayouts::FormatLayout(std::wstring_view name, const ColumnLayoutRecord& record) {
    std::vector<std::wstring> lines{L"$" + std::wstring(name)};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto s = static_cast<ColumnSlot>(slot);
        std::wstring line = record.namedTokens ? std::wstring(SlotNamedToken(s)) : SlotNumberedToken(s);
        line += L"=" + std::to_wstring(record.widths[s]);
        if (!record.localNames[s].empty()) line += L"$" + record.localNames[s];
        lines.push_back(std::move(line));
    }
    return lines;
}

bool ColumnLayouts::Save(std::wstring_view path, const std::vector<std::wstring>& names) const {
    std::vector<std::wstring> lines;
    for (const std::wstring& name : names) {
        // Names without a layout are passed over.
        if (const auto record = Find(name)) {
            const auto section = FormatLayout(name, *record);
            lines.insert(lines.end(), section.begin(), section.end());
        }
    }
    // The backup has to be made before WriteLines replaces the content.
    if (os::FileExists(path)) CDrawEntity::BackupFile(path);
    return os::WriteLines(path, lines);
}

std::optional<ColumnLayoutRecord> ColumnLayouts::Find(std::wstring_view name) const {
    const auto found = map_.find(name);
    if (found == map_.end()) return std::nullopt;
    // Hands out a copy, so changes to it reach the map only through Store.
    return found->second;
}

// Touches the map only; the lists of names stay as they are.
bool ColumnLayouts::Remove(std::wstring_view name) {
    const auto found = map_.find(name);
    if (found == map_.end()) return false;
    map_.erase(found);
    return true;
}

bool IsKmdForm(int form) {
    return form == kKmdForm || form == kShippingForm;
}

ColumnWidths WidthsOfLayout(const ColumnLayoutRecord& layout, const ColumnWidths& current) {
    // Wx has no slot in a layout and keeps its current value; the width of the total is not
    // carried over.
    ColumnWidths widths = current;
    widths.Wp = layout.Width(kPosSlot);
    widths.Wo = layout.Width(kDesignationSlot);
    widths.Wn = layout.Width(kNameSlot);
    widths.Wk = layout.Width(kQuantitySlot);
    widths.Wm = layout.Width(kMassSlot);
    widths.Wr = layout.Width(kNoteSlot);
    widths.Wz = layout.Width(kZoneSlot);
    widths.Wf = layout.Width(kFormatSlot);
    return widths;
}

// The zone and format widths are not named here and so become 0 for these forms. Only the default
// case keeps the current Wx.
ColumnWidths WidthsOfForm(int form, const ColumnWidths& current) {
    switch (form) {
        case kKmdForm: return {.Wp = 10, .Wo = 18, .Wn = 35, .Wk = 7.5, .Wm = 15, .Wr = 30, .Wx = 20};
        case kShippingForm: return {.Wp = 20, .Wo = 20, .Wn = 70, .Wk = 15, .Wm = 15, .Wr = 25, .Wx = 20};
        case kCableLogForm: return {.Wp = 20, .Wo = 20, .Wn = 20, .Wk = 15, .Wm = 15, .Wr = 45, .Wx = 85};
        default: return {.Wp = 15, .Wo = 60, .Wn = 65, .Wk = 10, .Wm = 15, .Wr = 20, .Wx = current.Wx};
    }
}

}  // namespace tabulon
