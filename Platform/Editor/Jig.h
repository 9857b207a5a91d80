// A drag tool: shows an entity that follows the cursor until the user gives a point.
//
// Every input, whether a cursor move, a click, a typed point, a keyword, Enter or Esc, calls `sampler`, and unless
// that answers kNoChange, `update` and the entity's world draw. After any input but a move, `drag` then returns what
// the sampler answered, or on kNoChange the status of the input itself. All points here are in world coordinates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Geometry/Point.h"

class GcDbEntity;

class GcEdJig {
public:
    // A keyword gives its place in the keyword list, from 1.
    enum DragStatus : int { kNoChange = -6, kCancel = -4, kNull = -1, kNormal = 0, kKW1 = 1, kKW2, kKW3, kKW4 };

    enum UserInputControl {
        kNullResponseAccepted = 2,  // without it, Enter is refused and the drag goes on
        kAccept3dCoordinates = 128,
    };

    // What marks a point that has a base. The jig's own drawing usually shows where the point goes, and a band laid
    // over it would double its lines; a jig that shows a displacement rather than a shape asks for the band.
    enum CursorType {
        kCrosshair,   // a band from the base only while the entity draws nothing
        kRubberBand,  // a band from the base always
    };

    struct AcquiredPoint {
        DragStatus status;
        GcGePoint3d point;  // on a keyword, Enter or Esc: where the cursor was last
    };
    struct AcquiredAngle {
        DragStatus status;
        double angle;  // in the UCS, from its X axis
    };

    virtual ~GcEdJig() = default;

    DragStatus drag();

    // These stay in force from one drag to the next. For the keyword list see PromptOptions.
    void setDispPrompt(std::wstring_view prompt) { displayPrompt_ = prompt; }
    void setKeywordList(std::wstring_view keywords) { keywordList_ = keywords; }
    void setUserInputControls(int controls) { inputControls_ = controls; }
    void setSpecialCursorType(CursorType cursor) { cursorType_ = cursor; }

    // For the sampler:  auto [status, point] = acquirePoint();
    // With a base point the cursor obeys ORTHOMODE, a number is a distance towards it, and the cursor type says
    // whether a band is drawn.
    AcquiredPoint acquirePoint(const std::optional<GcGePoint3d>& base = {});
    // A number is an angle in degrees; a point gives the angle at which the base sees it. The base is in world
    // coordinates, as the points are.
    AcquiredAngle acquireAngle(const GcGePoint3d& base);

    virtual DragStatus sampler() = 0;
    virtual bool update() { return true; }

    // What is drawn at the cursor; null for nothing.
    virtual GcDbEntity* entity() = 0;

private:
    struct Sample;

    DragStatus runSampler(Sample& sample);

    std::wstring displayPrompt_;
    std::wstring keywordList_;
    int inputControls_ = 0;
    CursorType cursorType_ = kCrosshair;
    Sample* sample_ = nullptr;  // the input at hand, while the sampler runs
};
