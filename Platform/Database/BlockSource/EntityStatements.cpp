/*
 * Turns one statement of a block source into the entities it draws. The keyword picks a maker from
 * a table, the maker takes the arguments and the options of its own shape, and the properties
 * common to all shapes are then taken once and set on each entity made. Taking removes a part from
 * the statement, so the order of the calls is the order of the words on the line, and flags go
 * first. A value that cannot be used throws a Mistake, and no entities are returned.
 */
#include "Platform/Database/BlockSource/EntityStatements.h"

#include "Platform/Database/Database.h"
#include "Platform/Database/DynamicBlocks/Parameters.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/StandardNames.h"
#include "Platform/Os/Format.h"

namespace block_source {
namespace {

// In drawing units; text, attributes and mtext share it when no height is given.
constexpr double kDefaultTextHeight = 2.5;
// Line weights are whole hundredths of a millimetre, so 0.25 mm is stored as 25.
constexpr int kLineWeightsPerMillimetre = 100;

// `what` completes the message: L"radius" gives "bad radius". The status a setter returns is
// checked through this as well, so a value it refuses becomes a mistake in the source.
void Expect(bool sound, std::wstring_view what) {
    if (!sound) throw Mistake{Format(L"bad %s", what)};
}

// A braced list would have to copy its element, which a unique_ptr does not allow, hence the
// push_back.
EntityList Only(std::unique_ptr<GcDbEntity> entity) {
    EntityList entities;
    entities.push_back(std::move(entity));
    return entities;
}

// Zero is refused like a negative number.
double TakeRadius(Statement& statement) {
    const double radius = statement.takeNumber();
    Expect(radius > 0, L"radius");
    return radius;
}

// The index is used as a number by both callers: as a TextHorzMode and as an offset from the left
// attachment point. The order left, center, right must therefore stay.
int TakeAlignment(Statement& statement) {
    return statement.takeChoiceOption(L"align", {L"left", L"center", L"right"});
}

// The path must be complete by now, including whether it is closed, because the polyline is built
// from it at once.
EntityList PolylineAlong(const GcGePath2d& path, Statement& statement) {
    auto polyline = std::make_unique<GcDbPolyline>(path);
    polyline->setConstantWidth(statement.takeNumberOption(L"width", 0));
    return Only(std::move(polyline));
}

// Takes the point and the options.
void PlaceText(GcDbText& text, Statement& statement) {
    // In the order of the names given to the valign option below, whose index picks the entry.
    constexpr TextVertMode kVerticalModes[] = {kTextBase, kTextVertMid, kTextTop};
    text.setPosition(statement.takePoint());
    // Both points are the same, so that the text sits at the given point whichever of the two its
    // alignment goes by.
    text.setAlignmentPoint(text.position());
    text.setHorizontalMode(static_cast<TextHorzMode>(TakeAlignment(statement)));
    text.setVerticalMode(kVerticalModes[statement.takeChoiceOption(L"valign", {L"base", L"middle", L"top"})]);
    text.setRotation(statement.takeAngleOption(L"angle"));
    Expect(text.setHeight(statement.takeNumberOption(L"height", kDefaultTextHeight)) == eOk, L"height");
    Expect(text.setWidthFactor(statement.takeNumberOption(L"factor", 1)) == eOk, L"factor");
    Expect(text.setOblique(statement.takeAngleOption(L"oblique")) == eOk, L"oblique angle");
}

// Each point after the first ends one line and starts the next: three points give two lines. The
// loop body runs before the test, so a single point fails in takePoint for want of a second one.
EntityList MakeLines(Statement& statement, const GcDbDatabase&) {
    EntityList lines;
    GcGePoint3d start = statement.takePoint();
    do {
        const GcGePoint3d end = statement.takePoint();
        // The exchange yields the old start for this line and leaves its end as the start of the
        // next.
        lines.push_back(std::make_unique<GcDbLine>(std::exchange(start, end), end));
    } while (statement.hasArgument());
    return lines;
}

EntityList MakePolyline(Statement& statement, const GcDbDatabase&) {
    // Taken before the path, which uses up all the arguments and would read the word as a vertex.
    const bool closed = statement.takeFlag(L"closed");
    GcGePath2d path = statement.takePath();
    path.closed = closed;
    return PolylineAlong(path, statement);
}

// The points are any two opposite corners: 0,0 and 4,2 give the vertices 0,0, 4,0, 4,2 and 0,2.
EntityList MakeRectangle(Statement& statement, const GcDbDatabase&) {
    const GcGePoint2d a = statement.takePoint().xy();
    const GcGePoint2d b = statement.takePoint().xy();
    return PolylineAlong(GcGePath2d::polygon({a, {b.x, a.y}, b, {a.x, b.y}}), statement);
}

EntityList MakeCircle(Statement& statement, const GcDbDatabase&) {
    const GcGePoint3d center = statement.takePoint();
    return Only(std::make_unique<GcDbCircle>(center, TakeRadius(statement)));
}

EntityList MakeArc(Statement& statement, const GcDbDatabase&) {
    const GcGePoint3d center = statement.takePoint();
    const double radius = TakeRadius(statement);
    // Needs a statement of its own. C++ does not fix the order in which the arguments of a call
    // are evaluated, so two takes within one call could swap the angles. Both are written in
    // degrees.
    const double from = ToRadians(statement.takeNumber());
    return Only(std::make_unique<GcDbArc>(center, radius, from, ToRadians(statement.takeNumber())));
}

EntityList MakeFill(Statement& statement, const GcDbDatabase&) {
    auto hatch = std::make_unique<GcDbHatch>();
    // Angle and scale are taken only along with a pattern. Without one they stay in the statement,
    // where expectAllUsed reports them.
    if (const auto pattern = statement.takeOption(L"pattern")) {
        const double angle = statement.takeAngleOption(L"angle");
        Expect(hatch->setPattern(*pattern, angle, statement.takeNumberOption(L"scale", 1)) == eOk, L"pattern");
    }
    GcGePath2d outline = statement.takePath();
    // A loop has to enclose an area, so the outline is closed without asking for a flag.
    outline.closed = true;
    hatch->appendLoop(HatchLoop::kExternal, std::move(outline));
    return Only(std::move(hatch));
}

EntityList MakeText(Statement& statement, const GcDbDatabase&) {
    auto text = std::make_unique<GcDbText>();
    PlaceText(*text, statement);
    text->setTextString(statement.takeText());
    return Only(std::move(text));
}

EntityList MakeAttribute(Statement& statement, const GcDbDatabase&) {
    auto definition = std::make_unique<GcDbAttributeDefinition>();
    // The flags come before the tag, since takeText would take the first of them for it. A tag
    // that is spelled like a flag has to be quoted.
    definition->setInvisible(statement.takeFlag(L"invisible"));
    definition->setConstant(statement.takeFlag(L"constant"));
    definition->setPreset(statement.takeFlag(L"preset"));
    definition->setLockPositionInBlock(statement.takeFlag(L"locked"));
    definition->setTag(statement.takeText());
    PlaceText(*definition, statement);
    // The default text may be left out; the tag and the point may not.
    if (statement.hasArgument()) definition->setTextString(statement.takeText());
    definition->setPrompt(statement.takeOption(L"prompt").value_or(definition->tag()));
    return Only(std::move(definition));
}

EntityList MakeMText(Statement& statement, const GcDbDatabase&) {
    // The attachment points run left, center, right within each row, so the alignment index is
    // added to the left one: middle and right give kMiddleLeft + 2, which is kMiddleRight.
    constexpr AttachmentPoint kLeftOfRow[] = {kTopLeft, kMiddleLeft, kBottomLeft};
    auto text = std::make_unique<GcDbMText>();
    text->setLocation(statement.takePoint());
    text->setContents(statement.takeText());
    const int row = statement.takeChoiceOption(L"valign", {L"top", L"middle", L"bottom"});
    text->setAttachment(static_cast<AttachmentPoint>(kLeftOfRow[row] + TakeAlignment(statement)));
    text->setRotation(statement.takeAngleOption(L"angle"));
    text->setWidth(statement.takeNumberOption(L"width", 0));
    Expect(text->setTextHeight(statement.takeNumberOption(L"height", kDefaultTextHeight)) == eOk, L"height");
    return Only(std::move(text));
}

EntityList MakeInsert(Statement& statement, const GcDbDatabase& drawing) {
    const std::wstring name = statement.takeText();
    // Looked up right away, so a block has to be in the drawing before a statement can insert it.
    const GcDbObjectId blockId = drawing.blockTable().getAt(name);
    if (!blockId) throw Mistake{Format(L"block '%s' is not defined", name)};
    auto reference = std::make_unique<GcDbBlockReference>(statement.takePoint(), blockId);
    reference->setRotation(statement.takeAngleOption(L"angle"));
    Expect(reference->setScaleFactors(GcGeScale3d(statement.takeNumberOption(L"scale", 1))) == eOk, L"scale");
    // Comes last, when position, rotation and scale are set, so that the attributes can follow the
    // final placement.
    reference->appendAttributesFromBlock();
    return Only(std::move(reference));
}

// The one list of drawing keywords: both IsEntityStatement and MakeEntities go by it, so a new
// shape needs just a maker and an entry here.
const std::map<std::wstring_view, EntityList (*)(Statement&, const GcDbDatabase&)> kMakers{
    {L"line", MakeLines},  {L"polyline", MakePolyline}, {L"rectangle", MakeRectangle}, {L"circle", MakeCircle},
    {L"arc", MakeArc},     {L"fill", MakeFill},         {L"text", MakeText},           {L"attribute", MakeAttribute},
    {L"mtext", MakeMText}, {L"insert", MakeInsert},
};

GcDbObjectId TakeLayer(Statement& statement, GcDbDatabase& drawing) {
    const std::wstring name = statement.takeOption(L"layer").value_or(std::wstring(kLayerZeroName));
    // A layer that is not there yet is added; the mistake is a name that the table does not take.
    Expect(drawing.layerTable().has(name) || drawing.layerTable().add(name), L"layer name");
    return drawing.layerTable().getAt(name);
}

// Unlike a layer, a linetype is not made on demand, because a name alone does not tell its dashes.
GcDbObjectId TakeLinetype(Statement& statement, const GcDbDatabase& drawing) {
    const std::wstring name = statement.takeOption(L"linetype").value_or(std::wstring(kByBlockName));
    if (!drawing.linetypeTable().has(name)) throw Mistake{Format(L"linetype '%s' is not defined", name)};
    return drawing.linetypeTable().getAt(name);
}

int TakeLineWeight(Statement& statement) {
    const auto millimetres = statement.takeOption(L"weight");
    if (!millimetres) return kLineWeightByBlock;
    // Rounded, not cut off: 0.29 * 100 is slightly less than 29 in a double and would become 28.
    return static_cast<int>(std::lround(NumberOf(*millimetres) * kLineWeightsPerMillimetre));
}

}  // namespace

// Must hold before MakeEntities is called, which looks the keyword up with at().
bool IsEntityStatement(const Statement& statement) {
    return kMakers.contains(statement.keyword());
}

EntityList MakeEntities(Statement& statement, GcDbDatabase& drawing) {
    EntityList entities = kMakers.at(statement.keyword())(statement, drawing);
    // The common properties are taken before the loop, since taking removes them: the second line
    // of a chain would find none left.
    const GcDbObjectId layerId = TakeLayer(statement, drawing);
    const GcDbObjectId linetypeId = TakeLinetype(statement, drawing);
    const int weight = TakeLineWeight(statement);
    const int color = static_cast<int>(statement.takeNumberOption(L"color", kColorByBlock));
    // The names are separated by commas. Without the option the list is empty, and nothing is
    // written to the entities.
    const dynamic_block::Groups groups = Tokenize(statement.takeOption(L"group").value_or(L""), L",");
    for (const auto& entity : entities) {
        entity->setLayer(layerId);
        entity->setLinetype(linetypeId);
        entity->setLineWeight(weight);
        Expect(entity->setColorIndex(color) == eOk, L"color");
        if (!groups.empty()) dynamic_block::WriteGroups(*entity, groups);
    }
    return entities;
}

}  // namespace block_source
