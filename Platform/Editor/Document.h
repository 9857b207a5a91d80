// An open drawing: its database, its file, and what the editor keeps for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Geometry/Point.h"

class GcDbDatabase;

namespace editor {
struct DocumentState;
}

// The part of the current space that is on the screen, in world coordinates.
struct ViewArea {
    GcGePoint3d center{210, 148.5, 0};
    double height = 297;
};

class GcApDocument {
public:
    GcApDocument(std::unique_ptr<GcDbDatabase> database, std::wstring fileName, bool named);
    ~GcApDocument();

    GcDbDatabase* database() const { return database_.get(); }

    // The full path; for a drawing that was never saved just a name, such as "Чертеж1.dwg".
    const std::wstring& fileName() const { return fileName_; }
    bool isNamed() const { return named_; }
    std::wstring docTitle() const;  // the file name without its folder
    // For what the user reads: the name of the file on the user's own system ("plan.dxf"); docTitle while unnamed.
    std::wstring shownTitle() const;

    bool isModified() const;

    // Writes the drawing and tells the editor reactors; a failure is reported on the command line.
    // `saveAs` makes the file the drawing's own, `saveCopy` leaves name and modified state alone. `saveAs` keeps the
    // file it replaces as the backup while ISAVEBAK is on, by giving the old file that name once the new one is on the
    // disk; over the file of a drawing that was read with losses it asks first, and keeps the backup in any case.
    bool saveAs(std::wstring_view path);
    bool saveCopy(std::wstring_view path);

    // Makes "Model" or a paper layout current and tells the editor reactors; false when there is no such layout.
    bool setCurrentLayout(std::wstring_view name);

    // Each layout has its own. Until one is set, it is that of an A3 sheet at the origin.
    bool hasView() const;
    ViewArea view() const;
    void setView(const ViewArea& view);

    editor::DocumentState& state() const { return *state_; }  // for the editor's own use

private:
    std::unique_ptr<GcDbDatabase> database_;
    std::wstring fileName_;
    bool named_;
    std::unique_ptr<editor::DocumentState> state_;
};

// The name under which a document knows the file; ".dwg" is added to a name that is not a drawing's.
std::wstring FullDrawingPath(std::wstring_view path);
// Where a save keeps the file it replaces: plan.bak beside plan.dwg.
std::wstring DrawingBackupPath(std::wstring_view path);
