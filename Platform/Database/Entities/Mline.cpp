/*
 * Builds, transforms and draws parallel lines that follow one chain of vertices. layOut turns
 * points and side offsets into vertices with a direction, a miter and parameters for each line;
 * offsets() reads the offsets back so that a moved grip can lay the chain out again. StrokesOf
 * turns the vertices and the style's colours and caps into plain strokes, which drawing and
 * explode share. The style is found by id, so ensureStyle ties the multiline to one in its own
 * database after appending or cloning.
 */
#include "Platform/Database/Entities/Mline.h"

#include <algorithm>

#include "Platform/Database/Database.h"
#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Graphics/WorldDraw.h"
#include "Platform/Geometry/PlaneChange.h"

namespace {

constexpr double kStandardOffset = 0.5;

struct Stroke {
    GcGePoint3d from;
    GcGePoint3d to;
    int colorIndex = kColorByLayer;
};

GcGePoint3d ElementPoint(const MlineVertex& vertex, std::size_t element) {
    // An element that the vertex lacks falls on the vertex itself.
    const bool known = element < vertex.elements.size() && !vertex.elements[element].params.empty();
    return vertex.position + vertex.miter * (known ? vertex.elements[element].params.front() : 0);
}

// The stretches of one line between two vertices that its breaks leave.
void AddSegment(const MlineVertex& start, const MlineVertex& end, std::size_t element, int colorIndex,
                std::vector<Stroke>& strokes) {
    const GcGePoint3d from = ElementPoint(start, element);
    const GcGePoint3d to = ElementPoint(end, element);
    const GcGeVector3d direction = (to - from).normal();
    const std::vector<double>& params = start.elements[element].params;
    if (params.size() < 2) strokes.push_back({from, to, colorIndex});
    // Distances run from `from`, in pairs of start and stop, and a start without a stop runs to
    // the end. Params of {0.5, 0, 3, 5} give the stretches from 0 to 3 and from 5 to the end.
    for (std::size_t i = 1; i < params.size(); i += 2)
        strokes.push_back(
            {from + direction * params[i], i + 1 < params.size() ? from + direction * params[i + 1] : to, colorIndex});
}

std::vector<Stroke> StrokesOf(const MlineData& mline) {
    static const MlineStyleData kNoStyle;
    const auto* record = Peek<GcDbMlineStyle>(mline.styleId);
    // Without a style the lines still show, by layer and without caps, since kNoStyle has no
    // elements and no flags.
    const MlineStyleData& style = record ? record->data() : kNoStyle;
    const auto& vertices = mline.vertices;
    const bool closed = (mline.flags & MlineData::kClosed) != 0;
    std::vector<Stroke> strokes;
    if (vertices.size() < 2) return strokes;

    // Three vertices give two segments when open and three when closed, the last one running back
    // to the first.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < vertices.size(); ++i)
        for (std::size_t k = 0; k < vertices[i].elements.size(); ++k)
            AddSegment(vertices[i], vertices[(i + 1) % vertices.size()], k,
                       k < style.elements.size() ? style.elements[k].colorIndex : kColorByLayer, strokes);

    // For a vertex without elements, size() - 1 wraps to the largest index, which ElementPoint
    // takes as unknown, so the cap shrinks to the vertex itself.
    const auto addCap = [&](const MlineVertex& vertex, int styleFlag, int suppressingFlag) {
        if (!closed && (style.flags & styleFlag) != 0 && (mline.flags & suppressingFlag) == 0)
            strokes.push_back({ElementPoint(vertex, 0), ElementPoint(vertex, vertex.elements.size() - 1)});
    };
    addCap(vertices.front(), MlineStyleData::kStartCap, MlineData::kNoStartCap);
    addCap(vertices.back(), MlineStyleData::kEndCap, MlineData::kNoEndCap);
    return strokes;
}

// A style's "by layer" and "by block" both leave the line in the colour of the multiline.
GcCmColor ColorOf(const Stroke& stroke, const GcDbEntity& mline) {
    const GcCmColor own(stroke.colorIndex);
    return own.isByLayer() || own.isByBlock() ? mline.color() : own;
}

Opened<GcDbDictionary> StyleDictionary(GcDbDatabase& database) {
    // Opened for writing because the style dictionary is added to it when missing.
    const auto root = Open<GcDbDictionary>(database.namedObjectsDictionaryId(), kForWrite);
    return root->openOrCreate<GcDbDictionary>(kMlineStyleDictionaryName);
}

}  // namespace

std::wstring_view GcDbMlineStyle::dxfName() const {
    return L"MLINESTYLE";
}

GcDbObjectId StandardMlineStyle(GcDbDatabase& database) {
    const auto styles = StyleDictionary(database);
    if (!styles) return {};
    if (const GcDbObjectId id = styles->getAt(kStandardMlineStyleName)) return id;
    const MlineStyleData style{.name = std::wstring(kStandardMlineStyleName),
                               .elements = {{kStandardOffset}, {-kStandardOffset}}};
    return styles->setAt(kStandardMlineStyleName, std::make_unique<GcDbMlineStyle>(style)).id();
}

GcDbMline::GcDbMline(const GcGePoint3dArray& points, double scale, bool closed, MlineData::Justification justification)
    : GcDbClass({.scale = scale,
                 .justification = justification,
                 .flags = MlineData::kHasVertices | (closed ? MlineData::kClosed : 0)}) {
    // kTop gives a shift of -0.5, so at scale 20 the lines lie at 0 and -20; kZero gives 10 and
    // -10, kBottom 20 and 0.
    const double shift = (justification - MlineData::kZero) * kStandardOffset;
    layOut(points, {(shift + kStandardOffset) * scale, (shift - kStandardOffset) * scale});
}

