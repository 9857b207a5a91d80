/*
 * Keeps a worksheet in memory as rows of cells and writes it with libxlsxwriter. SaveAsNew finds a
 * free name, lets WorkbookWriter build the workbook in a WorkbookDraft, reads the bytes back and
 * passes them to WriteFile. Formulas stay in relative form until WriteCell converts them for the
 * row they finally stand in, so InsertRow need not touch them. Causes of failure travel through
 * errno and NoteFileError, which has to run before another call changes errno.
 */
#include "Platform/Os/Spreadsheet.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Mapping.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Text.h"

namespace os {
namespace {

constexpr uint8_t kPaperA4 = 9;
// Column widths are in digits of the usual font; letters are wider than that.
constexpr double kLetterWidth = 1.2;
constexpr double kColumnMargin = 2;

// Takes "R" or "C" and the offset in brackets that may follow it off the front of the text.
std::optional<int> TakeOffset(std::wstring_view& text, wchar_t axis) {
    if (!text.starts_with(axis)) return std::nullopt;
    text.remove_prefix(1);
    const size_t close = text.find(L']');
    // A bare "R" or "C" means the cell's own row or column, offset 0.
    if (!text.starts_with(L'[') || close == std::wstring_view::npos) return 0;
    const int offset = ToInt(text.substr(1));
    text.remove_prefix(close + 1);
    return offset;
}

std::wstring CellName(int row, int column) {
    std::wstring letters;
    // Base 26 without a zero digit, hence the column - 1: 26 is "Z" and 27 is "AA". For 28, 27 %
    // 26 gives "B", then 27 / 26 leaves 1, which gives "A" in front: "AB".
    for (; column > 0; column = (column - 1) / 26) letters.insert(letters.begin(), L'A' + (column - 1) % 26);
    return letters + std::to_wstring(row);
}

// Copies the formula and replaces each relative reference with a cell name. At row 5, column 3,
// "=SUM(R[-3]C:R[-1]C)" becomes "=SUM(C2:C4)".
std::wstring ToA1(std::wstring_view formula, int row, int column) {
    std::wstring result;
    while (!formula.empty()) {
        // Offsets are taken from a copy, and the formula moves on only when both parts matched; a
        // half match is copied letter by letter.
        std::wstring_view rest = formula;
        // A letter before or after rules a reference out, or the "RC" inside "SEARCH" would be
        // taken for one.
        const auto down = result.empty() || !IsLetter(result.back()) ? TakeOffset(rest, L'R') : std::nullopt;
        const auto right = down ? TakeOffset(rest, L'C') : std::nullopt;
        if (right && !IsLetter(CharAt(rest, 0))) {
            result += CellName(row + *down, column + *right);
            formula = rest;
        } else {
            result += formula.front();
            formula.remove_prefix(1);
        }
    }
    return result;
}

// The file into which the library writes the workbook, which it wants by name. That is an unnamed file in the temporary
// folder, reached through /proc, so that a process killed half-way leaves no half of a workbook anywhere; the workbook
// then reaches the user's folder as any file is written (see Files.h). Without unnamed files or /proc, a named draft.
class WorkbookDraft {
public:
    WorkbookDraft() {
        file_ = open(NativePath(kTempFolder).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        // The descriptor is of use only if its name under /proc can be opened for writing, so this
        // is tested before the library depends on it.
        if (file_ >= 0 && access(UnnamedPath().c_str(), W_OK) != 0) {
            close(file_);
            file_ = -1;
        }
        if (file_ < 0) named_ = UniqueTempPath(L"book", L".xlsx");
    }
    WorkbookDraft(const WorkbookDraft&) = delete;
    WorkbookDraft& operator=(const WorkbookDraft&) = delete;
    // The reason of a failure is that of the write, not of the clean-up.
    ~WorkbookDraft() {
        const int error = LastFileError();
        if (file_ >= 0) close(file_);
        if (!named_.empty()) DeleteFile(named_);
        errno = error;
        NoteFileError();
    }

    std::string NativeName() const { return file_ >= 0 ? UnnamedPath() : NativePath(named_, Access::kWrite); }

    std::optional<std::string> Read() const {
        if (file_ < 0) return ReadFile(named_);
        std::string bytes;
        char buffer[65536];
        // pread takes its own offset, so reading starts at the beginning wherever the file
        // position stands. An interrupted read is repeated from the same offset.
        for (off_t offset = 0;;) {
            const ssize_t count = pread(file_, buffer, sizeof buffer, offset);
            if (count == 0) return bytes;
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) {
                bytes.append(buffer, count);
                offset += count;
            }
        }
    }

private:
    std::string UnnamedPath() const { return "/proc/self/fd/" + std::to_string(file_); }

