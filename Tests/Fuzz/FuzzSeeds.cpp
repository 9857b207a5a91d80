// FuzzSeeds FOLDER: writes the seeds that are easier made than typed into FOLDER/dxf and FOLDER/tsm, and makes the
// folders of the other readers. The drawings are those the product writes; the take-off files are of each version
// that the reader knows.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Os/Archive.h"
#include "Tabulon/TakeOff/TsmFile.h"
#include "Tests/Fuzz/FuzzHome.h"
#include "Tests/Platform/Database/Dxf/DrawingOfEverything.h"
#include "Tests/Support/AviFiles.h"

namespace fs = std::filesystem;
using namespace tabulon;

namespace {

// Makes the parent folder first, since a stream does not create one. Binary mode keeps the bytes
// as they were serialized, and an existing seed is replaced.
void Save(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string OneLine() {
    GcDbDatabase database;
    database.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(100, 50)));
    return SerializeDrawing(database);
}

// The first cell carries the row's name and the others a number with a decimal comma. Each cell
// also stores the index of its column.
TsmRow DataRow(const std::wstring& name, int columns) {
    TsmRow row;
    for (int column = 0; column < columns; ++column) row.cells.push_back({column == 0 ? name : L"12,5", column});
    return row;
}

// Two constructions, one of them with a sub-group, and a linked file.
TsmDocument TakeOff(int groups) {
    TsmDocument document;
    document.groups = groups;
    // The column count follows from the number of groups: one group gives 14 columns, three give
    // 24. The widths and the cells of each row are sized from it.
    document.columns = 5 * groups + 9;
    document.window = {10, 20, 800, 600};
    document.widths.assign(document.columns, 60);
    document.focusColumn = 2;
    for (const wchar_t* name : {L"Колонна К-1", L"Балка Б-2"}) {
        TsmRow& konstr = document.konstrs.emplace_back();
        konstr.isGroup = true;
        konstr.name = name;
        konstr.cells = DataRow(name, document.columns).cells;
        konstr.children.push_back(DataRow(L"Уголок 50x5", document.columns));
        // This reference is taken after the plain row was added, because another push to children
        // could move the elements and leave it dangling.
        TsmRow& sub = konstr.children.emplace_back(DataRow(L"Пластины", document.columns));
        sub.isGroup = true;
        sub.name = L"Пластины";
        sub.collapsed = true;
        sub.children.push_back(DataRow(L"-10x200", document.columns));
    }
    // Equals the number of constructions added by the loop above.
    document.topCount = 2;
    document.files = {L"C:\\Проект\\узлы.tsm"};
    return document;
}

// Version 2 lists its rows flat: a group, then the data rows that belong to it.
std::string FlatTakeOff() {
    // The same count as 5 * 1 + 9 in TakeOff, a document with one group.
    constexpr int kColumns = 14;
    os::ArchiveWriter archive;
    // The version comes first. The column count in this header has to agree with the widths that
    // follow and with the cells of each row.
    for (int value : {2, 0, 0, 0, 640, 480, kColumns, 1, -1}) archive.WriteInt32(value);
    for (int column = 0; column < kColumns; ++column) archive.WriteInt32(50);
    archive.WriteInt32(1);
    // Only a group carries a name and one more integer before its cells; a data row goes straight
    // on to them. The archive has no field names, so the order of the writes is the format.
    const auto row = [&](bool group, const std::wstring& name) {
        archive.WriteInt32(group ? 1 : 0);
        archive.WriteInt32(0);
        if (group) {
            archive.WriteString(name);
            archive.WriteInt32(0);
        }
        for (int column = 0; column < kColumns; ++column) {
            archive.WriteString(column == 0 ? name : L"1");
            archive.WriteInt32(0);
        }
    };
    row(true, L"Ферма");
    row(false, L"Труба 57x3");
    row(false, L"Лист 8");
    // Stands where the next row would begin with its flag of 0 or 1, and so ends the list.
    archive.WriteInt32(-1);
    return archive.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: FuzzSeeds FOLDER\n");
        return 2;
    }
    // Comes before the drawings and take-off files are made, so that whatever they do in the home
    // happens in the temporary one.
    UseFuzzHome();
    const fs::path folder = argv[1];
    for (const char* kind : {"dxf", "tsm", "ini", "lisp", "avi"}) fs::create_directories(folder / kind);
    Save(folder / "dxf/everything.dxf", SerializeDrawing(*MakeDrawingOfEverything()));
    Save(folder / "dxf/line.dxf", OneLine());
    // One and three groups give files of different width, 14 and 24 columns, from the same rows.
    Save(folder / "tsm/one-group.tsm", SerializeTsm(TakeOff(1)));
    Save(folder / "tsm/three-groups.tsm", SerializeTsm(TakeOff(3)));
    Save(folder / "tsm/flat.tsm", FlatTakeOff());
    Save(folder / "avi/uncompressed.avi",
         avi::File({.palette = {RGB(255, 0, 0), RGB(0, 0, 255)}, .frames = {avi::Bytes({1, 0, 0, 0, 0, 1, 0, 0})}}));
    // Compression 1 is the 8-bit run-length coding of Windows bitmaps. The last frame is empty, so
    // the reader also meets a frame without data.
    Save(folder / "avi/rle.avi", avi::File({.width = 4,
                                            .compression = 1,
                                            .palette = {RGB(255, 0, 0), RGB(0, 0, 255)},
                                            .frames = {avi::Bytes({4, 1, 0, 0, 0, 3, 1, 0, 1, 0, 0, 1}),
                                                       avi::Bytes({0, 2, 1, 1, 1, 0, 0, 1}), ""}}));
    return 0;
}
