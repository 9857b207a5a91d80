// The group codes of texts, attributes, dimensions, leaders and tolerances.
#include "Platform/Database/Dxf/Classes.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Entities/Tolerance.h"

namespace dxf {
namespace {

constexpr std::string_view kStandard = "Standard";

enum TextFlag { kBackward = 2, kUpsideDown = 4 };
// Group code 70 holds the kind in its low four bits and the flags above them: 163 is 128 + 32 + 3,
// a diametric dimension with its own block and a moved text.
enum DimensionFlag { kKindMask = 15, kOwnsBlock = 32, kMeasuresX = 64, kTextIsMoved = 128 };

// Like the other functions here, it serves both reading and writing, so a change to a code affects
// both. Where the two differ, f.isReading() decides.
void TextBody(Filer& f, TextData& text, Scope scope) {
    f.subclass("AcDbText", scope);
    f.kept(39);
    // Code 11 is left out for a plain left-aligned text on the baseline, so the alignment point
    // first takes the position and is replaced below if the record has its own.
    if (f.planePoint(10, text.position, text.normal)) text.alignmentPoint = text.position;
    f.field(40, text.height);
    f.field(1, text.text, TextUse::kShown);
    f.optionalAngle(50, text.rotation);
    // A width of zero or less would leave nothing to see, so it becomes 1.
    if (f.optional(41, text.widthFactor, 1.0) && text.widthFactor <= 0) text.widthFactor = 1;
    f.optionalAngle(51, text.oblique);
    f.symbol(7, TableKind::kTextStyle, text.styleId, kStandard);
    // The two mirrorings travel as one number, 6 when both are set, and are taken apart again
    // after reading.
    if (int flags = (text.mirroredInX ? kBackward : 0) | (text.mirroredInY ? kUpsideDown : 0); f.optional(71, flags)) {
        text.mirroredInX = flags & kBackward;
        text.mirroredInY = flags & kUpsideDown;
    }
    if (f.isReading() || text.horizontalMode != kTextLeft || text.verticalMode != kTextBase) {
        f.choice(72, text.horizontalMode, kTextLeft, kTextFit);
        f.planePoint(11, text.alignmentPoint, text.normal);
    }
    f.normal(text.normal);
}

void VerticalMode(Filer& f, int code, TextData& text) {
    if (f.isReading() || text.verticalMode != kTextBase) f.choice(code, text.verticalMode, kTextBase, kTextTop);
}

void Text(Filer& f, TextData& text) {
    TextBody(f, text, Scope::kWholeRecord);
    // A TEXT record names this subclass twice, the second time ahead of the vertical mode.
    f.subclass("AcDbText");
    VerticalMode(f, 73, text);
}

// Code 280 is a version number before the tag, and the lock after it.
template <bool kIsDefinition>
void Attribute(Filer& f, GcDbTaggedText& object) {
    TextData& text = Unlocked(object.data());
    AttributeData& attribute = Unlocked(object.attributeData());
    TextBody(f, text, Scope::kSubclassOnly);
    f.subclass(kIsDefinition ? "AcDbAttributeDefinition" : "AcDbAttribute", Scope::kSubclassOnly);
    f.part(kEdge, 2, [&] { f.derived(280, 0); });
    if (kIsDefinition) f.field(3, attribute.prompt);
    f.field(2, attribute.tag);
    f.field(70, attribute.flags);
    f.kept(73);
    VerticalMode(f, 74, text);
    f.field(280, attribute.lockPosition);
}

void MText(Filer& f, MTextData& text) {
    f.subclass("AcDbMText");
    f.field(10, text.location);
    f.field(40, text.height);
    f.field(41, text.width);
    f.kept(46);
    f.choice(71, text.attachment, kTopLeft, kBottomRight);
    f.kept({72, 5});  // the direction of writing is that of the style
    f.longText(3, 1, text.contents);
    f.symbol(7, TableKind::kTextStyle, text.styleId, kStandard);
    f.normal(text.normal);
    // A rotation is turned into a direction in the plane of the text, so the normal has to be
    // known by now: 90 degrees with the normal along Z gives (0, 1, 0). It comes before code 11,
    // so that a direction given there wins. Writing uses code 11 alone.
    if (double rotation = 0; f.isReading()) {
        f.angle(50, rotation);
        text.direction = GcGeMatrix3d::planeToWorld(text.normal) * GcGeVector3d::polar(rotation);
    }
    f.direction(11, text.direction);
    f.ignore(42);  // the size as it was last laid out
    f.ignore(43);
    f.choice<int>(73, text.lineSpacingStyle, MTextData::kAtLeast, MTextData::kExactly);
    if (f.field(44, text.lineSpacingFactor) && text.lineSpacingFactor <= 0) text.lineSpacingFactor = 1;
    // Without background flags the whole group is left out when writing.
    if (f.isReading() || text.backgroundFlags != 0) {
        f.field(90, text.backgroundFlags);
        f.field(63, text.backgroundColorIndex);
        f.kept(421);
        f.field(45, text.backgroundScale);
        f.kept({441, 0});
    }
}

template <class Styled>
void DimStyle(Filer& f, Styled& entity) {
    // The style goes through a local copy because the entity offers it by a getter and a setter;
    // the setter is called only when reading.
    GcDbObjectId styleId = entity.dimensionStyle();
    f.symbol(3, TableKind::kDimStyle, styleId, kStandard);
    if (f.isReading()) entity.setDimensionStyle(styleId);
}

void DimensionType(Filer& f, DimensionData& dimension) {
    // The block flag is set on every write and not looked at when reading.
    int flags = static_cast<int>(dimension.kind) | kOwnsBlock | (dimension.measuresX ? kMeasuresX : 0) |
                (dimension.textIsMoved ? kTextIsMoved : 0);
    if (!f.field(70, flags)) return;
    // Comes before the cast because DimensionPoints uses the kind as an index into seven names;
    // the mask alone would let 7 to 15 through.
    f.require((flags & kKindMask) <= static_cast<int>(DimensionKind::kOrdinate), L"неизвестный вид размера");
    dimension.kind = static_cast<DimensionKind>(flags & kKindMask);
    dimension.measuresX = flags & kMeasuresX;
    dimension.textIsMoved = flags & kTextIsMoved;
}

void DimensionPoints(Filer& f, DimensionData& dimension) {
    using enum DimensionKind;
    // Indexed by DimensionKind, so the order must match its values. The first two are the same
    // because a rotated dimension is stored as an aligned one, with a marker of its own at the
    // end.
    constexpr std::string_view kSubclasses[] = {
        "AcDbAlignedDimension", "AcDbAlignedDimension",       "AcDb2LineAngularDimension", "AcDbDiametricDimension",
        "AcDbRadialDimension",  "AcDb3PointAngularDimension", "AcDbOrdinateDimension"};
    const DimensionKind kind = dimension.kind;
    f.subclass(kSubclasses[static_cast<int>(kind)]);
    // These two kinds need only the point on the circle besides the definition point, which
    // Dimension has already handled.
    if (kind == kDiametric || kind == kRadial) {
        f.field(15, dimension.point3);
        f.kept({40, 0.0});
        return;
    }
    f.field(13, dimension.point1);
    f.field(14, dimension.point2);
    if (kind == kTwoLineAngular || kind == kThreePointAngular) f.field(15, dimension.point3);
    if (kind == kTwoLineAngular) f.planePoint(16, dimension.arcPoint, dimension.normal);
    if (kind == kRotated) f.angle(50, dimension.rotation);
    if (kind == kRotated || kind == kAligned) f.optionalAngle(52, dimension.oblique);
    if (kind == kRotated) f.subclass("AcDbRotatedDimension");
}

void Dimension(Filer& f, GcDbDimension& object) {
    DimensionData& dimension = Unlocked(object.data());
    f.subclass("AcDbDimension");
    f.derived(280, 0);
    f.symbol(2, TableKind::kBlock, dimension.blockId, "");
    f.field(10, dimension.definitionPoint);
    f.planePoint(11, dimension.textPosition, dimension.normal);
    f.kept(12);
    DimensionType(f, dimension);
    // An empty text is not written.
    if (f.isReading() || !dimension.text.empty()) f.field(1, dimension.text, TextUse::kShown);
    f.kept({71, kMiddleCenter});
    // When reading, the points are not there yet, so there is nothing to measure.
    f.derived(42, f.isReading() ? 0 : object.measurement());
    f.optionalAngle(53, dimension.textRotation);
    f.normal(dimension.normal);
    DimStyle(f, object);
    // Has to follow DimensionType, which settles the kind that selects the subclass and the
    // points.
    DimensionPoints(f, dimension);
}

void Leader(Filer& f, GcDbLeader& object) {
    LeaderData& leader = Unlocked(object.data());
    f.subclass("AcDbLeader");
    DimStyle(f, object);
    f.field(71, leader.hasArrowHead);
    f.field(72, leader.isSplined);
    // An annotation that is not going to be saved must not be announced, so the leader is then
    // written as having none.
    LeaderData::AnnotationType type =
        f.isSaved(leader.annotationId) ? leader.annotationType : LeaderData::kNoAnnotation;
    // Both branches are variables of the same type, so the choice refers to one of them and a
    // value that is read lands in the leader itself. When writing, only the local copy is used and
    // the leader keeps its type.
    f.choice(73, f.isReading() ? leader.annotationType : type, LeaderData::kMText, LeaderData::kNoAnnotation);
    // Other programs write and read 0 for a hook line in the horizontal direction, the reverse of the format's
    // description, which earlier saves followed; so the side of a text is found again from where it lies once the
    // drawing is read.
    bool hookIsAgainst = !leader.textIsAhead;
    f.field(74, hookIsAgainst);
    // When writing, this puts back the value that was there.
    leader.textIsAhead = !hookIsAgainst;
    f.kept({75, type != LeaderData::kNoAnnotation});  // it has a hook line
    f.field(40, leader.annotationHeight);
    f.field(41, leader.annotationWidth);
    f.derived(76, leader.vertices.size());
    f.list(10, leader.vertices);
    // One point alone gives no line to draw and no direction for the arrowhead.
    f.require(leader.vertices.size() > 1, L"у выноски меньше двух точек");
    f.kept(77);
    f.field(340, leader.annotationId);
    f.normal(leader.normal);
    f.direction(211, leader.horizontalDirection);
    f.kept(212);
    f.field(213, leader.annotationOffset);
}

void Tolerance(Filer& f, GcDbTolerance& object) {
    ToleranceData& tolerance = Unlocked(object.data());
    f.subclass("AcDbFcf");
    DimStyle(f, object);
    f.field(10, tolerance.location);
    f.field(1, tolerance.text, TextUse::kShown);
    f.normal(tolerance.normal);
    f.direction(11, tolerance.direction);
}

}  // namespace

// Ties each record name to its entity class and to the function that handles its codes. Both kinds
// of attribute share one template, which differs in the subclass name and the prompt.
std::vector<Class> AnnotationClasses() {
    return {
        ClassOf<GcDbText, Text>("TEXT"),
        ClassOf<GcDbAttribute, Attribute<false>>("ATTRIB"),
        ClassOf<GcDbAttributeDefinition, Attribute<true>>("ATTDEF"),
        ClassOf<GcDbMText, MText>("MTEXT"),
        ClassOf<GcDbDimension, Dimension>("DIMENSION"),
        ClassOf<GcDbLeader, Leader>("LEADER"),
        ClassOf<GcDbTolerance, Tolerance>("TOLERANCE"),
    };
}

}  // namespace dxf
