#include "Mopc/Stamps/StampForm.h"

#include <span>

namespace mopc {
namespace {

using namespace ui;

// Numbered fields, such as "ФАМИЛИЯ1" to "ФАМИЛИЯ6".
struct Series {
    const wchar_t* tag;
    std::vector<int> controls;
    int width;
    bool translated = false;
    int firstNumber = 1;
};

std::vector<int> EveryThird(int first) {
    constexpr int kApprovalRows = 9;
    std::vector<int> controls;
    for (int row = 0; row < kApprovalRows; ++row) controls.push_back(first + 3 * row);
    return controls;
}

// The rows of the first two count upwards.
const Series kRevisions[] = {{L"ИЗМЕНЕНИЕ", {204, 203, 202, 201}, 10},
                             {L"УЧАСТОК", {208, 207, 206, 205}, 10},
                             {L"ЛИСТ", {200, 219, 218, 217}, 10},
                             {L"ДОК", {224, 223, 222, 221}, 10},
                             {L"ДАТА", {228, 227, 226, 225}, 10, false, 7}};
const Series kSignatures[] = {{L"ДОЛЖНОСТЬ", {238, 237, 236, 235, 234, 233}, 20, true},
                              {L"ФАМИЛИЯ", {244, 243, 242, 241, 240, 239}, 20, true},
                              {L"ДАТА", {250, 249, 248, 247, 246, 245}, 10}};
const Series kApprovals[] = {
    {L"ДОЛЖНОСТЬ_С", EveryThird(265), 20}, {L"ФАМИЛИЯ_С", EveryThird(266), 20}, {L"ДАТА_С", EveryThird(267), 10}};
const Series kNames[] = {{L"НАИМЕНОВАНИЕ", {254, 255, 256}, 120, true},
                         {L"СООРУЖЕНИЕ", {257, 258, 259}, 70, true},
                         {L"НАИМЕНОВАНИЕ_ЛИСТА", {260, 261, 262}, 70, true}};

enum SingleControl {
    kPhase = 251,
    kSheet = 252,
    kSheetCount = 253,
    kProjectCode = 263,
    kSection = 264,
    kInventory = 293,
    kFormat = 294,
    kInventoryDate = 296,
    kNoControl = 299,
};

constexpr int kCellWidth = 48;  // pixels for ten millimetres

// One row of a table whose columns are these series.
Element Cells(std::span<const Series> columns, size_t row) {
    std::vector<Element> cells;
    for (const Series& column : columns)
        cells.push_back(Edit(column.controls[row]).Width(kCellWidth * column.width / 10));
    return Row(cells);
}

Element PeopleColumn() {
    std::vector<Element> rows;
    for (size_t row = kRevisions[0].controls.size(); row-- > 0;) rows.push_back(Cells(kRevisions, row));
    const auto heading = [](const wchar_t* caption) { return Label(caption).Width(kCellWidth); };
    rows.push_back(Row{heading(L"Изм."), heading(L"Кол. уч."), heading(L"Лист"), heading(L"№ док."), heading(L"Дата")});
    for (size_t row = kSignatures[0].controls.size(); row-- > 0;) rows.push_back(Cells(kSignatures, row));
    return Column(rows);
}

Element Lines(const Series& name, int width) {
    std::vector<Element> lines;
    for (const int control : name.controls) lines.push_back(Edit(control).Width(width));
    return Column(lines);
}

Element NamesColumn() {
    constexpr int kWide = 504;
    constexpr int kNarrow = 310;
    const auto small = [](int id) { return Edit(id).Width(58); };
    return Column{
        Row{Edit(kProjectCode).Grow(), Edit(kSection).Width(150)},
        Lines(kNames[0], kWide),
        Line(),
        Row{Lines(kNames[1], kNarrow),
            Grid{Row{L"Стадия", L"Лист", L"Листов"}, Row{small(kPhase), small(kSheet), small(kSheetCount)}}},
        Line(),
        Row{Lines(kNames[2], kNarrow), Edit(kStampOrganisation).Lines(4).Style(ES_WANTRETURN).Width(180).Grow()},
    };
}

Element ApprovalGroup(const wchar_t* caption, size_t firstRow) {
    return Group{caption, Cells(kApprovals, firstRow), Cells(kApprovals, firstRow + 1),
                 Cells(kApprovals, firstRow + 2)};
}

}  // namespace

const DialogTemplate kStampTemplate{
    10006, L"Штамп",
    Column{
        Row{PeopleColumn().AlignTop(), Line(), NamesColumn().AlignTop()},
        Row{ApprovalGroup(L"Согласовано 1:", 0), ApprovalGroup(L"Согласовано 2:", 3),
            ApprovalGroup(L"Согласовано 3:", 6)},
        Row{L"Инвентарный номер", Edit(kInventory).Width(120), L"Дата", Edit(kInventoryDate), Stretch(), L"Формат",
            Edit(kFormat)},
        Line(),
        Row{L"Наклон", Edit(kStampOblique), L"Сжатие", Edit(kStampWidthFactor), L"Высота", Edit(kStampHeight), L"Стиль",
            DropList(kStampStyle).Sorted().Grow(), Button(kStampSetProperties, L"Задать свойства")},
        Row{Label(L"Для изменения свойств конкретного атрибута зажмите клавишу Ctrl и дважды кликните мышью в "
                  L"соответвующее атрибуту поле в этом окне")
                .Wrap(520),
            Stretch(), DefaultButton(IDOK, L"Применить"), Button(IDCANCEL, L"Закрыть")},
    }};

std::vector<StampField> BuildFieldMap(const std::wstring& languageSuffix) {
    std::vector<StampField> fields{{L"!ШИФР", kProjectCode, 100},
                                   {L"!РАЗДЕЛ", kSection, 50},
                                   {L"!СТАДИЯ", kPhase, 15},
                                   {L"!НОМЕР", kSheet, 15},
                                   {L"КОЛИЧЕСТВО_ЛИСТОВ", kSheetCount, 20},
                                   {L"ИНВНОМЕР", kInventory, 25},
                                   {L"ДАТА_А", kInventoryDate, 15},
                                   {L"!ФОРМАТ", kFormat, 15}};
    for (const std::span<const Series> table :
         {std::span<const Series>(kRevisions), {kSignatures}, {kApprovals}, {kNames}}) {
        for (const Series& series : table) {
            int number = series.firstNumber;
            for (const int control : series.controls)
                fields.push_back({series.tag + std::to_wstring(number++) + (series.translated ? languageSuffix : L""),
                                  control, 1.0 * series.width});
        }
    }
    // A name in one attribute has no edit, but it too is handed on to new sheets.
    for (const Series& name : kNames) fields.push_back({name.tag + languageSuffix, kNoControl, 1.0 * name.width});
    return fields;
}

}  // namespace mopc
