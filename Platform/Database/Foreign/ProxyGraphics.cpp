/*
 * Decodes a binary list of drawing commands into database entities. ReadProxyGraphics cuts the
 * data into commands and hands each to the Interpreter with a Cursor over that command's bytes
 * alone. Colour, fill and the matrix stack live in the Interpreter from one command to the next
 * and apply to the shapes that follow. A read past the end, a number that is not finite or a bad
 * vertex index throws Damaged, which ends the reading but keeps the entities added so far.
 */
#include "Platform/Database/Foreign/ProxyGraphics.h"

#include <cstring>
#include <span>

#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Encoding.h"

namespace {

enum Command {
    kExtents = 1,
    kCircle = 2,
    kArc = 4,
    kPolyline = 6,
    kPolygon = 7,
    kShell = 9,
    kText = 10,
    kStyledText = 11,
    kColor = 14,
    kFill = 20,
    kPushMatrix = 29,
    kPopMatrix = 31,
    kPolylineWithNormal = 32,
    kUnicodeText = 36,
    kStyledUnicodeText = 38,
};

// Both the picture and each command start with their size and one more number.
constexpr size_t kHeaderSize = 8;
constexpr size_t kAlignment = 4;

struct Damaged {};

class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::span<const std::uint8_t> take(size_t size) {
        if (size > rest_.size()) throw Damaged();
        const auto taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    std::int32_t integer() { return read<std::int32_t>(); }
    double real() {
        const double value = read<double>();
        if (!std::isfinite(value)) throw Damaged();
        return value;
    }
    // The braces matter: they guarantee that the three reads run from left to right, which the
    // arguments of an ordinary call would not.
    GcGePoint3d point() { return {real(), real(), real()}; }
    GcGeVector3d vector() { return point().asVector(); }

    GcGePoint3dArray points() {
        GcGePoint3dArray result;
        // A count of zero or less gives no points. No space is reserved for the count, so an
        // absurd one ends in Damaged when the bytes run out and not in a huge allocation.
        for (int count = integer(); count > 0; --count) result.push_back(point());
        return result;
    }

    // A text ends in a zero and is padded.
    std::wstring text(bool isUnicode) {
        const size_t unitSize = isUnicode ? 2 : 1;
        std::string bytes;
        // Read unit by unit, because a UTF-16 character may have one zero byte; only a unit whose
        // bytes are all zero ends the text.
        for (auto unit = take(unitSize); unit.front() != 0 || unit.back() != 0; unit = take(unitSize)) {
            bytes.append(unit.begin(), unit.end());
        }
        // The terminator counts towards the padding. Five ANSI characters and their zero take 6
        // bytes, so 2 more are skipped to reach 8.
        take((kAlignment - (bytes.size() + unitSize) % kAlignment) % kAlignment);
        return isUnicode ? FromUtf16(bytes) : FromAnsi(bytes);
    }

private:
    template <class T>
    T read() {
        T value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::span<const std::uint8_t> rest_;
};

class Interpreter {
public:
    explicit Interpreter(ProxyGraphics& graphics) : graphics_(graphics) {}

    // The cursor is a copy limited to one command, so bytes left unread, or a command without a
    // case, do not disturb the next one.
    void run(int command, Cursor in) {
        switch (command) {
            // The corners are read in order thanks to the braces.
            case kExtents: graphics_.box = GcGeExtents{in.point(), in.point()}; break;
            case kCircle:
            case kArc: addArc(in, command == kCircle); break;
            case kPolyline:
            case kPolylineWithNormal: addOutline(in.points(), false); break;
            case kPolygon: addPolygon(in.points()); break;
            case kShell: addShell(in); break;
            case kText:
            case kStyledText:
            case kUnicodeText:
            case kStyledUnicodeText: addText(in, command); break;
            case kColor: colorIndex_ = in.integer(); break;
            case kFill: fills_ = in.integer() == 1; break;
            case kPushMatrix: pushMatrix(in); break;
            case kPopMatrix:
                // A pop without a matching push is ignored.
                if (!transforms_.empty()) transforms_.pop_back();
                break;
        }
    }

private:
    void add(std::unique_ptr<GcDbEntity> entity) {
        // The matrix on top already includes those below it, so one transformation is enough. An
        // entity that yields no transformed copy is left out.
        if (!transforms_.empty()) entity = entity->transformedCopy(transforms_.back());
        if (!entity) return;
        if (colorIndex_) entity->setColorIndex(*colorIndex_);
        graphics_.entities.push_back(std::move(entity));
    }

