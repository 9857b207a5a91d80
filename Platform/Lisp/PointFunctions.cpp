// Points, distances and angles.
#include <algorithm>

#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Lisp/HostFunctions.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"

namespace lisp {
namespace {

// Expects a list of at least two coordinates, so the callers run ToPoint or IsPoint on the value
// first.
bool HasZ(const Value& point) {
    return !point.cdr().cdr().isNil();
}

// With as many coordinates as the model has.
Value PointLike(const Value& model, const GcGePoint3d& point) {
    return HasZ(model) ? FromPoint(point) : List({point.x, point.y});
}

Value Polar(Interpreter&, Arguments args) {
    return PointLike(args[0], ToPoint(args[0]).polar(args[1].real(), args[2].real()));
}

// Measured in plan unless both points have a Z: from (0 0) to (3 4 12) it is 5, but from (0 0 0)
// it is 13.
Value Distance(Interpreter&, Arguments args) {
    const GcGeVector3d span = ToPoint(args[1]) - ToPoint(args[0]);
    return HasZ(args[0]) && HasZ(args[1]) ? span.length() : span.xy().length();
}

// Of two segments in plan, or of their whole lines when the fifth argument is nil.
Value Inters(Interpreter&, Arguments args) {
    const GcGePoint3d start = ToPoint(args[0]);
    const GcGeVector3d first = ToPoint(args[1]) - start;
    const GcGeVector2d second = (ToPoint(args[3]) - ToPoint(args[2])).xy();
    const GcGeVector2d between = (ToPoint(args[2]) - start).xy();
    const double cross = first.xy().crossProduct(second);
    // The cross product is near zero for parallel directions. Scaling the tolerance by both
    // lengths makes the test depend on the angle and not on the size of the segments. A segment of
    // zero length is caught as well, as 0 <= 0, which keeps the divisions below from dividing by
    // zero.
    if (std::abs(cross) <= kGeTolerance * first.length() * second.length()) return {};

    // Each share is the position of the crossing along its segment, 0 at the start and 1 at the
    // end. For (0 0)-(4 0) and (1 -1)-(1 3), cross is 16 and both shares are 4 / 16 = 0.25, which
    // puts the crossing at (1 0).
    const double alongFirst = between.crossProduct(second) / cross;
    const double alongSecond = between.crossProduct(first.xy()) / cross;
    const auto within = [](double share) { return share >= -kGeTolerance && share <= 1 + kGeTolerance; };
    const bool wholeLines = args.size() > 4 && args[4].isNil();
    if (!wholeLines && !(within(alongFirst) && within(alongSecond))) return {};
    // The second segment counts in plan only, so a Z in the result is the one the first line has
    // there.
    return PointLike(args[0], start + first * alongFirst);
}

Value Trans(Interpreter&, Arguments args) {
    // Any code other than kWcs is taken as the user system.
    const auto system = [](const Value& code) { return code.integer() == kWcs ? kWcs : kUcs; };
    const GcGePoint3d point = ToPoint(args[0]);
    // A fourth argument that is not nil makes the value a direction, which is transformed as a
    // vector and then turned back into a coordinate list.
    if (Optional(args, 3).isNil()) return FromPoint(gcedTrans(point, system(args[1]), system(args[2])));
    return FromPoint(GcGePoint3d() + gcedTrans(point.asVector(), system(args[1]), system(args[2])));
}

// Always decimal, and without trailing zeros, as on a metric drawing.
Value Rtos(Interpreter&, Arguments args) {
    constexpr int kMaxDecimals = 16;
    const int decimals = std::clamp(args.size() > 2 ? args[2].integer() : gcedGetVarInt(L"LUPREC"), 0, kMaxDecimals);
    const std::wstring text = Format(L"%.*f", decimals, args[0].real());
    // Zeros go before the point, so "2.500" becomes "2.5" and "3.000" becomes "3". Without
    // decimals nothing is trimmed, or "100" would shrink to "1".
    return decimals == 0 ? text : TrimRight(TrimRight(text, L"0"), L".");
}

}  // namespace

// Walks the cells while they hold numbers, then requires a proper end: a dotted pair such as (1 .
// 2) stops on 2, which is not nil, and fails.
bool IsPoint(const Value& value) {
    int count = 0;
    const Value* rest = &value;
    for (; rest->cell() && rest->car().isNumber(); rest = &rest->cdr()) ++count;
    return rest->isNil() && (count == 2 || count == 3);
}

GcGePoint3d ToPoint(const Value& value) {
    if (!IsPoint(value)) ThrowBadType(L"точка", value);
    const std::vector<Value> coordinates = value.items();
    return {coordinates[0].real(), coordinates[1].real(), HasZ(value) ? coordinates[2].real() : 0};
}

Value FromPoint(const GcGePoint3d& point) {
    return List({point.x, point.y, point.z});
}

FunctionTable PointFunctions() {
    return {
        {L"polar", 3, 3, Polar},
        {L"distance", 2, 2, Distance},
        {L"angle", 2, 2, [](Interpreter&, Arguments a) { return Value((ToPoint(a[1]) - ToPoint(a[0])).angle()); }},
        {L"inters", 4, 5, Inters},
        {L"trans", 3, 4, Trans},
        {L"rtos", 1, 3, Rtos},
    };
}

}  // namespace lisp
