/*
 * Checks the way between a list of group codes with values and an entity, in both directions. A
 * list is turned into an entity, which is then appended to the database and compared with what the
 * list said or, where it was silent, with the current settings.
 */
#include "Platform/Database/Dxf/EntityValues.h"
#include "Platform/Database/Entities/Arc.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Tests/Platform/Database/Dxf/DxfFixture.h"
#include "Tests/Support/GeometryMatchers.h"

TEST(EntityValues, PointsAreOneValueAndAnglesAreRadiansBothWays) {
    GcDbDatabase database;
    const ValueList values{{0, L"arc"}, {8, L"Новый"}, {10, GcGePoint3d(1, 2)}, {40, 5}, {50, 0.0}, {51, kHalfPi}};
    const auto arc = database.appendToCurrentSpace(EntityFromValues(values, database));
    // The centre (1, 2) plus the radius 5 at a quarter turn; read as degrees, 1.57 would end the
    // arc near (6, 2).
    EXPECT_THAT(arc->as<GcDbArc>()->endPoint(), IsAt(1, 7));
    EXPECT_EQ(arc->layer(), L"Новый");
    // The type comes back in capitals. The radius was given as an integer and is not among the
    // values compared.
    EXPECT_THAT(EntityToValues(*arc), testing::IsSupersetOf(ValueList{{0, L"ARC"}, values[1], values[2], values[5]}));
}

TEST(EntityValues, WhatTheListLeavesOutIsTheCurrentSetting) {
    GcDbDatabase database;
    database.setVariable(L"CECOLOR", {kDxfColor, 4});
    // The bulge belongs to the vertex listed before it, so the way from (4, 0) to (4, 2) is a half
    // circle of radius 1, which is π long.
    const auto entity = database.appendToCurrentSpace(EntityFromValues(
        {{0, L"LWPOLYLINE"}, {10, GcGePoint3d(0, 0)}, {10, GcGePoint3d(4, 0)}, {42, 1.0}, {10, GcGePoint3d(4, 2)}},
        database));
    EXPECT_EQ(entity->colorIndex(), 4);
    EXPECT_NEAR(entity->as<GcDbPolyline>()->length(), 4 + kPi, 1e-9);
}

TEST(EntityValues, RefusesAListThatMakesNoSense) {
    GcDbDatabase database;
    // Nothing at all, an unknown type, a table record, a text in place of a point, a linetype and
    // a block that do not exist.
    for (const ValueList& values : {ValueList{}, ValueList{{0, L"WALL"}}, ValueList{{0, L"LAYER"}, {2, L"A"}},
                                    ValueList{{0, L"LINE"}, {10, L"here"}}, ValueList{{0, L"LINE"}, {6, L"Missing"}},
                                    ValueList{{0, L"INSERT"}, {2, L"Missing"}}}) {
        EXPECT_EQ(EntityFromValues(values, database), nullptr);
    }
}