    // Either this descriptor is open or it is -1 and named_ holds the path.
    int file_ = -1;
    std::wstring named_;
};

}  // namespace

// Turns one Spreadsheet into a workbook file through the library. It counts rows and columns from
// 1, as the sheet does, and subtracts 1 only in the calls to the library.
class WorkbookWriter {
public:
    static bool Write(const Spreadsheet& sheet, const std::string& nativePath) {
        // The library assembles the workbook from temporary files, which must stay in the home.
        std::string temporaryFolder = NativePath(kTempFolder);
        lxw_workbook_options options{};
        options.tmpdir = temporaryFolder.data();
        WorkbookWriter writer(workbook_new_opt(nativePath.c_str(), &options));
        if (!writer.book_) return Failed();
        const bool filled = writer.Fill(sheet);
        // workbook_close stands first in the condition so that it runs even after a failed Fill:
        // it writes the file and also frees the book with its pages and formats.
        return workbook_close(writer.book_) == LXW_NO_ERROR && filled ? true : Failed();
    }

private:
    explicit WorkbookWriter(lxw_workbook* book) : book_(book) {}

    // The library's own error codes do not say why; the system's error of its last file call does.
    static bool Failed() {
        NoteFileError();
        return false;
    }

    bool Fill(const Spreadsheet& sheet) {
        page_ = workbook_add_worksheet(book_, "Лист1");
        if (!page_) return false;
        if (sheet.landscapeA4_) {
            worksheet_set_paper(page_, kPaperA4);
            worksheet_set_landscape(page_);
        }
        for (size_t index = 0; index < sheet.rows_.size(); ++index) {
            const Spreadsheet::Row& row = sheet.rows_[index];
            for (const auto& [column, cell] : row.cells) {
                lxw_format* format = FormatOf(cell.font.value_or(row.font));
                if (WriteCell(static_cast<int>(index) + 1, column, cell, format) != LXW_NO_ERROR) return false;
            }
        }
        // This must follow the cells, because WriteCell collects the longest texts. Ten characters
        // give 10 * 1.2 + 2 = 14; a column without cells gets the margin alone.
        for (const int column : sheet.fittedColumns_) {
            const double width = longestTexts_[column] * kLetterWidth + kColumnMargin;
            worksheet_set_column(page_, column - 1, column - 1, width, nullptr);
        }
        return true;
    }

    lxw_error WriteCell(int row, int column, const Spreadsheet::Cell& cell, lxw_format* format) {
        const auto* text = std::get_if<std::wstring>(&cell.content);
        const auto* formula = std::get_if<Spreadsheet::Formula>(&cell.content);
        const double number = text ? 0 : formula ? formula->result : std::get<double>(cell.content);
        // A number is measured as it would print with up to ten significant digits, and a formula
        // by its result.
        longestTexts_[column] = std::max(longestTexts_[column], Length(text ? *text : Format(L"%.10g", number)));

        if (text) return worksheet_write_string(page_, row - 1, column - 1, ToUtf8(*text).c_str(), format);
        if (!formula) return worksheet_write_number(page_, row - 1, column - 1, number, format);
        const std::string a1 = ToUtf8(ToA1(formula->text, row, column));
        return worksheet_write_formula_num(page_, row - 1, column - 1, a1.c_str(), format, number);
    }

