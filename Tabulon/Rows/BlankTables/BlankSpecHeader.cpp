// The headers of the blank specification tables. Some captions are spelt with Latin look-alike letters ("Macca",
// "Maркa", the "N" of "N листа"); stored tables and the substitutions of "tabletext.ini" match them letter for letter.
#include "Tabulon/Rows/BlankTables/BlankSpecHeader.h"

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Shared/Jigs/EntTable.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/Quantities.h"

namespace tabulon {
namespace {

constexpr wchar_t kMassTitle[] = L"Масса, кг";

// One column of a form: its standard caption, width and the slot whose local name may replace the caption. A
// quantity group stands where `kolWidth` is set.
struct FormColumn {
    const wchar_t* caption;
    double width;
    int slot;  // a ColumnSlot, or kNoSlot
    double kolWidth = 0;
    int kolForm = -1;
};
constexpr int kNoSlot = -1;

struct FormHeader {
    std::vector<FormColumn> columns;
    SpecTableGeometry geometry;
    double headerHeight = 0;  // 0 keeps the table's
    double groupHeight = 0;
};

FormColumn Kol(double width, int form = -1) {
    return {nullptr, 0, kQuantitySlot, width, form};
}

const FormHeader& HeaderOfForm(int form) {
    static const FormHeader kGeneral{{{L"Поз.", 15, kPosSlot},
                                      {L"Обозначение", 60, kDesignationSlot},
                                      {L"Наименование", 65, kNameSlot},
                                      Kol(10),
                                      {L"Macca|ед.,кг.", 15, kMassSlot},
                                      {L"Примечание", 20, kNoteSlot}},
                                     {75, 0, 65}};
    static const FormHeader kItem{{{L"Maркa|изде-|лия", 15, kZoneSlot},
                                   {L"Поз.", 10, kPosSlot},
                                   {L"Наименование", 60, kNameSlot},
                                   Kol(10),
                                   {L"Macca|1 дет.|кг.", 15, kMassSlot},
                                   {L"Macca|изделия|кг.", 15, kNoteSlot}},
                                  {-7.5, 15, 15}};
    static const FormHeader kMetal{{{L"Фор-|мат", 10, kFormatSlot},
                                    {L"Зона", 10, kZoneSlot},
                                    {L"Поз.", 10, kPosSlot},
                                    {L"Обозначение", 60, kDesignationSlot},
                                    {L"Наименование", 65, kNameSlot},
                                    Kol(10),
                                    {L"Macca|ед.,кг.", 20, kMassSlot}},
                                   {90, 0, 65}};
    static const FormHeader kKmd{{{L"Maркa|элемента", 15, kZoneSlot},
                                  {L"N|детали", 10, kPosSlot},
                                  {L"Сечение", 35, kNameSlot},
                                  {L"Длина,|мм", 20, kNoSlot},
                                  Kol(7.5, kKmdForm),
                                  {L"одной|детали", 15, kMassSlot},
                                  {L"всех", 15, kNoteSlot},
                                  {L"эле-|мента", 12, kTotalSlot},
                                  {L"Марка|стали", 18, kFormatSlot},
                                  {L"Примечание", 30, kDesignationSlot}},
                                 {-7.5, 15, 35},
                                 25,
                                 10};
    // Titles stand in the name column, which begins 20 right of the rows' edge.
    static const FormHeader kShipping{{{L"Марка|элемента", 20, kPosSlot},
                                       {L"Наименование элемента", 70, kNameSlot},
                                       Kol(15, kShippingForm),
                                       {L"элемента", 15, kMassSlot},
                                       {L"всех", 20, kNoSlot},
                                       {L"N листа", 20, kDesignationSlot},
                                       {L"Примечание", 25, kNoteSlot}},
                                      {20, 0, 70},
                                      25,
                                      10};
    // The cable rows begin right of "Монтажная единица", 30 from the table's edge.
    static const FormHeader kCableLog{{{L"Монтажная|единица", 30, kZoneSlot},
                                       {L"Маркировка|кабеля по|проекту", 20, kPosSlot},
                                       {L"Тип", 20, kDesignationSlot},
                                       {L"Число|сечений", 20, kNameSlot},
                                       {L"Начало", 85, kTotalSlot},
                                       {L"Конец", 85, kTotalSlot},
                                       {L"в|канале", 15, kQuantitySlot},
                                       {L"в земле", 15, kQuantitySlot},
                                       {L"в трубе", 15, kQuantitySlot},
                                       {L"по|констр", 15, kQuantitySlot},
                                       {L"по|проекту", 15, kQuantitySlot},
                                       {L"проло-|жено", 15, kQuantitySlot},
                                       {L"Примечание", 45, kNoteSlot}},
                                      {40, 30, 20},
                                      24,
                                      12};
    switch (form) {
        case 1: return kItem;
        case 2: return kMetal;
        case kKmdForm: return kKmd;
        case kShippingForm: return kShipping;
        case kCableLogForm: return kCableLog;
        default: return kGeneral;
    }
}

std::wstring LocalName(const BlankHeaderInputs& inputs, int slot) {
    if (slot == kNoSlot || !inputs.layout) return {};
    return inputs.layout->localNames[static_cast<size_t>(slot)];
}

// The caption a column is known by in the maps of merged cells.
std::wstring AppendColumn(qnEntTable& table, std::wstring caption, double width) {
    table.AddColumn(caption, width);
    return caption;
}

// The file layouts: the slots that have a width, in the order of the table.
SpecTableGeometry AppendLayoutHeader(qnEntTable& table, BlankHeaderInputs inputs) {
    SpecTableGeometry geometry;
    if (!inputs.layout) return geometry;
    const ColumnLayoutRecord& layout = *inputs.layout;
    auto caption = [&](ColumnSlot slot, const wchar_t* standard) {
        const std::wstring& local = layout.localNames[slot];
        return local.empty() ? std::wstring(standard) : local;
    };
    const struct {
        ColumnSlot slot;
        const wchar_t* caption;
    } kLeading[] = {
        {kFormatSlot, L"Фор-|мат"}, {kZoneSlot, L"Зона"}, {kPosSlot, L"Поз."}, {kDesignationSlot, L"Обозначение"}};
    for (const auto& column : kLeading) {
        const int width = layout.Width(column.slot);
        if (width == 0) continue;
        AppendColumn(table, caption(column.slot, column.caption), width);
        geometry.x += width;
    }
    if (const int width = layout.Width(kNameSlot)) {
        AppendColumn(table, caption(kNameSlot, L"Наименование"), width);
        geometry.z = width;
    }
    if (const int width = layout.Width(kQuantitySlot)) {
        inputs.localNames = true;  // a file layout's own captions count here too
        AddKolColumns(table, inputs, width, -1);
    }
    if (const int width = layout.Width(kMassSlot)) AppendColumn(table, caption(kMassSlot, L"Macca|ед.,кг."), width);
    if (const int width = layout.Width(kNoteSlot)) AppendColumn(table, caption(kNoteSlot, L"Примечание"), width);
    return geometry;
}

}  // namespace

SpecTableGeometry AppendBlankSpecHeader(qnEntTable& table, const BlankHeaderInputs& inputs) {
    const int form = inputs.form;
    if (form != 0 && form != 1 && form != 2 && form != kKmdForm && form != kShippingForm && form != kCableLogForm)
        return AppendLayoutHeader(table, inputs);

    const FormHeader& header = HeaderOfForm(form);
    std::vector<std::wstring> used;  // the caption each column of the form is known by
    for (const FormColumn& column : header.columns) {
        if (column.kolWidth > 0) {
            AddKolColumns(table, inputs, column.kolWidth, column.kolForm);
            used.emplace_back();
            continue;
        }
        std::wstring caption = column.caption;
        if (inputs.localNames) {
            if (std::wstring local = LocalName(inputs, column.slot); !local.empty()) caption = std::move(local);
        }
        used.push_back(AppendColumn(table, std::move(caption), column.width));
    }
    if (form == kKmdForm) {
        table.groupEnds[used[5]] = used[7];
        table.groupCaptions[used[5]] = kMassTitle;
    } else if (form == kShippingForm) {
        table.groupEnds[used[3]] = used[4];
        table.groupCaptions[used[3]] = kMassTitle;
    } else if (form == kCableLogForm) {
        // Keyed by the standard captions: a local name in their place leaves its group without a column.
        const struct {
            const wchar_t *from, *to, *title;
        } kGroups[] = {{L"Тип", L"Число|сечений", L"Заводская марка"},
                       {L"Начало", L"Конец", L"Направление кабеля"},
                       {L"в|канале", L"по|констр", L"Способ прокладки кабеля"},
                       {L"по|проекту", L"проло-|жено", L"Длина, м"}};
        for (const auto& group : kGroups) {
            table.groupEnds[group.from] = group.to;
            table.groupCaptions[group.from] = group.title;
        }
    }
    if (header.headerHeight > 0) {
        table.headerHeight = header.headerHeight;
        table.groupHeight = header.groupHeight;
    }
    return header.geometry;
}

void AddKolColumns(qnEntTable& table, const BlankHeaderInputs& inputs, double width, int form) {
    std::wstring caption = form == kKmdForm        ? L"Кол-во,|шт.{т|н}"
                           : form == kShippingForm ? L"Кол-во,|элементов"
                                                   : L"Кол.";
    if (inputs.localNames) {
        if (std::wstring local = LocalName(inputs, kQuantitySlot); !local.empty()) caption = std::move(local);
    }
    std::wstring title = caption;
    if (Contains(caption, L"\\")) {
        title = After(caption, L"\\");
        caption = Before(caption, L"\\");
    }
    if (Contains(caption, L"{")) {
        title = Before(caption, L"{");
        std::wstring rest = After(caption, L"{");
        while (!rest.empty() && rest.back() == L'}') rest.pop_back();
        if (!Contains(rest, L"|")) return;
        const std::wstring first = AppendColumn(table, SplitAtBar(rest, false), width);
        const std::wstring second = AppendColumn(table, SplitAtBar(rest, true), width);
        table.groupEnds[first] = second;
        table.groupCaptions[first] = title;
        return;
    }
    if (inputs.extraKolCount <= 0) {
        AppendColumn(table, caption, width);
        return;
    }
    while (!caption.empty() && caption.back() == L'.') caption.pop_back();
    std::wstring firstKey;
    std::wstring lastKey;
    auto append = [&](std::wstring columnCaption) {
        const size_t index = table.columns.size();
        std::wstring key = columnCaption.empty() ? L"$" + std::to_wstring(index) : columnCaption;
        table.AddColumn(std::move(columnCaption), width);
        if (firstKey.empty()) firstKey = key;
        lastKey = std::move(key);
    };
    for (int i = 1; i <= inputs.extraKolCount + 1; ++i)
        append(inputs.indexedName ? inputs.indexedName(caption, i) : caption + std::to_wstring(i));
    if (inputs.totalColumn) {
        std::wstring total = L"Всего";
        if (inputs.localNames) {
            if (std::wstring local = LocalName(inputs, kTotalSlot); !local.empty()) total = std::move(local);
        }
        append(std::move(total));
    }
    table.groupEnds[firstKey] = lastKey;
    table.groupCaptions[firstKey] = title;
}

bool IsKolTag(std::wstring_view tag) {
    return EqualsNoCase(Left(tag, 10), L"КОЛИЧЕСТВО");
}

void ResetKolColumnAndTotal(GcDbObjectId rowId, int n) {
    const std::wstring columnTag = n <= 1 ? std::wstring(L"КОЛИЧЕСТВО") : L"КОЛИЧЕСТВО" + std::to_wstring(n - 1);
    const auto row = Peek<GcDbBlockReference>(rowId);
    if (!row) return;
    const std::wstring empty = GetEmptyKolText();
    double sum = 0;
    for (const GcDbObjectId id : row->attributeIds()) {
        auto attribute = Open<GcDbAttribute>(id, kForWrite);
        if (!attribute) continue;
        const std::wstring tag = attribute->tag();
        if (EqualsNoCase(tag, columnTag)) {
            BlockUtil::SetAttributeText(*attribute, empty);
        } else if (IsKolTag(tag)) {
            sum += EvaluateQuantity(BlockUtil::GetTextValue(*attribute));
        } else if (tag == L"ВСЕГО") {
            // A total that shows a field keeps it.
            BlockUtil::SetAttributeText(*attribute, sum != 0 ? SystemUtil::DoubleToText(sum) : empty, true);
        }
    }
}

}  // namespace tabulon
