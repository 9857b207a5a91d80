// The two jigs of cable routing. The section jig asks for the section's data in its dialog and then draws each
// straight piece as a line of its own, or a riser as a point; picked with ELSECT_QN, it stores the dialog's values on
// that piece. The cable jig draws one polyline per cable ticked in a list window, along the points the user gives or
// along the section pieces the user picks, or one point per cable in each picked riser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/Controls/DialogListSelect.h"
#include "Shared/Jigs/Ent.h"
#include "Tabulon/Cables/CableElements.h"

namespace tabulon {

class CDialogElSect;

// What both jigs share: the piece being drawn and the XData it gets.
class qnEntElPick : public qnEnt {
public:
    int kind = kStraightPiece;
    GcGePoint3d secondPosition;  // world coordinates, as `position`
    std::wstring application;
    int typeCode = 0;

protected:
    virtual std::wstring ComposeData() = 0;
    // The preview of the piece, or at the commit its entity with the data; null in the preview.
    GcDbObjectId DrawElement(GcGiWorldDraw* draw);
    void WriteXData(GcDbObjectId id);
    // The second point of a straight piece; Enter cancels.
    DragStatus DragSecondPoint(const std::wstring& prompt);
    void TakePiece(const PieceGeometry& piece);
};

class qnEntElSect : public qnEntElPick {
public:
    // With an id the dialog edits that piece; without, new pieces are drawn.
    explicit qnEntElSect(GcDbObjectId piece = {});
    ~qnEntElSect() override;

    // False when nothing was drawn: an edit was stored, or the dialog was left.
    bool DragLoop() override;
    DragStatus Drag() override;
    // The dialog was left to place a marker block.
    bool MarkerWanted() const;

    std::wstring firstPrompt = L"\nУкажите первую точку участка: ";
    std::wstring secondPrompt = L"\nУкажите вторую точку участка: ";
    std::wstring nextPrompt = L"\nУкажите следующую точку участка: ";
    std::wstring verticalPrompt = L"\nУкажите точку вертикального участка: ";

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    std::wstring ComposeData() override;

private:
    bool LoadIntoDialog();

    GcDbObjectId pieceId_;
    CDialogElSect* dialog_ = nullptr;  // owned by qnEnt as its settings dialog
    std::wstring currentPrompt_;
};

// What a list window hands the cable jig when "Чертить" is pressed.
struct CableDrawRequest {
    std::vector<ListSelectItem> items;  // text: the cable number; data: the index of its row in the cable log
    bool vertical = false;
    bool drawBefore = false;  // the new pieces go before picked pieces of the same cables
};

class qnEntElCable : public qnEntElPick {
public:
    explicit qnEntElCable(CableDrawRequest request);

    // True when anything was drawn.
    bool DragLoop() override;

    std::int64_t timeId = 0;
    std::wstring firstPrompt = L"\nУкажите первую точку кабеля <Enter - По выбранным участкам>: ";
    std::wstring secondPrompt = L"\nУкажите вторую точку кабеля: ";

protected:
    void DrawContent(GcGiWorldDraw* draw) override;
    std::wstring ComposeData() override;

private:
    bool DrawAlongSections(bool verticalOnly);
    void DrawCableElements(GcGiWorldDraw* draw);
    void DrawCableElement(GcGiWorldDraw* draw, size_t item);
    bool ExtendPolyline(size_t item);
    bool PickCablesBefore();
    std::int64_t GetTimeId(const std::wstring& number) const;

    CableDrawRequest request_;
    std::vector<GcDbObjectId> drawnPolylines_;
    CableList pickedCables_;
    std::wstring number_;  // of the cable being committed
    std::wstring rowHandle_;
};

}  // namespace tabulon