    void addArc(Cursor& in, bool isFull) {
        const GcGePoint3d center = in.point();
        const double radius = in.real();
        const GcGeVector3d normal = in.vector().normal();
        if (normal.isZeroLength()) return;
        if (isFull) return add(std::make_unique<GcDbCircle>(center, radius, normal));
        // Angles are measured from the perpendicular vector of the normal. The sweep may be
        // negative, hence the ordering below: a start of 1.0 with a sweep of -0.5 becomes the arc
        // from 0.5 to 1.0.
        const double start = normal.perpVector().angleTo(in.vector(), normal);
        const double end = start + in.real();
        add(std::make_unique<GcDbArc>(center, radius, std::min(start, end), std::max(start, end), normal));
    }

    void addOutline(const GcGePoint3dArray& points, bool closed) {
        if (points.size() > 1) add(std::make_unique<GcDb3dPolyline>(points, closed));
    }

    // Fills are arrowheads as a rule; any larger polygon is shown by its outline.
    void addPolygon(const GcGePoint3dArray& corners) {
        if (!fills_ || corners.size() < 3 || corners.size() > 4) return addOutline(corners, true);
        // A solid takes its corners in zigzag order, so the last two are swapped: a quadrilateral
        // 0, 1, 2, 3 is passed as 0, 1, 3, 2. For a triangle back() is corner 2, which is then
        // simply given twice.
        add(std::make_unique<GcDbSolid>(corners[0], corners[1], corners.back(), corners[2]));
    }

    // Each face is its number of corners (negative for a hole), then their indexes.
    void addShell(Cursor& in) {
        const GcGePoint3dArray vertices = in.points();
        // The number read counts integers, not faces: a triangle and a quadrilateral take 4 + 5 =
        // 9. Each face lowers it by its corners plus one, so even a face without corners brings
        // the loop nearer its end.
        for (std::int64_t left = in.integer(); left > 0;) {
            const std::int64_t count = std::abs(std::int64_t{in.integer()});
            GcGePoint3dArray corners;
            while (std::ssize(corners) < count) {
                // A negative index becomes a huge unsigned one and fails the same check as one
                // that is too large.
                const auto index = static_cast<size_t>(in.integer());
                if (index >= vertices.size()) throw Damaged();
                corners.push_back(vertices[index]);
            }
            addPolygon(corners);
            left -= count + 1;
        }
    }

    void addText(Cursor& in, int command) {
        const bool isUnicode = command == kUnicodeText || command == kStyledUnicodeText;
        const bool isStyled = command == kStyledText || command == kStyledUnicodeText;
        auto text = std::make_unique<GcDbText>();
        TextData& data = text->edit();
        data.position = in.point();
        data.normal = in.vector().normal();
        data.rotation = data.normal.perpVector().angleTo(in.vector(), data.normal);
        // The two layouts differ in order: a styled text has its string before the height, a plain
        // one after the oblique angle. The reads must keep this sequence, as nothing in the data
        // marks the fields.
        if (isStyled) {
            data.text = in.text(isUnicode);
            in.take(2 * sizeof(std::int32_t));  // the length, and whether codes are to be shown
        }
        data.height = in.real();
        data.widthFactor = in.real();
        data.oblique = in.real();
        if (!isStyled) data.text = in.text(isUnicode);
        if (!data.normal.isZeroLength()) add(std::move(text));
    }

    // Stored by rows.
    void pushMatrix(Cursor& in) {
        double m[3][4];
        for (auto& row : m) {
            for (double& cell : row) cell = in.real();
        }
        // Columns 0 to 2 are the axes and column 3 is the shift, which the constructor takes first
        // as the origin.
        const auto column = [&](int i) { return GcGeVector3d(m[0][i], m[1][i], m[2][i]); };
        const GcGeMatrix3d matrix(GcGePoint3d::kOrigin + column(3), column(0), column(1), column(2));
        // The new matrix stands on the right, so a shape goes through the innermost matrix first
        // and then through the outer ones.
        transforms_.push_back(transforms_.empty() ? matrix : transforms_.back() * matrix);
    }

    ProxyGraphics& graphics_;
    std::vector<GcGeMatrix3d> transforms_;
    std::optional<int> colorIndex_;
    bool fills_ = false;
};

}  // namespace

ProxyGraphics ReadProxyGraphics(const Bytes& bytes) {
    ProxyGraphics graphics;
    if (bytes.size() < kHeaderSize) return graphics;
    Interpreter interpreter(graphics);
    try {
        for (Cursor in{std::span(bytes).subspan(kHeaderSize)}; !in.atEnd();) {
            // The size includes the command's own header. One below 8, or a negative one, wraps
            // round in the subtraction below to more than is left, so take() throws and the
            // reading stops.
            const auto size = static_cast<size_t>(in.integer());
            const int command = in.integer();
            interpreter.run(command, Cursor(in.take(size - kHeaderSize)));
        }
    } catch (const Damaged&) {
        // What has been read so far stands.
    }
    return graphics;
}