std::wstring_view GcDbMline::dxfName() const {
    return L"MLINE";
}

GcGePoint3dArray GcDbMline::vertexPoints() const {
    GcGePoint3dArray points;
    for (const MlineVertex& vertex : data().vertices) points.push_back(vertex.position);
    return points;
}

std::vector<double> GcDbMline::offsets() const {
    std::vector<double> result;
    if (data().vertices.empty()) return result;
    const MlineVertex& first = data().vertices.front();
    const GcGeVector3d left = data().normal.crossProduct(first.direction).normal();
    // Projecting on the perpendicular takes out the stretch of the miter, which gives back the
    // offsets that layOut was given.
    for (std::size_t k = 0; k < first.elements.size(); ++k)
        result.push_back((ElementPoint(first, k) - first.position).dotProduct(left));
    return result;
}

void GcDbMline::layOut(const GcGePoint3dArray& points, const std::vector<double>& lineOffsets) {
    constexpr double kSharpestCorner = 1e-3;  // the cosine at which a miter would run away
    const std::size_t count = points.size();
    const auto directionFrom = [&](std::size_t i) {
        // The last point of an open chain starts no segment, so it takes the direction of the one
        // that ends there.
        if (i + 1 == count && i > 0 && !isClosed()) --i;
        const GcGeVector3d direction = (points[(i + 1) % count] - points[i]).normal();
        // Coincident points have no direction, so one perpendicular to the normal stands in.
        return direction.isZeroLength() ? data().normal.perpVector() : direction;
    };
    std::vector<MlineVertex> vertices;
    for (std::size_t i = 0; i < count; ++i) {
        const GcGeVector3d out = directionFrom(i);
        const GcGeVector3d in = i == 0 && !isClosed() ? out : directionFrom((i + count - 1) % count);
        const GcGeVector3d left = data().normal.crossProduct(out).normal();
        GcGeVector3d miter = data().normal.crossProduct(in + out).normal();
        // Where the chain doubles back, the two directions nearly cancel and the stretch would
        // pass 1000; the plain perpendicular is used instead.
        if (miter.dotProduct(left) < kSharpestCorner) miter = left;
        // At a right-angled corner the miter is 45 degrees off the perpendicular, so an offset of
        // 0.5 becomes 0.707 along it.
        const double stretch = miter.isZeroLength() ? 0 : 1 / miter.dotProduct(left);
        MlineVertex& vertex = vertices.emplace_back(MlineVertex{points[i], out, miter});
        // The 0 takes the line up at the start of the segment, and nothing after it breaks the
        // line off.
        for (const double offset : lineOffsets) vertex.elements.push_back({{offset * stretch, 0}});
    }
    edit().vertices = std::move(vertices);
}

ErrorStatus GcDbMline::transformBy(const GcGeMatrix3d& matrix) {
    const PlaneChange change(matrix, data().normal);
    if (change.isDegenerate) return eDegenerateGeometry;
    MlineData& mline = edit();
    for (MlineVertex& vertex : mline.vertices) {
        const GcGeVector3d direction = matrix * vertex.direction;
        const GcGeVector3d miter = matrix * vertex.miter;
        for (MlineVertex::Element& element : vertex.elements) {
            // The first parameter lies along the miter, the others along the segment: doubling x
            // for a single segment along x leaves an offset of 0.5 but moves a break from 3 to 6.
            for (std::size_t i = 0; i < element.params.size(); ++i)
                element.params[i] *= (i == 0 ? miter : direction).length();
            for (double& param : element.fillParams) param *= direction.length();
        }
        vertex.position = matrix * vertex.position;
        vertex.direction = direction.normal();
        vertex.miter = miter.normal();
    }
    // A negative scale puts the lines of the style on the other side.
    mline.scale *= change.mirrors ? -change.scale : change.scale;
    mline.normal = change.normal;
    return eOk;
}

EntityList GcDbMline::explode() const {
    EntityList lines;
    for (const Stroke& stroke : StrokesOf(data())) {
        lines.push_back(std::make_unique<GcDbLine>(stroke.from, stroke.to));
        lines.back()->setPropertiesFrom(*this);
        lines.back()->setColor(ColorOf(stroke, *this));
    }
    return lines;
}

void GcDbMline::moveGripPoint(std::size_t index, const GcGeVector3d& offset) {
    GcGePoint3dArray points = vertexPoints();
    points.at(index) += offset;
    // Any breaks in the lines are lost here, since layOut writes each line whole.
    layOut(points, offsets());
}

void GcDbMline::subWorldDraw(GcGiWorldDraw& draw) const {
    for (const Stroke& stroke : StrokesOf(data())) {
        draw.setColor(ColorOf(stroke, *this));
        draw.line(stroke.from, stroke.to);
    }
}

void GcDbMline::onAppended() {
    GcDbEntity::onAppended();
    ensureStyle();
}

void GcDbMline::onCloned(const IdMap& ids) {
    GcDbEntity::onCloned(ids);
    ensureStyle();
}

// A multiline that is new to a drawing takes the style of its name there. If there is none, it makes one that fits its
// lines, since a reader that finds another number of lines in the style rebuilds the multiline.
void GcDbMline::ensureStyle() {
    if (data().styleId.database() == database()) return;
    // Made first, so that a multiline naming the standard style gets its usual two lines and not a
    // style derived from its own.
    StandardMlineStyle(*database());
    const auto styles = StyleDictionary(*database());
    if (!styles) return;
    if (!styles->has(data().styleName)) {
        MlineStyleData style{.name = data().styleName};
        for (const double offset : offsets()) style.elements.push_back({data().scale != 0 ? offset / data().scale : 0});
        styles->setAt(style.name, std::make_unique<GcDbMlineStyle>(style));
    }
    edit().styleId = styles->getAt(data().styleName);
}
