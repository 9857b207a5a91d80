// A ruled table that is dragged into place and committed as lines and texts: a caption, a header whose columns may be
// grouped, and rows, in one or more parts side by side. Its lengths are millimetres of paper. A table is committed
// once.
//
//     qnEntTable table;
//     table.AddColumn(L"Лист", 15).alignment = kTextCenter;
//     table.AddColumn(L"Наименование", 140).multiline = true;
//     table.cells = {L"1", L"Общие данные"};
//     table.DragLoop();
#pragma once

#include <map>

#include "Platform/Database/Entities/MText.h"
#include "Shared/Jigs/EntText.h"

struct TableColumn {
    std::wstring caption;  // "|" breaks the line
    double width = 0;
    int alignment = kTextLeft;   // of the cells: kTextLeft or kTextCenter
    bool multiline = false;      // the cells wrap, and take a row of the form for each line
    bool turnedCaption = false;  // for derived tables
};

// A cell by its two top corners, of which the lower counts, and its height, in drawing units.
struct TableCell {
    GcGePoint3d from;
    GcGePoint3d to;
    double height = 0;
};

// How DrawTextCell sets its text.
struct CellFormat {
    int horizontalMode = kTextCenter;
    int verticalMode = kTextVertMid;
    bool fit = true;                   // a line that is too long is narrowed
    std::optional<double> rotation{};  // degrees; by default from the first corner to the second
    std::wstring_view plainText{};     // is measured in place of a text that holds field codes
};

class qnEntTable : public qnEntText {
public:
    using TextMap = std::map<std::wstring, std::wstring, std::less<>>;

    // Reads the settings and "tabletext.ini".
    qnEntTable();

    // The reference is good until the next column is added.
    TableColumn& AddColumn(std::wstring columnCaption, double width);

    bool DragLoop() override;
    // Commits without asking. With an owner in `drawEntity` the table is square to that owner, whatever the UCS.
    void PlaceAt(const GcGePoint3d& world);

    std::wstring caption;
    std::vector<TableColumn> columns;
    // By the caption of a group's first column ("$" and its index when it has none): the caption of its last column,
    // or "$" and that column's index; and the caption of the group.
    TextMap groupEnds;
    TextMap groupCaptions;
    std::vector<std::wstring> cells;       // row by row
    std::vector<std::wstring> plainCells;  // optional: what the cell of the same index shows
    int rowCount = 10;
    std::vector<int> parts;  // their numbers of rows; the rows left over make one more part
    TextMap substitutions;   // for whole lines of the header and of single-line cells

    double rowHeight = 8;
    double headerHeight = 15;
    double groupHeight = 7.5;  // the upper band of the header
    double partGap = 0;
    double lineInsetLeft = 0;  // of the lines between the rows
    double lineInsetRight = 0;
    double captionHeight = 5;
    double cellTextHeight = 3;  // of multi-line cells
    double cellLineSpacing = 1;
    int mainLineColor = kKeepCurrent;
    int mainLineWeight = kKeepCurrent;
    int thinLineColor = kKeepCurrent;
    int thinLineWeight = kKeepCurrent;
    bool closeWithMainLine = false;
    bool anchorLeft = false;  // the point is the top left corner of the first part, not its top right one

    // Of the last pass, in drawing units. The commit also adds the extra lines of cells to `parts` and `rowCount`.
    double totalWidth = 0;
    GcGePoint3d firstRowCorner;

protected:
    enum SpacingMode {
        kRowPitch,   // the lines stand that many millimetres of paper apart
        kFitHeight,  // the lines close up when the text is higher than that many drawing units
    };

    // The constructor calls this class's own.
    virtual void LoadSettings();

    // DrawTable and, when that answers true, DrawExtra.
    void DrawContent(GcGiWorldDraw* draw) override;
    virtual bool DrawTable(GcGiWorldDraw* draw);
    virtual void DrawExtra(GcGiWorldDraw*) {}

    // Sets `totalWidth` and returns the top left corner of the first part.
    GcGePoint3d CalcTopLeft();

    // The header with the vertical lines through that many rows. Returns the top left corner of the first row.
    virtual GcGePoint3d DrawHeader(GcGiWorldDraw* draw, const GcGePoint3d& topLeft, int rows);
    // The caption of a column or, with null, of a group.
    virtual void DrawHeaderCell(GcGiWorldDraw* draw, const TableCell& cell, const std::wstring& cellText,
                                const TableColumn* column);
    // A line under row `row` of the table, or inside it, from the part's left edge.
    virtual void DrawRowLine(GcGiWorldDraw* draw, const GcGePoint3d& left, int row, bool closesPart);
    // On the commit pass, for each cell of the body that is not empty.
    virtual void OnCellCreated(GcDbObjectId /*id*/, size_t /*cellIndex*/) {}
    // One line of a cell, after `substitutions`.
    virtual GcDbObjectId DrawCellText(GcGiWorldDraw* draw, const std::wstring& line, const GcGePoint3d& point,
                                      const TextProperties& properties);

    // Single-line texts, one for each piece between "|" or line feeds. Returns the last.
    GcDbObjectId DrawTextCell(GcGiWorldDraw* draw, const TableCell& cell, std::wstring_view cellText,
                              const CellFormat& format = {});
    // Nothing for a text that begins with "$". A turned text runs upwards.
    GcDbObjectId DrawMTextCell(GcGiWorldDraw* draw, const TableCell& cell, std::wstring_view cellText,
                               AttachmentPoint attachment = kTopLeft, bool turned = false);
    // Returns the number of lines of that multi-line text.
    int AdjustMTextSpacing(GcDbObjectId id, double size, SpacingMode mode);

    // With `extension`, a second line goes that far down from `to`.
    void DrawMainLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to, double extension = 0);
    void DrawThinLine(GcGiWorldDraw* draw, const GcGePoint3d& from, const GcGePoint3d& to);

private:
    void LoadTextSubstitutions();
    void NormalizeParts();
    GcGeVector3d PartOffset(size_t part) const;
    void DrawPartBodies(GcGiWorldDraw* draw, const GcGePoint3d& topLeft);
    int DrawPartRows(GcGiWorldDraw* draw, const GcGePoint3d& left, int firstRow, int rows);
    int DrawRowCells(int row, const GcGePoint3d& topLeft);
    int DrawBodyCell(const TableCell& cell, const TableColumn& column, size_t index);
    void DrawCaptionsAndHeaders(GcGiWorldDraw* draw, const GcGePoint3d& topLeft);
};
