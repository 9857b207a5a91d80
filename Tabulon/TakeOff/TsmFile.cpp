/*
 * Turns the bytes of a take-off file into a TsmDocument and back. ParseTsm runs a Reader once over
 * the bytes: header first, then the rows, nested or flat by version, then the linked files, and it
 * maps exceptions to a message for the user. SerializeTsm emits the same sequence of fields in the
 * newest layout, with WriteRow recursing into groups. Nothing in the stream names a field, so each
 * read must match its write in order and count.
 */
#include "Tabulon/TakeOff/TsmFile.h"

#include "Platform/Os/Archive.h"

namespace tabulon {
namespace {

constexpr int32_t kEndOfList = -1;
constexpr int32_t kEndOfGroup = -2;
// Item sub-groups nest a few levels in practice; a file that goes deeper is damaged.
constexpr int kMostNesting = 32;
constexpr int kMostConsumptionGroups = 1000;

// The text in what does not reach the user: ParseTsm catches the type and answers with one fixed
// message.
[[noreturn]] void Damaged(const char* what) {
    throw os::ArchiveError(what);
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : archive_(bytes) {}

    TsmDocument Read() {
        TsmDocument document;
        document.version = archive_.ReadInt32();
        if (document.version <= 0 || document.version > kTsmVersion) throw BadVersion{};
        if (document.version >= 2) archive_.ReadInt32();
        CRect& window = document.window;
        window.left = archive_.ReadInt32();
        window.top = archive_.ReadInt32();
        window.right = archive_.ReadInt32();
        window.bottom = archive_.ReadInt32();
        document.columns = archive_.ReadInt32();
        document.groups = archive_.ReadInt32();
        // The limit on groups is tested first, so the product below cannot overflow. One group
        // needs 5 * 1 + 9 = 14 columns, two need 19; a mismatch counts as damage before any row is
        // read.
        if (document.groups < 1 || document.groups > kMostConsumptionGroups ||
            document.columns != 5 * document.groups + 9) {
            Damaged("columns");
        }
        // ReadCells sizes rows by this, so it must be set before the first row.
        columns_ = document.columns;
        document.focusColumn = archive_.ReadInt32();
        for (int i = 0; i < columns_; ++i) document.widths.push_back(archive_.ReadInt32());
        document.topCount = archive_.ReadInt32();
        if (document.version >= 3) {
            ReadGroups(document);
        } else {
            ReadFlatRows(document);
        }
        document.dataRows = dataRows_;
        if (document.version >= 4) ReadFiles(document);
        return document;
    }

    struct BadVersion {};

private:
    void ReadCells(TsmRow& row) {
        row.cells.resize(columns_);
        for (TsmCell& cell : row.cells) {
            cell.text = archive_.ReadString();
            cell.data = archive_.ReadInt32();
        }
    }

    void ReadGroupHead(TsmRow& row) {
        row.isGroup = true;
        row.name = archive_.ReadString();
        row.collapsed = archive_.ReadInt32() != 0;
        ReadCells(row);
    }

    void ReadGroups(TsmDocument& document) {
        for (int32_t flag = archive_.ReadInt32(); flag != kEndOfList; flag = archive_.ReadInt32()) {
            if (flag != 1) Damaged("top-level row");
            TsmRow& group = document.konstrs.emplace_back();
            group.focused = archive_.ReadInt32() != 0;
            ReadGroupItem(group, 1);
        }
    }

    // depth is 1 for a construction group and grows by one per sub-group, so level 32 is read and
    // level 33 is refused before its head is. This bounds the recursion on input that keeps
    // opening groups.
    void ReadGroupItem(TsmRow& group, int depth) {
        if (depth > kMostNesting) Damaged("nesting");
        ReadGroupHead(group);
        for (int32_t flag = archive_.ReadInt32(); flag != kEndOfGroup; flag = archive_.ReadInt32()) {
            if (flag != 0 && flag != 1) Damaged("row flag");
            // child stays valid during the recursion below, which appends to child.children and
            // leaves this vector alone.
            TsmRow& child = group.children.emplace_back();
            child.focused = archive_.ReadInt32() != 0;
            if (flag == 1) {
                ReadGroupItem(child, depth + 1);
            } else {
                ++dataRows_;
                ReadCells(child);
            }
        }
    }

    // A data row before the first group has no home and is dropped, as it always was.
    void ReadFlatRows(TsmDocument& document) {
        for (int32_t flag = archive_.ReadInt32(); flag != kEndOfList; flag = archive_.ReadInt32()) {
            if (flag != 0 && flag != 1) Damaged("row flag");
            TsmRow row;
            row.focused = archive_.ReadInt32() != 0;
            if (flag == 1) {
                ReadGroupHead(row);
                document.konstrs.push_back(std::move(row));
                continue;
            }
            ++dataRows_;
            // The cells are read even for a row that gets dropped, since the next flag lies behind
            // them; such a row is in the count too.
            ReadCells(row);
            if (!document.konstrs.empty()) document.konstrs.back().children.push_back(std::move(row));
        }
    }

    // The list of linked files is the last thing in the file; what can be read of it is kept.
    void ReadFiles(TsmDocument& document) {
        // An early end here leaves the rows already read and the paths collected so far, so the
        // document still counts as read; a count of zero or less gives no paths.
        try {
            const int32_t count = archive_.ReadInt32();
            for (int32_t i = 0; i < count; ++i) document.files.push_back(archive_.ReadString());
        } catch (const os::ArchiveError&) {
        }
    }

    os::ArchiveReader archive_;
    int columns_ = 0;
    int dataRows_ = 0;
};

void WriteCells(os::ArchiveWriter& archive, const TsmRow& row, int columns) {
    for (int column = 0; column < columns; ++column) {
        // A row with fewer cells than columns is padded with empty cells, and cells past columns
        // are left out, since ReadCells takes exactly that many pairs.
        const TsmCell cell = column < static_cast<int>(row.cells.size()) ? row.cells[column] : TsmCell{};
        archive.WriteString(cell.text);
        archive.WriteInt32(cell.data);
    }
}

// Top-level rows must be groups: ReadGroups refuses flag 0 there.
void WriteRow(os::ArchiveWriter& archive, const TsmRow& row, int columns) {
    archive.WriteInt32(row.isGroup ? 1 : 0);
    archive.WriteInt32(row.focused ? 1 : 0);
    if (row.isGroup) {
        archive.WriteString(row.name);
        archive.WriteInt32(row.collapsed ? 1 : 0);
    }
    WriteCells(archive, row, columns);
    if (!row.isGroup) return;
    for (const TsmRow& child : row.children) WriteRow(archive, child, columns);
    archive.WriteInt32(kEndOfGroup);
}

}  // namespace

TsmReadResult ParseTsm(std::string_view bytes) {
    try {
        return {Reader(bytes).Read(), {}};
    } catch (const Reader::BadVersion&) {
        return {{}, L"Неизвестная версия файла tsm."};
    } catch (const os::ArchiveError&) {
        return {{}, L"Файл tsm повреждён или прочитан не до конца."};
    }
}

// document.version is ignored: a document read from version 2 is written as version 4. columns
// must equal 5 * groups + 9, or ParseTsm will refuse the result; dataRows is not stored and gets
// counted again on reading.
std::string SerializeTsm(const TsmDocument& document) {
    os::ArchiveWriter archive;
    archive.WriteInt32(kTsmVersion);
    archive.WriteInt32(0);
    for (int value : {document.window.left, document.window.top, document.window.right, document.window.bottom}) {
        archive.WriteInt32(value);
    }
    archive.WriteInt32(document.columns);
    archive.WriteInt32(document.groups);
    archive.WriteInt32(document.focusColumn);
    for (int column = 0; column < document.columns; ++column) {
        archive.WriteInt32(column < static_cast<int>(document.widths.size()) ? document.widths[column] : 0);
    }
    archive.WriteInt32(document.topCount);
    for (const TsmRow& group : document.konstrs) WriteRow(archive, group, document.columns);
    archive.WriteInt32(kEndOfList);
    archive.WriteInt32(static_cast<int32_t>(document.files.size()));
    for (const std::wstring& file : document.files) archive.WriteString(file);
    return archive.Bytes();
}

}  // namespace tabulon
