// A leader with a shelf, a text above it and a text below it. The user gives the marked point, which is `position`, and
// then the middle of the shelf; "R" turns the shelf to the other side. The shelf runs along the X axis of the UCS.
#pragma once

#include "Shared/Jigs/EntText.h"

class qnEntVyn : public qnEntText {
public:
    enum Stage { kFirstPointStage, kSecondPointStage, kPlaced };
    enum ArrowKind { kNoArrow, kHalfArrow };
    static constexpr DragStatus kFlipKeyword = kKW2;

    struct TextPositions {
        GcGePoint3d upper;
        GcGePoint3d lower;
        int horizontalMode = kTextLeft;
        int upperVerticalMode = kTextBase;
        int lowerVerticalMode = kTextTop;
    };

    bool DragLoop() override;
    // Whoever calls it himself toggles `flipped` on kFlipKeyword.
    DragStatus Drag() override;

    // Sets `secondPoint` and `secondPointUcs`.
    void SetSecondPoint(const GcGePoint3d& world);

    GcGePoint3d secondPoint;  // the middle of the whole shelf
    GcGePoint3d secondPointUcs;
    bool flipped = false;

    std::wstring upperText;
    std::wstring lowerText;
    // These four lengths are on paper.
    double upperTextOffset = 1;  // from the shelf to the baseline
    double lowerTextOffset = 1;  // from the shelf to the top
    double shelfExtension = 0;   // beside the texts, on the side of the leader
    double arrowLength = 5;
    double arrowAngle = kPi / 18;
    int arrowKind = kNoArrow;

    bool textAsMText = false;
    bool mtextBackground = false;
    bool useHostLeader = false;  // a leader entity instead of a polyline
    LeaderStyle leaderStyle;

protected:
    // The steps of a pass, in this order: CalcShelfLength, CalcLeaderPoints, DrawTexts, DrawLeaderLine. The last gives
    // `resultId`.
    void DrawContent(GcGiWorldDraw* draw) override;

    // After the settings dialog: takes its text settings.
    virtual void TakeFromSource();
    virtual DragStatus DragFirstPoint();

    virtual void CalcShelfLength();
    // Sets `direction` and `shelfStart`, then lists: AddArrowPoint, the marked point, both ends of the shelf,
    // AddExtraPoints.
    virtual void CalcLeaderPoints(GcGiWorldDraw* draw);
    virtual void AddArrowPoint(GcGiWorldDraw* draw);
    virtual void AddExtraPoints(GcGiWorldDraw*) {}
    virtual TextPositions GetTextPositions();
    virtual void DrawTexts(GcGiWorldDraw* draw);
    virtual void DrawTextsAsMText();
    virtual GcDbObjectId DrawLeaderLine(GcGiWorldDraw* draw);

    // CalcShelfLength for texts that are set differently from each other.
    void MeasureTexts(const TextProperties& upper, const TextProperties& lower);
    // +1 when the shelf runs to the right, else -1: by the two points and `flipped`.
    int CalcDirection() const;
    // The widths are those of the segment that begins at the point.
    void AddLeaderPoint(const GcGePoint3d& point, double startWidth = 0, double endWidth = 0);

    // Of the pass at hand, in the UCS.
    double upperTextWidth = 0;  // without the blanks around the text
    double lowerTextWidth = 0;
    double shelfLength = 0;  // of the longer text with its blanks; the extension is not counted
    int direction = 1;
    GcGePoint3d shelfStart;
    GcGePoint3dArray leaderPoints;
    std::vector<double> startWidths;
    std::vector<double> endWidths;
    std::optional<size_t> textAnchor;  // the point that the texts are placed from; by default one of the last two
};
