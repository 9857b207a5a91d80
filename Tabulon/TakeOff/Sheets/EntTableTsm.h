// The technical specification of metal as a drawn table: the rolled steel by profile kind, steel and size, one mass
// column per construction, the totals per steel, per kind and for the whole, the masses per steel grade, the mass of
// the constructions, the painted area and the notes. The cable-needs sheet and the steel consumption per element derive
// from it for its texts of "tsm.ini" and its cells.
//
// EntTableTsm.cpp holds the columns, the header and the body; EntTableTsmTexts.cpp the texts of "tsm.ini", the notes
// and the order of steel grades.
#pragma once

#include <map>

#include "Shared/Jigs/EntTable.h"
#include "Tabulon/TakeOff/Sheets/SheetSource.h"

namespace tabulon {

// The words of the drawn sheets, from the section of "tsm.ini" named by `section` while the table texts are local
// ("General"/"bLocTable"), else the built-in ones; "|" breaks the line in either case. An empty key is "COLUMN" and
// the layout number.
void LoadTableText(std::wstring& text, std::wstring_view key, int layout, std::wstring_view section);
// The caption of the next fixed column: counts it, and looks up "COLUMN<layout>-<counter>" through the settings, in
// which the administrator's file and the drawing come before "tsm.ini".
void LoadColumnCaption(std::wstring& text, int layout, int& counter, std::wstring_view section);

class qnEntTableTsm : public qnEntTable {
public:
    explicit qnEntTableTsm(SheetSource& source);

    // Called once, before the drag.
    virtual void SetupColumns();

    // The text of `key` in this table's section of "tsm.ini" when the table texts are local ("bLocTable"), else the
    // built-in one; "|" breaks the line. An empty key is "COLUMN" and the layout number. Read once per table.
    std::wstring GetTableText(std::wstring_view builtIn, std::wstring_view key);
    int AddNamedColumn(std::wstring columnCaption, double width, bool turned);

    bool IsStbLayout() const { return sourceDialog.tsm.layout == 1; }
    bool IsGostLayout() const { return sourceDialog.tsm.layout == 2; }
    int LayoutNumber() const { return sourceDialog.tsm.layout + 1; }

    // The steel list of the notes: one line per standard.
    static std::wstring BuildSteelNotes(const std::map<std::wstring, std::wstring>& steelStandards);

    std::wstring captionKey = L"CAPTION_TSM";
    double numberRowHeight = 6;
    SheetRows* dataRows = nullptr;
    const std::vector<std::wstring>* unitCaptions = nullptr;
    const std::vector<std::wstring>* unitCounts = nullptr;
    int unitCount = 0;
    double unitColumnWidth = 20;
    GcGePoint3d bodyStart;
    SheetSource& sourceDialog;
    std::map<std::wstring, int> steelOrder;  // grade -> group x 100 + place, from "СТАЛИ.txt"
    std::wstring notes;
    bool localTexts = false;  // "General"/"bLocTable"

protected:
    bool DrawTable(GcGiWorldDraw* draw) override;
    void DrawExtra(GcGiWorldDraw* draw) override;

    void DrawColumnHeader(GcGiWorldDraw* draw, const GcGePoint3d& topLeft);
    // A multi-line cell inside the margin "TSM_DMText", its text fitted to the cell (FitMTextLines); nothing for a
    // text that begins with "$".
    virtual GcDbObjectId DrawInsetMTextCell(GcGiWorldDraw* draw, GcGePoint3d a, GcGePoint3d b, double height,
                                            std::wstring_view cellText, bool turned = false);
    // Keeps the lines of a drawn multi-line text inside width x height, along and across its lines, and clear of
    // each other.
    void FitMTextLines(GcDbObjectId id, double width, double height);
    // Nothing for an empty text or one that reads as 0.
    void DrawNumberCell(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b, double height,
                        std::wstring_view cellText);
    GcDbObjectId DrawCentredCell(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b, double height,
                                 std::wstring_view cellText);
    // A point of a created entity as the drawing primitives take it.
    GcGePoint3d ToPrimitive(const GcGePoint3d& world) const;

    void LoadNotes();
    void LoadSteelOrder();

    double kindWidth = 0;
    double steelWidth = 0;
    double unitColumnsX = 0;
    int columnCounter = 0;
    std::vector<double> grandTotals;
    std::vector<double> kindTotals;
    std::vector<double> steelTotals;

private:
    struct Body;

    void FormatRowNumbers();
    void MergeProfileName(std::wstring_view name);
    std::wstring FormatKindText(std::wstring_view kind);
    std::wstring FormatSteelText(std::wstring_view grade, std::wstring_view steel) const;
    void DrawSizeCell(GcGiWorldDraw* draw, Body& body, const GcGePoint3d& a, const GcGePoint3d& b,
                      std::wstring sizeText, std::wstring_view kind);
    void AddEmptyRow(GcGiWorldDraw* draw, Body& body, int base, int& counter);
    void DrawTotalsRow(GcGiWorldDraw* draw, Body& body, int number, double labelFrom, double labelTo,
                       std::wstring_view label, std::vector<double>& sums);
    void DrawGroupLine(GcGiWorldDraw* draw, const GcGePoint3d& a, const GcGePoint3d& b);
    void DrawNumberColumnText(GcGiWorldDraw* draw, const GcGePoint3d& rowLeft, double height, int number);
    void DrawSummary(GcGiWorldDraw* draw, Body& body, int dataRows, int extraRows,
                     const std::map<std::wstring, std::vector<double>>& steelSums,
                     std::map<std::wstring, std::wstring>& steelStandards);
    double ColumnWidth(size_t index) const { return columns.at(index).width * scale; }

    std::wstring collectedNames_;
    bool rowsFormatted_ = false;
    bool notesExpanded_ = false;
    std::map<std::wstring, std::wstring, std::less<>> texts_;
};

}  // namespace tabulon
