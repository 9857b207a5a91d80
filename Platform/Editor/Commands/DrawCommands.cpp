// Lines, polylines, circles, construction lines and revision clouds.
#include <algorithm>

#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Xline.h"
#include "Platform/Editor/Commands/CommandTable.h"
#include "Platform/Editor/Commands/Drag.h"
#include "Platform/Editor/Internal/Pointing.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Geometry/Path.h"
#include "Platform/Os/Format.h"

namespace commands {
namespace {

// Each segment enters the drawing as a line of its own as soon as its end is given, so ending the
// command by Enter or Esc keeps them all. The array `points` holds one entry more than `lines`:
// the start, then the end of each line.
void Line() {
    const auto start = gcedGetPoint(L"\nПервая точка: ");
    if (!start) return;
    GcGePoint3dArray points{*start};
    GcDbObjectIdArray lines;
    for (;;) {
        const auto next = gcedGetPoint(L"\nСледующая точка или [Замкнуть/Отменить]: ", points.back(),
                                       {.keywords = L"Замкнуть Отменить _Close Undo"});
        if (next) {
            lines.push_back(AddFromUcs(std::make_unique<GcDbLine>(points.back(), *next)));
            points.push_back(*next);
        } else if (next.keyword != L"Undo") {
            // Enter, Esc and Close all end the command here. Close adds a line only when two are
            // drawn already, since after a single one the closing line would just run back over
            // it.
            const bool closes = next.keyword == L"Close" && lines.size() > 1;
            if (closes) AddFromUcs(std::make_unique<GcDbLine>(points.back(), points.front()));
            return;
        } else if (!lines.empty()) {
            // Undo with no lines left does nothing, so the start point stays and `points` is never
            // empty.
            if (const auto line = Open(lines.back(), kForWrite, kEvenIfLocked)) line->erase();
            lines.pop_back();
            points.pop_back();
            editor::RememberPoint(points.back());
        }
    }
}

// Enter takes the width shown in the brackets; nothing comes back when the question is cancelled.
std::optional<double> AskWidth(std::wstring_view question, double byDefault) {
    const auto answer = gcedGetDist(Format(L"%s <%g>: ", question, byDefault), {}, {.allowNegative = false});
    return ValueOrDefault(answer, byDefault);
}

// Of the segment that starts at the vertex. Its end width stays in force for those that follow.
bool AskWidths(PolylineVertex& vertex) {
    // The start width is offered as the end width: 2 and then Enter gives an even segment 2 wide.
    // The vertex is written only after both answers, so a cancelled question leaves it as it was.
    const auto start = AskWidth(L"\nНачальная ширина", vertex.startWidth);
    const auto end = start ? AskWidth(L"\nКонечная ширина", *start) : std::nullopt;
    if (!end) return false;
    vertex.startWidth = *start;
    vertex.endWidth = *end;
    // Extended reads this variable for a first vertex, so the next polyline starts with the width
    // that ended here.
    gcedSetVar(L"PLINEWID", *end);
    return true;
}

// Works on a copy, so the preview can try a vertex at the cursor without changing the polyline
// being drawn. The new vertex starts a straight segment, as wide as the previous segment ends.
PolylineData Extended(PolylineData shape, const GcGePoint3d& point) {
    const double width = shape.vertices.empty() ? gcedGetVarReal(L"PLINEWID") : shape.vertices.back().endWidth;
    shape.vertices.push_back({point.xy(), 0, width, width});
    return shape;
}

// Like Enter, Esc keeps what has been drawn.
void Polyline() {
    const auto start = gcedGetPoint(L"\nНачальная точка: ");
    if (!start) return;
    PolylineData shape = Extended({}, *start);
    // The vertices are flat; the start alone sets the height, and the z of later points is
    // dropped.
    shape.elevation = start->z;
    // Holds `shape` by reference, so every prompt shows the vertices and widths as they are by
    // then.
    const auto preview =
        PreviewEntity([&](const auto& to) { return std::make_unique<GcDbPolyline>(Extended(shape, to)); });
    for (;;) {
        const auto next = DragPoint(L"\nСледующая точка или [Замкнуть/Отменить/Ширина]: ",
                                    GcGePoint3d(shape.vertices.back().point, shape.elevation), preview,
                                    {.keywords = L"Замкнуть Отменить Ширина _Close Undo Width"});
        if (next) {
            shape = Extended(shape, *next);
        } else if (next.keyword == L"Undo") {
            // The first vertex can't be undone: the prompt and the preview both build on the last
            // one.
            if (shape.vertices.size() > 1) shape.vertices.pop_back();
            editor::RememberPoint(GcGePoint3d(shape.vertices.back().point, shape.elevation));
        } else if (next.keyword != L"Width" || !AskWidths(shape.vertices.back())) {
            // Reached by Close, Enter, Esc or a cancelled width question. Widths that were
            // answered lead round to the next point instead.
            if (next.keyword == L"Close") shape.flags |= PolylineData::kClosed;
            break;
        }
    }
    if (shape.vertices.size() > 1) AddFromUcs(std::make_unique<GcDbPolyline>(shape));
}

void Circle() {
    const auto center = gcedGetPoint(L"\nЦентр круга: ");
    if (!center) return;
    PromptOptions options{L"Диаметр _Diameter", false, false, false};
    auto radius = gcedGetDist(L"\nРадиус круга или [Диаметр]: ", *center, options);
    if (radius.status == RTKWORD) {
        // The second question offers no keyword, so its answer is a diameter or nothing; halving
        // it lets both ways share the last line.
        options.keywords.clear();
        radius = gcedGetDist(L"\nДиаметр круга: ", *center, options);
        radius.value /= 2;
    }
    if (radius) AddFromUcs(std::make_unique<GcDbCircle>(*center, *radius));
}

void ConstructionLines() {
    const auto base = gcedGetPoint(L"\nТочка на прямой: ");
    if (!base) return;
    // Gives null for the base itself, which sets no direction. The preview then shows nothing, and
    // the loop adds nothing but asks again.
    const auto lineThrough = [&](const GcGePoint3d& point) {
        return point == *base ? nullptr : std::make_unique<GcDbXline>(*base, point - *base);
    };
    while (const auto point = DragPoint(L"\nЧерез точку: ", *base, PreviewEntity(lineThrough))) {
        if (auto line = lineThrough(*point)) AddFromUcs(std::move(line));
    }
}

// Arcs that bulge outward along the outline of the corners; two corners stand for a rectangle.
std::unique_ptr<GcDbPolyline> MakeCloud(const GcGePoint3dArray& corners) {
    constexpr double kArcsAround = 32;
    constexpr double kBulge = 0.52;  // an arc of about 110 degrees

    GcGePoint2dArray points;
    for (const GcGePoint3d& corner : corners) points.push_back(corner.xy());
    // Corners (0,0) and (10,6) become (0,0), (10,0), (10,6), (0,6).
    if (points.size() == 2) points = {points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}};
    const GcGePath2d outline = GcGePath2d::polygon(points);
    // Corners in one line enclose nothing. Returning here also keeps the arc length below from
    // being zero.
    if (std::abs(outline.signedArea()) < kGeTolerance) return nullptr;

