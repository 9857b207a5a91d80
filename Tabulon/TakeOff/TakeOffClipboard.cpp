/*
 * Turns take-off rows into clipboard text and such text back into lines. Both functions must keep
 * to one form: a group is a bare name, and any other row is pairs of cell text and item data from
 * column 1 on.
 */
#include "Tabulon/TakeOff/TakeOffClipboard.h"

#include <cstdint>

#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"

namespace tabulon {

std::wstring RowsToClipboardText(const TakeOffTable& table, const std::vector<POSITION>& rows) {
    std::wstring text;
    for (POSITION row : rows) {
        if (table.IsGroupRow(row)) {
            text += table.Text(row, kAssortmentColumn) + L"\n";
            continue;
        }
        std::wstring line;
        for (int column = 1; column < table.ColumnCount(); ++column) {
            // Written as unsigned: -1 becomes 4294967295, which the casts in ParseClipboardText
            // turn back into -1.
            const auto data = static_cast<uint32_t>(table.List().GetFItemData(row, column));
            line += table.Text(row, column) + L"\t" + std::to_wstring(data) + L"\t";
        }
        // The last tab becomes the carriage return, which closes the last piece for the parser.
        line.back() = L'\r';
        text += line + L"\n";
    }
    return text;
}

std::vector<ClipboardLine> ParseClipboardText(std::wstring_view text) {
    std::vector<ClipboardLine> lines;
    for (size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring_view::npos; start = end + 1) {
        const std::wstring_view line = text.substr(start, end - start);
        ClipboardLine& parsed = lines.emplace_back();
        // Group lines carry neither tab nor carriage return, and that alone tells them apart.
        if (line.find_first_of(L"\t\r") == std::wstring_view::npos) {
            parsed.isGroup = true;
            parsed.name = line;
            continue;
        }
        int piece = 0;
        for (size_t from = 0, to; (to = line.find_first_of(L"\t\r", from)) != std::wstring_view::npos;
             from = to + 1, ++piece) {
            const std::wstring_view value = line.substr(from, to - from);
            // Even pieces open a new cell, odd ones fill in its data.
            if (piece % 2 == 0) {
                parsed.cells.push_back({std::wstring(value)});
            } else {
                parsed.cells.back().data = static_cast<int32_t>(static_cast<uint32_t>(ToInt64(value)));
            }
        }
    }
    return lines;
}

}  // namespace tabulon
