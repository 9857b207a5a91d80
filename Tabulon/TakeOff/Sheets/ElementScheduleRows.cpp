// The texts of the element schedule, nine or ten per data row: mark, sketch, position, composition, three forces,
// the group of constructions when it is set, the metal and the note. Rows of one item sub-group make one element: its
// mark and "см. чертеж" stand in the first row only.
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Assembly/KolExpression.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"

namespace tabulon {
namespace {

// Length, mass and count cells may hold expressions, so the notes work with the calculated text.
std::wstring Evaluated(std::wstring_view text) {
    return CalcKolExpression(Trim(text)).text;
}

}  // namespace

// Appends one row to the flat list of cells and enters symbol blocks in a map keyed by cell index.
// The rows must come in table order, since the mark of the last item and the cells already stored
// decide whether this row continues an element.
void TakeOffSheetSource::AddElementScheduleRow(POSITION row) {
    const CDialogOptVE& options = takeOff_.m_OptVE;
    std::wstring position = table_.Text(row, kPosColumn);
    const std::wstring steel = CDrawEntity::GetFirstWord(table_.Text(row, kSteelColumn));
    std::wstring number = table_.Text(row, kIddColumn);
    const std::wstring standard = TrimRight(CDialogTSM::NormalizeName(table_.Text(row, kGostColumn)), L"*");

    std::wstring picture;
    // The prefix, where one is mapped to the standard, is put into number itself; a symbol block
    // is looked up only when there is none.
    if (!takeOff_.AddMappedPrefix(number, standard)) picture = SymbolBlock(standard);

    const POSITION parent = table_.Parent(row);
    const bool inItem = table_.IsSubGroupRow(parent);
    std::wstring mark;
    if (inItem) {
        mark = table_.Text(parent, kAssortmentColumn);
    } else if (const std::wstring name = table_.Text(parent, kAssortmentColumn);
               !name.empty() && IsDigit(name.back())) {
        mark = name;
    } else {
        // Outside an item, a group name ending in a digit, such as "Б1", serves as the mark. For a
        // name such as "Балки" the position becomes the mark, and its own cell is emptied so that
        // it does not appear twice.
        mark = position;
        position.clear();
    }

    std::wstring note;
    if (options.m_nIPrim >= 1 && options.m_nIPrim <= 5) {
        const std::wstring lengthText = table_.Text(row, kLengthColumn);
        const std::wstring length = Evaluated(lengthText);
        const std::wstring pieceMass = Evaluated(table_.Text(row, kPieceMassColumn));
        const std::wstring count = Evaluated(table_.Text(row, kCountColumn));
        const double unitMass = table_.GetHiddenNumber(row, kUnitMassCells);
        // The mass in the cell wins; if it is empty or 0 the mass is worked out, so 20 per metre
        // and a length of 3.5 give 70.
        const std::wstring piece = !pieceMass.empty() && pieceMass != L"0"
                                       ? pieceMass
                                       : table_.FormatNumber(unitMass * SheetNumber(length), false);
        switch (options.m_nIPrim) {
            // A length with a multiplication sign is a size and is shown as typed, "200x300"; a
            // plain "6" becomes "L=6м".
            case 1: note = FindOneOf(lengthText, L"xх*") >= 0 ? lengthText : L"L=" + length + L"м"; break;
            case 2: note = piece + L"кг"; break;
            case 3: note = piece + L"кг (" + count + L"шт.)"; break;
            case 4: {
                const std::wstring total = table_.Text(row, table_.TotalColumn());
                // Without a total in the row, 20 kg per metre, 6 m and 10 pieces give 20 * 6 * 10
                // / 1000 = 1.2 t.
                note = (!total.empty() && total != L"0"
                            ? total
                            : table_.FormatNumber(unitMass * SheetNumber(length) * SheetNumber(count) / 1000, false)) +
                       L"т";
                break;
            }
            case 5: note = table_.Text(row, table_.NoteColumn()); break;
        }
    }

    std::vector<std::wstring>& cells = data.m_arrVeRows;
    const size_t rowLength = options.m_strGrp.empty() ? 9 : 10;
    if (!cells.empty() && !lastSubGroupMark.empty() && mark == lastSubGroupMark && cells.size() + 1 >= rowLength) {
        // This is the sketch cell of the previous row: with 18 cells stored and 9 per row the
        // index is 18 + 1 - 9 = 10, the second cell of the row starting at 9. From the third row
        // of an element on, that cell is already empty and stays so.
        std::wstring& sketch = cells[cells.size() + 1 - rowLength];
        if (!sketch.empty()) sketch = L"см. чертеж";
        cells.insert(cells.end(), {L"", L""});
    } else {
        if (inItem) lastSubGroupMark = mark;
        cells.insert(cells.end(), {mark, L"-"});
    }
    if (!inItem) {
        // The sketch is the last cell at this moment, so its index is size - 1; the block has to
        // be entered before the next cell is added.
        if (const std::wstring block = SymbolBlock(standard); !block.empty())
            data.m_mapVeBlocks[cells.size() - 1] = block;
    }
    cells.push_back(position);
    cells.push_back(number);
    if (!picture.empty()) data.m_mapVeBlocks[cells.size() - 1] = picture;
    // Mark, sketch, position, composition, three forces, steel and note make 9 cells, the group
    // makes 10. rowLength above must change together with these lines.
    cells.insert(cells.end(), {options.m_strUs, options.m_strUs, options.m_strUs});
    if (!options.m_strGrp.empty()) cells.push_back(options.m_strGrp);
    cells.push_back(steel);
    cells.push_back(note);
}

}  // namespace tabulon
