// Reading and writing drawings. A drawing file is DXF: R12 to R2018 is read, as text or binary, and R2013 is written
// as text (R2010 and R2018 files keep their version). What the reader does not understand stays in the database and is
// written back. Paths are Windows texts, so "plan.dwg" means the file plan.dxf. Messages are sentences in Russian, for
// the user; they do not name the file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GcDbDatabase;
struct ShownViews;

struct LoadedDrawing {
    std::unique_ptr<GcDbDatabase> database;  // null when the file was refused
    std::wstring error;                      // why it was refused, with the line at fault
    std::vector<std::wstring> warnings;      // what had to be dropped or repaired in a damaged file, or will change
    bool binary = false;                     // the file is binary DXF, which a save replaces with text DXF
};

// The database comes unmodified, with an empty undo history and with `path` as its file name.
[[nodiscard]] LoadedDrawing ReadDrawing(const std::wstring& path);

// Returns the reason of a failure, which leaves an existing file whole; nothing on success. The database keeps its
// file name and its modified flag: they are the business of the document. `notes` gets what other programs may not
// read whole: values longer than the format's description allows on a line, which are written whole all the same.
// `shown`, what windows show, is written as the drawing's views: that of model space into the first "*Active"
// viewport record (an aspect ratio of 0 keeps the record's) and into the header's $VIEWCTR and $VIEWSIZE where the
// drawing has them, that of a sheet into the viewport that stands for the sheet. Without it the file keeps the views
// that the database holds, so that a drawing saved twice gives the same file.
[[nodiscard]] std::optional<std::wstring> WriteDrawing(const GcDbDatabase& database, const std::wstring& path,
                                                       std::vector<std::wstring>* notes = nullptr,
                                                       const ShownViews* shown = nullptr);

// The same over the bytes of a file.
[[nodiscard]] LoadedDrawing ParseDrawing(std::string_view bytes);
[[nodiscard]] std::string SerializeDrawing(const GcDbDatabase& database, std::vector<std::wstring>* notes = nullptr,
                                           const ShownViews* shown = nullptr);
// The same bytes handed to `write` in pieces as they are made, without a copy of the whole file; false when `write`
// failed. What a save hands to the file it replaces.
[[nodiscard]] bool StreamDrawing(const GcDbDatabase& database, const std::function<bool(std::string_view)>& write,
                                 std::vector<std::wstring>* notes = nullptr, const ShownViews* shown = nullptr);