    const double arcLength = outline.length() / kArcsAround;
    // The sign of the area tells which way round the corners were given; giving it to the bulge
    // turns the arcs outward either way.
    const double bulge = std::copysign(kBulge, outline.signedArea());
    GcGePath2d cloud{{}, true};
    for (const GcGeSegment2d& side : outline.segments()) {
        // A 10 by 6 rectangle is 32 long, so an arc spans 1 and the sides get 10, 6, 10 and 6
        // arcs. At least one is kept, as a short side would otherwise round to none and lose its
        // corner.
        const double arcs = std::max(1.0, std::round(side.length() / arcLength));
        // Stops short of the end of the side, which is the first point of the next.
        for (int i = 0; i < arcs; ++i) cloud.vertices.push_back({side.pointAt(i / arcs), bulge});
    }
    return std::make_unique<GcDbPolyline>(cloud);
}

// MakeCloud serves both as the preview and for the result, so what is shown while dragging is what
// gets drawn.
void RevisionCloud() {
    const auto start = gcedGetPoint(L"\nПервый угол облака: ");
    if (!start) return;
    const auto corners =
        DragPath(*start, L"\nСледующий угол (два угла дают прямоугольник) или <замкнуть>: ", MakeCloud);
    if (!corners) return;
    auto cloud = MakeCloud(*corners);
    if (!cloud) return gcutPrint(L"\nОблако ничего не охватывает.");
    AddFromUcs(std::move(cloud));
}

}  // namespace

CommandTable DrawCommands() {
    return {
        {L"LINE", Line},
        {L"PLINE", Polyline},
        {L"CIRCLE", Circle},
        {L"XLINE", ConstructionLines},
        {L"REVCLOUD", RevisionCloud},
    };
}

}  // namespace commands
