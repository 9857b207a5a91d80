// The rows of the properties palette, as the workbench shows them for what is selected.
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/EntityProperties.h"
#include "Tests/Support/HostTest.h"

namespace {

struct EntityProperties : HostTest {
    // Tells three outcomes apart: a text, nullopt for a row whose entities differ, and "no such
    // row", so that a misspelt name cannot pass for a mixed value.
    static std::optional<std::wstring> Value(const GcDbObjectIdArray& entities, std::wstring_view name) {
        for (const PropertyRow& row : CommonProperties(entities)) {
            if (row.property.name == name) return row.value;
        }
        return L"no such row";
    }
};

TEST_F(EntityProperties, TheKindIsNamedInRussianAndDiffersForAMixedSelection) {
    const GcDbObjectId line = AddLine(0, 0, 10, 0);
    const GcDbObjectId circle = Add<GcDbCircle>(GcGePoint3d(20, 0), 5.0);
    EXPECT_EQ(Value({line}, L"Тип"), L"Отрезок");
    EXPECT_EQ(Value({circle}, L"Тип"), L"Круг");
    EXPECT_EQ(Value({line, AddLine(0, 5, 10, 5)}, L"Тип"), L"Отрезок");
    EXPECT_EQ(Value({line, circle}, L"Тип"), std::nullopt);
}

TEST_F(EntityProperties, TheLinetypesOfLayerAndBlockAreShownAndChosenInRussian) {
    const GcDbObjectId line = AddLine(0, 0, 10, 0);
    EXPECT_EQ(Value({line}, L"Тип линий"), L"ПоСлою");
    for (const PropertyRow& row : CommonProperties({line})) {
        if (row.property.name != L"Тип линий") continue;
        EXPECT_THAT(row.property.choices(), testing::IsSupersetOf({L"ПоСлою", L"ПоБлоку"}));
        // The value goes in by the name shown to the user, while the entity stores the linetype as
        // "ByBlock".
        EXPECT_TRUE(SetCommonProperty({line}, row.property, L"ПоБлоку"));
    }
    // This also catches a missing row, for which the loop above would run through without checking
    // anything.
    EXPECT_EQ(One<GcDbLine>().linetype(), L"ByBlock");
}

}  // namespace
