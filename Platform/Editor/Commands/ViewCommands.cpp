// The view, the coordinate system, regeneration, and the way between the model and its sheets.
#include <algorithm>

#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Ucs.h"

namespace commands {
namespace {

// Nothing when the user gives up or the box has no area.
std::optional<GcGeExtents> AskBox(const Answer<GcGePoint3d>& corner) {
    // An empty answer may be passed in, so callers can hand over a prompt's result untested.
    if (!corner) return std::nullopt;
    const auto opposite = gcedGetCorner(L"\nПротивоположный угол: ", *corner);
    if (!opposite) return std::nullopt;
    // The corners are picked in the UCS, while the box returned is in world coordinates. Corners
    // such as (0,0) and (5,0) have no height and are refused.
    const GcGeExtents box = GcGeExtents(*corner, *opposite).transformedBy(gcedGetCurrentUCS());
    if (box.width() > kGeTolerance && box.height() > kGeTolerance) return box;
    gcutPrint(L"\nУглы не образуют рамку.");
    return std::nullopt;
}

void Magnify() {
    const auto factor = gcedGetReal(L"\nВо сколько раз увеличить: ", {.allowZero = false, .allowNegative = false});
    // The centre stays and the visible height shrinks: factor 2 turns a height of 10 into 5, so
    // things look twice as large. The prompt refuses zero and negative factors, which would make
    // the height meaningless.
    if (factor) curDoc()->setView({curDoc()->view().center, curDoc()->view().height / *factor});
}

void Zoom() {
    // A point picked at once is already the first corner of the window; the Window keyword asks
    // for that corner separately.
    auto corner = gcedGetPoint(L"\nУгол рамки или [Все/Границы/Рамка/Масштаб] <Границы>: ", {},
                               {.keywords = L"Все Границы Рамка Масштаб _All Extents Window Scale"});
    if (corner.keyword == L"Scale") return Magnify();
    if (corner.keyword == L"Window") {
        corner = gcedGetPoint(L"\nПервый угол: ");
    } else if (corner.status == RTKWORD || corner.status == RTNONE) {
        // All, Extents and Enter do the same. Esc is not caught here: it reaches AskBox as an
        // empty answer and ends there.
        return gcedZoomExtents();
    }
    if (const auto box = AskBox(corner)) gcedZoomWindow(box->minPoint(), box->maxPoint());
}

// The point picked first moves to where the second is picked, again and again until Enter or Esc.
void Pan() {
    for (;;) {
        const auto from = gcedGetPoint(L"\nТочка, от которой сдвинуть вид, или <Выход>: ");
        if (!from) return;
        const auto to = gcedGetPoint(L"\nКуда её сдвинуть: ", *from);
        if (!to) return;
        ViewArea view = curDoc()->view();
        // The view moves against the picked shift: from (10,0) to (4,0) the centre goes 6 to the
        // right, so the drawing slides 6 to the left. The difference is a vector, so the UCS turns
        // it but does not add its origin.
        view.center += gcedGetCurrentUCS() * (*from - *to);
        curDoc()->setView(view);
    }
}

// The new step is multiplied on the right, so origin and angle count in the current UCS. In an
// unturned UCS at (10,0), the origin (5,0) ends at world (15,0). The turn is about the new origin.
void MoveUcs(const GcGePoint3d& origin, double angle) {
    gcedSetCurrentUCS(gcedGetCurrentUCS() * GcGeMatrix3d::translation(origin.asVector()) *
                      GcGeMatrix3d::rotation(angle));
}

void Ucs() {
    const auto origin = gcedGetPoint(L"\nНачало ПСК или [Z/Мир] <Мир>: ", {}, {.keywords = L"Z Мир _Z World"});
    if (origin) {
        const auto onX = gcedGetPoint(L"\nТочка на оси X или <принять>: ", *origin);
        // Enter keeps the direction of the axes, while Esc drops the origin picked before as well.
        // A point up and to the right by equal amounts turns the X axis by 45 degrees.
        if (onX.status != RTCAN) MoveUcs(*origin, onX ? (*onX - *origin).angle() : 0);
    } else if (origin.keyword == L"Z") {
        if (const auto angle = AskAngle(L"\nУгол поворота вокруг оси Z", kHalfPi)) MoveUcs({}, *angle);
    } else if (origin.status != RTCAN) {
        // Reached by Enter and by the World keyword; Esc leaves the UCS as it is.
        gcedSetCurrentUCS({});
    }
}

void Regenerate() {
    // Fields are evaluated before drawing, so that the regenerated view shows their new text.
    gcdbEvaluateFields(Drawing());
    gcedRegen();
}

// The model is edited on its own tab, never through a viewport.
void ModelSpace() {
    curDoc()->setCurrentLayout(kModelLayoutName);
}

void PaperSpace() {
    // The sheet is found through its block record, which knows the layout; the tab is then chosen
    // by the layout's name.
    const auto* sheet = Peek<GcDbBlockTableRecord>(Drawing().paperSpaceId());
    const auto* layout = sheet ? Peek<GcDbLayout>(sheet->layoutId()) : nullptr;
    if (!layout) return gcutPrint(L"\nВ чертеже нет листов.");
    curDoc()->setCurrentLayout(std::wstring(layout->layoutName()));
}

// Entities without extents are passed over, so the result may be empty, and Viewport tests for
// that.
GcGeExtents ModelExtents() {
    GcGeExtents extents;
    for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(Drawing().modelSpaceId())->entityIds()) {
        if (const auto box = Peek<GcDbEntity>(id)->geomExtents()) extents.addExt(*box);
    }
    return extents;
}

// Zero on a sheet that has no viewport yet.
int HighestViewportNumber() {
    // Looks through the current space, so a sheet must be current; Viewport has turned the model
    // away by then.
    int highest = 0;
    for (const GcDbObjectId id : Peek<GcDbBlockTableRecord>(Drawing().currentSpaceId())->entityIds()) {
        if (const auto* viewport = Peek<GcDbViewport>(id)) highest = std::max(highest, viewport->data().number);
    }
    return highest;
}

void AddViewport(const GcGeExtents& frame, const GcGeExtents& shown, int number) {
    auto viewport = std::make_unique<GcDbViewport>(frame, shown);
    // The number also serves as stacking order, so a later viewport gets a higher place than the
    // earlier ones.
    viewport->edit().number = viewport->edit().stackingOrder = number;
    Drawing().appendToCurrentSpace(std::move(viewport));
}

void Viewport() {
    if (Drawing().currentSpaceId() == Drawing().modelSpaceId()) {
        return gcutPrint(L"\nВидовые экраны создаются на листе: перейдите на него командой PSPACE.");
    }
    const auto frame = AskBox(gcedGetPoint(L"\nУгол видового экрана: "));
    if (!frame) return;
    // Other programs take the first viewport of a sheet for the sheet itself.
    if (HighestViewportNumber() == 0) AddViewport(*frame, *frame, ViewportData::kSheetNumber);
    const GcGeExtents model = ModelExtents();
    // The highest number is read again, since the sheet's viewport may just have been added. An
    // empty model has no extents to fit, so the frame itself is taken as the area shown.
    AddViewport(*frame, model.isEmpty() ? *frame : model, HighestViewportNumber() + 1);
}

}  // namespace

CommandTable ViewCommands() {
    return {
        {L"ZOOM", Zoom, kCmdTransparent | kCmdNoUndoMarker | kCmdUsePickSet | kCmdRedraw},
        {L"PAN", Pan, kCmdTransparent | kCmdNoUndoMarker | kCmdUsePickSet | kCmdRedraw},
        {L"UCS", Ucs},
        {L"REGEN", Regenerate},
        {L"REGENALL", Regenerate},
        {L"MSPACE", ModelSpace},
        {L"PSPACE", PaperSpace},
        {L"VPORTS", Viewport},
        {L"-VPORTS", Viewport},
    };
}

}  // namespace commands
