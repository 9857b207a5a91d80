// One worksheet, filled in memory and written as a real .xlsx workbook. Rows and columns count from 1. What a cell
// holds is said by the setter, never guessed from the text: a text that begins with "=" stays a text.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace os {

struct CellFont {
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0 is the usual one

    auto operator<=>(const CellFont&) const = default;
};

class Spreadsheet {
public:
    void SetText(int row, int column, std::wstring_view text);
    void SetNumber(int row, int column, double number);
    // In relative R1C1 form, such as "=SUM(R[-3]C:R[-1]C)". `result` is shown by readers that do not calculate.
    void SetFormula(int row, int column, std::wstring_view formula, double result);
    // Empty, or 0, for a cell of another kind. The number of a formula is its result.
    std::wstring Text(int row, int column) const;
    double Number(int row, int column) const;

    void SetFont(int row, int column, const CellFont& font);
    // For every cell of the row that has no font of its own.
    void SetRowFont(int row, const CellFont& font);
    // Makes the column as wide as its contents will be when the sheet is written.
    void AutoFit(int column) { fittedColumns_.insert(column); }
    void SetLandscapeA4() { landscapeA4_ = true; }

    // Moves this row and those below it down. Formulas keep their relative form.
    void InsertRow(int row);

    // Writes "<title>.xlsx" into the folder, or "<title> (2).xlsx" and so on: never over an existing file.
    // Returns the path; nothing when it cannot be written.
    std::optional<std::wstring> SaveAsNew(std::wstring_view folder, std::wstring_view title) const;

private:
    friend class WorkbookWriter;

    struct Formula {
        std::wstring text;
        double result = 0;
    };
    struct Cell {
        std::variant<std::wstring, double, Formula> content;
        std::optional<CellFont> font;
    };
    struct Row {
        std::map<int, Cell> cells;
        CellFont font;
    };

    Row& RowAt(int row);
    const Cell* Find(int row, int column) const;

    std::vector<Row> rows_;
    std::set<int> fittedColumns_;
    bool landscapeA4_ = false;
};

}  // namespace os
