// Column layouts of specification tables: for each of nine column slots a width and a local name that replaces the
// column's caption in blank tables. Three layouts are built in; the user's lie in "Columns.ini" beside the module.
//
// The file holds sections: a line "$" and the layout's name, then lines "token=width" or "token=width$local name".
// A token is the slot's name ("[ЗОНА]") or number ("[СТОЛБЕЦ1]"); the zone line decides which kind a layout writes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// In the order of the file and of the numbered tokens (zone first), not in the order in which columns are drawn.
enum ColumnSlot {
    kZoneSlot,
    kFormatSlot,
    kPosSlot,
    kDesignationSlot,
    kNameSlot,
    kQuantitySlot,
    kMassSlot,
    kNoteSlot,
    kTotalSlot,
    kSlotCount
};

std::wstring_view SlotNamedToken(ColumnSlot slot);  // "[ЗОНА]"
std::wstring SlotNumberedToken(ColumnSlot slot);    // "[СТОЛБЕЦ1]"
// Either token, without case; nothing for another text.
std::optional<ColumnSlot> FindSlot(std::wstring_view token);

struct ColumnLayoutRecord {
    std::array<int, kSlotCount> widths{};  // 0: the column is absent; the total's width no table uses
    std::array<std::wstring, kSlotCount> localNames;
    bool namedTokens = true;

    int Width(ColumnSlot slot) const { return widths[slot]; }
    bool operator==(const ColumnLayoutRecord&) const = default;
};

// The widths of the table that the editor writes, in drawing units at scale 1. Wx is used by the fixed forms only.
struct ColumnWidths {
    double Wz = 0, Wf = 0, Wp = 15, Wo = 60, Wn = 65, Wk = 10, Wm = 15, Wr = 20, Wx = 0;
};

inline constexpr std::array<std::wstring_view, 3> kBuiltInLayoutNames{L"Спецификация общестроительная",
                                                                      L"Спецификация изделия", L"Спецификация металла"};

// The layouts by name (exact case), with the order of the built-in ones and of those the file added.
class ColumnLayouts {
public:
    static bool IsBuiltInName(std::wstring_view name);  // without case
    // "Columns.ini" beside the module.
    static std::wstring DefaultFilePath();

    // The built-in layouts, when there are none yet.
    void AddBuiltInLayouts();
    // The built-in ones and the file's; a section of a name already known changes only the slots it mentions, and
    // a built-in layout takes only local names. A missing file leaves the built-in ones.
    void Load(std::wstring_view path);
    void LoadText(const std::vector<std::wstring>& lines);
    // The layouts of `names` in that order; the file that they replace stays as "<path>.bak". False when the file
    // cannot be written, which leaves it whole.
    bool Save(std::wstring_view path, const std::vector<std::wstring>& names) const;
    static std::vector<std::wstring> FormatLayout(std::wstring_view name, const ColumnLayoutRecord& record);

    std::optional<ColumnLayoutRecord> Find(std::wstring_view name) const;
    void Store(const std::wstring& name, const ColumnLayoutRecord& record) { map_[name] = record; }
    bool Remove(std::wstring_view name);
    bool Has(std::wstring_view name) const { return map_.find(name) != map_.end(); }

    const std::vector<std::wstring>& BuiltInNames() const { return builtInNames_; }
    // The names that the file brought, in file order.
    const std::vector<std::wstring>& FileNames() const { return fileNames_; }
    std::vector<std::wstring>& FileNames() { return fileNames_; }

private:
    std::map<std::wstring, ColumnLayoutRecord, std::less<>> map_;
    std::vector<std::wstring> builtInNames_;
    std::vector<std::wstring> fileNames_;
};

// The fixed forms, by their form numbers; every other form is a layout at its index in the form combo
// (IsFixedForm tells them apart).
enum FixedForm { kKmdForm = 20, kShippingForm = 21, kCableLogForm = 30 };
inline constexpr std::wstring_view kKmdFormName = L"Спецификация КМД";
inline constexpr std::wstring_view kShippingFormName = L"Ведомость отправочных элементов";
inline constexpr std::wstring_view kCableLogFormName = L"Кабельный журнал";

bool IsKmdForm(int form);  // "Спецификация КМД" or "Ведомость отправочных элементов"

// The widths that the editor takes for a form: those of the layout when there is one, else those of the form.
ColumnWidths WidthsOfLayout(const ColumnLayoutRecord& layout, const ColumnWidths& current);
ColumnWidths WidthsOfForm(int form, const ColumnWidths& current);

}  // namespace tabulon