    lxw_format* FormatOf(const CellFont& font) {
        // A reference into the map: assigning to it below stores the new format, so cells with
        // equal fonts share one.
        lxw_format*& format = formats_[font];
        if (format) return format;
        format = workbook_add_format(book_);
        if (font.bold) format_set_bold(format);
        if (font.italic) format_set_italic(format);
        if (font.size > 0) format_set_font_size(format, font.size);
        return format;
    }

    lxw_workbook* book_;
    lxw_worksheet* page_ = nullptr;
    std::map<CellFont, lxw_format*> formats_;
    std::map<int, int> longestTexts_;
};

// The setters replace only the content, so a font given earlier stays.
void Spreadsheet::SetText(int row, int column, std::wstring_view text) {
    RowAt(row).cells[column].content = std::wstring(text);
}

void Spreadsheet::SetNumber(int row, int column, double number) {
    RowAt(row).cells[column].content = number;
}

void Spreadsheet::SetFormula(int row, int column, std::wstring_view formula, double result) {
    RowAt(row).cells[column].content = Formula{std::wstring(formula), result};
}

std::wstring Spreadsheet::Text(int row, int column) const {
    const Cell* cell = Find(row, column);
    const auto* text = cell ? std::get_if<std::wstring>(&cell->content) : nullptr;
    return text ? *text : L"";
}

double Spreadsheet::Number(int row, int column) const {
    const Cell* cell = Find(row, column);
    if (!cell) return 0;
    if (const auto* formula = std::get_if<Formula>(&cell->content)) return formula->result;
    const auto* number = std::get_if<double>(&cell->content);
    return number ? *number : 0;
}

void Spreadsheet::SetFont(int row, int column, const CellFont& font) {
    // If the cell is new, its content is the variant's first alternative, an empty text.
    RowAt(row).cells[column].font = font;
}

void Spreadsheet::SetRowFont(int row, const CellFont& font) {
    RowAt(row).font = font;
}

void Spreadsheet::InsertRow(int row) {
    // With three rows, inserting at 2 moves rows 2 and 3 to 3 and 4. Past the last row there is
    // nothing to move, and the call does nothing.
    if (row >= 1 && row <= std::ssize(rows_)) rows_.emplace(rows_.begin() + (row - 1));
}

std::optional<std::wstring> Spreadsheet::SaveAsNew(std::wstring_view folder, std::wstring_view title) const {
    std::wstring path = JoinPath(folder, Format(L"%s.xlsx", title));
    for (int number = 2; GetFileInfo(path); ++number) path = JoinPath(folder, Format(L"%s (%d).xlsx", title, number));

    // The draft lives until the function returns, so its clean-up comes after WriteFile.
    const WorkbookDraft draft;
    if (!WorkbookWriter::Write(*this, draft.NativeName())) return std::nullopt;
    const auto bytes = draft.Read();
    if (!bytes) {
        NoteFileError();
        return std::nullopt;
    }
    if (!WriteFile(path, *bytes)) return std::nullopt;
    return path;
}

// Adds empty rows up to the one asked for. The reference holds only until rows_ grows again. A row
// below 1 makes at() throw.
Spreadsheet::Row& Spreadsheet::RowAt(int row) {
    if (row > std::ssize(rows_)) rows_.resize(row);
    return rows_.at(row - 1);
}

// Unlike RowAt, looks without creating anything, so reading an unknown cell leaves the sheet as it
// was.
const Spreadsheet::Cell* Spreadsheet::Find(int row, int column) const {
    if (row < 1 || row > std::ssize(rows_)) return nullptr;
    const auto found = rows_[row - 1].cells.find(column);
    return found == rows_[row - 1].cells.end() ? nullptr : &found->second;
}

}  // namespace os
