/*
 * Builds one drawing in memory that covers the kinds of entities and objects a save has to write.
 * Four helpers fill the current space with curves, hatches, annotations and a block with its
 * reference; then viewports go onto two sheets and a record of mixed values into the dictionary of
 * named objects. What another object refers to is made first, because layers, boundaries, texts
 * and blocks are linked by their ids. The caller owns the finished database.
 */
#include "Tests/Platform/Database/Dxf/DrawingOfEverything.h"

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/DrawOrder.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Ellipse.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Entities/Point.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Solid.h"
#include "Platform/Database/Entities/Spline.h"
#include "Platform/Database/Entities/Tolerance.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Entities/Xline.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Database/Tables/LinetypeTableRecord.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Format.h"

namespace {

// The turns have unequal heights, so a curve read back with its points swapped or reversed differs
// from the one saved.
const GcGePoint3dArray kZigzag{{0, 0}, {10, 5}, {20, 0}, {30, 8}};

template <class T, class... Arguments>
Opened<T> Add(GcDbDatabase& database, Arguments&&... arguments) {
    // The database takes over the new entity; the caller gets it opened, and a handle that is not
    // kept closes at the end of its statement.
    return database.appendToCurrentSpace(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

void AddCurves(GcDbDatabase& database) {
    // Linetype, layer and line come in this order, as each is set by the id of the one before.
    auto dashed = database.linetypeTable().add(L"Штриховая");
    // A positive length is a dash and a negative one a gap.
    dashed->edit().dashes = {{3}, {-1}};
    auto layer = database.layerTable().add(L"Оси");
    layer->setColorIndex(3);
    layer->setLinetype(dashed.id());

    auto line = Add<GcDbLine>(database, GcGePoint3d(1, 2, 3), GcGePoint3d(40, 0.1));
    line->setLayer(layer.id());
    // The colour has both an index and a 24-bit value, so a save has to write the two of them.
    line->setColor(GcCmColor(1, 0xF01020));
    line->setLineWeight(50);
    // The application name opens the list, and 100000 needs the 32-bit code 1071, since it does
    // not fit into 16 bits.
    line->setXData({{1001, L"Quorin"}, {1000, L"Балка Б-1"}, {1040, 2.5}, {1071, 100000}});
    CreateGroup(database, L"Узел")->append(line.id());

    Add<GcDbPoint>(database, GcGePoint3d(5, 6))->setVisible(false);
    Add<GcDbXline>(database, GcGePoint3d(0, 1), GcGeVector3d(1, 1));
    Add<GcDbCircle>(database, GcGePoint3d(5, 5), 4.0);
    // The normal points down, so the arc's angles run clockwise when seen from above.
    Add<GcDbArc>(database, GcGePoint3d(5, 5), 6.0, 0.5, 2.0, GcGeVector3d(0, 0, -1));
    Add<GcDbEllipse>(database, EllipseData{{3, 3}, {8, 2}, 0.5, 0.3, 4});
    Add<GcDbSolid>(database, kZigzag[0], kZigzag[1], kZigzag[2]);
    Add<GcDb2dPolyline>(database, kZigzag, true, 0.5, 1.0);
    Add<GcDb3dPolyline>(database, kZigzag);
    Add<GcDbSpline>(database, kZigzag);
    Add<GcDbMline>(database, kZigzag, 2.0);
}

void AddHatches(GcDbDatabase& database) {
    GcGePath2d outline = GcGePath2d::polygon({{0, 0}, {20, 0}, {20, 20}});
    // Bends the side from (20, 0) to (20, 20) outward: a bulge of 0.4 on half a chord of 10 gives
    // an arc 4 high.
    outline.vertices[1].bulge = 0.4;
    const GcDbObjectId boundaryId = Add<GcDbPolyline>(database, outline).id();
    auto solid = Add<GcDbHatch>(database);
    solid->setAssociative(true);
    solid->appendLoop(HatchLoop::kExternal, GcDbObjectIdArray{boundaryId});
    // Closed first, so that the draw order changes while the hatch is not open; its id stays
    // valid.
    solid.close();
    MoveToBottom({solid.id()});

    SplineData spline;
    spline.degree = 2;
    // Three control points of degree 2 need 3 + 2 + 1 = 6 knots, and one weight for each point
    // makes the spline rational.
    spline.knots = {0, 0, 0, 1, 1, 1};
    spline.weights = {1, 2, 1};
    spline.controlPoints = {{0, 10}, {-5, 5}, {0, 0}};
    HatchLoop loop;
    // Each edge starts where the one before ends: the line reaches (20, 0), the arc (20, 10), the
    // half ellipse (0, 10), and the spline returns to (0, 0). An edge changed alone would leave
    // the loop open.
    loop.edges = {HatchLineEdge{{0, 0}, {20, 0}}, HatchArcEdge{{20, 5}, 5, -kHalfPi, kHalfPi},
                  HatchEllipseEdge{{10, 10}, {10, 0}, 0.3, 0, kPi}, spline};
    auto lined = Add<GcDbHatch>(database);
    lined->setPattern(L"ANSI31", 0.2, 2);
    lined->edit().loops = {loop};
    // The seed lies inside the loop.
    lined->edit().seedPoints = {{5, 5}};
}

void AddAnnotations(GcDbDatabase& database) {
    auto text = Add<GcDbText>(database, GcGePoint3d(2, 30), L"Отметка ±0,000", 3.5);
    text->setHorizontalMode(kTextCenter);
    text->setVerticalMode(kTextTop);
    text->setAlignmentPoint({2, 30});
    text->setRotation(0.3);
    text.close();
    // The second text starts empty and takes its content from a field that names the first by its
    // id as a decimal number, so the first must be in the database already.
    Add<GcDbText>(database, GcGePoint3d(2, 40), L"", 2.5)
        ->setTextString(Format(L"%%<\\AcObjProp Object(%%<\\_ObjId %I64d>%%).TextString>%%", text.id().asInt64()));

    auto note = Add<GcDbMText>(database);
    note->setContents(L"Примечание\\Pвторая строка");
    note->setLocation({50, 20});
    note->setBackgroundFill(true);
    note.close();
    auto leader = Add<GcDbLeader>(database);
    leader->appendVertex({35, 5});
    leader->appendVertex({45, 20});
    leader->attachAnnotation(note.id());

    // 4.0 differs from the style's arrow size, so this dimension has an override to save.
    database.appendToCurrentSpace(GcDbDimension::rotated(0, {0, 0}, {30, 8}, {0, -10}))->setDimVar(kDimasz, 4.0);
    database.appendToCurrentSpace(GcDbDimension::aligned({0, 0}, {30, 8}, {0, 15}));
    // The kinds that the two calls above do not make. One set of points serves them all: the line
    // from (20, 0) to (0, 20) and the one from the origin to (12, 12) cross, and the length from
    // the origin is about 17, so no kind measures zero.
    for (const DimensionKind kind : {DimensionKind::kTwoLineAngular, DimensionKind::kDiametric, DimensionKind::kRadial,
                                     DimensionKind::kThreePointAngular, DimensionKind::kOrdinate}) {
        auto dimension = Add<GcDbDimension>(database);
        DimensionData& data = dimension->edit();
        data.kind = kind;
        data.definitionPoint = {12, 12};
        data.point1 = {20, 0};
        data.point2 = {0, 20};
        data.arcPoint = {14, 9};
    }
    // Two rows of two cells each, where %%v parts the cells and the line break the rows.
    Add<GcDbTolerance>(database)->setText(L"А%%v0,5\nБ%%v1");
}

void AddMark(GcDbDatabase& database) {
    auto block = database.blockTable().add(L"Марка");
    block->setComments(L"Марка элемента");
    block->appendEntity(std::make_unique<GcDbCircle>(GcGePoint3d(), 5));
    auto definition = block->appendEntity(std::make_unique<GcDbAttributeDefinition>());
    definition->setTag(L"ПОЗИЦИЯ");
    definition->setTextString(L"К-12");
    definition->setLockPositionInBlock(true);
    // The definition is complete and closed before a reference takes its attributes from the
    // block.
    definition.close();

    auto reference = Add<GcDbBlockReference>(database, GcGePoint3d(60, 0), block.id());
    // The negative x factor mirrors the block, so the sign must survive a save.
    reference->setScaleFactors({-2, 2, 2});
    reference->setRotation(1);
    reference->appendAttributesFromBlock();
}

}  // namespace

std::unique_ptr<GcDbDatabase> MakeDrawingOfEverything() {
    auto database = std::make_unique<GcDbDatabase>();
    AddCurves(*database);
    AddHatches(*database);
    AddAnnotations(*database);
    AddMark(*database);

    const GcGeExtents frame{{10, 10}, {200, 150}};
    // Viewports belong on the sheets, so they go straight into each sheet's record and not through
    // Add, which appends to the current space.
    for (const GcDbObjectId sheetId :
         {database->paperSpaceId(), Peek<GcDbLayout>(CreateLayout(*database, L"Разрезы"))->blockTableRecordId()}) {
        Open<GcDbBlockTableRecord>(sheetId, kForWrite)->appendEntity(std::make_unique<GcDbViewport>(frame, frame));
    }
    // One value of each sort: text, real, integer, an empty string and a point, which is a single
    // value here.
    Open<GcDbDictionary>(database->namedObjectsDictionaryId(), kForWrite)
        ->openOrCreate<GcDbXrecord>(L"Настройки")
        ->setValues({{1, L"масштаб"}, {40, 100.0}, {90, 7}, {1000, L""}, {10, GcGePoint3d(1, 2, 3)}});
    return database;
}
