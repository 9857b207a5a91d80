/*
 * Tests the property rows of the category "Quorin": which objects have them, and what reading or
 * writing a row does to the object. The helpers ask for the common properties of a single object,
 * find a row by its name and go through its getter or SetCommonProperty. The tests then compare
 * the row with the data stored on the object.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/EntityProperties.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/Conventions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

// The base gets no module to load, unlike in the DrawingWindows fixture. The constructor loads it
// itself, once the ini file has been written.
struct Palette : HostTest {
    // The anchor rows are chosen when the module loads.
    explicit Palette(bool anchors = false) {
        if (anchors) CDrawEntity::WriteUserIni(L"Settings", L"CPShow", L"1");
        LoadModule(kTabulonModule);
    }

    static std::vector<std::wstring> QuorinRows(GcDbObjectId id) {
        std::vector<std::wstring> names;
        for (const PropertyRow& row : CommonProperties({id})) {
            if (row.property.category == L"Quorin") names.push_back(row.property.name);
        }
        return names;
    }
    // Searches by name alone, whatever the category. A missing row throws, so a wrong name fails
    // the test at once instead of giving an empty property.
    static PaletteProperty Row(GcDbObjectId id, std::wstring_view name) {
        for (const PropertyRow& row : CommonProperties({id})) {
            if (row.property.name == name) return row.property;
        }
        throw std::runtime_error("no such row");
    }
    // Returns whether the value was accepted. The row is looked up afresh for each call, so it
    // reflects the object as it is now.
    static bool Set(GcDbObjectId id, std::wstring_view name, const std::wstring& value) {
        return SetCommonProperty({id}, Row(id, name), value);
    }
    static std::wstring Get(GcDbObjectId id, std::wstring_view name) { return Row(id, name).get(id).value(); }
};

TEST_F(Palette, MarksAndRowsShowTheirOwnRows) {
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"1"}, {L"НТЕКСТ", L""}});
    const GcDbObjectId row = AddInsert(L"qnBlockST1", {0, -20}, {{L"НАИМЕНОВАНИЕ", L"Балка"}});
    EXPECT_THAT(QuorinRows(mark),
                ElementsAre(L"Конструкция", L"Стиль текста", L"Масштаб", L"Высота текста", L"Наклон текста",
                            L"Сжатие текста", L"Верхний отступ", L"Нижний отступ", L"Обновляемая", L"Группа"));
    // A specification row lacks three of the mark's ten rows: the two margins and the group.
    EXPECT_THAT(QuorinRows(row), ElementsAre(L"Конструкция", L"Стиль текста", L"Масштаб", L"Высота текста",
                                             L"Наклон текста", L"Сжатие текста", L"Обновляемая"));
    EXPECT_THAT(QuorinRows(AddLine(0, 0, 10, 0)), IsEmpty());
    // Having an attribute is not enough: an insert of some other block gets no rows, just like the
    // line.
    EXPECT_THAT(QuorinRows(AddInsert(L"Дверь", {50, 0}, {{L"А", L"1"}})), IsEmpty());
}

TEST_F(Palette, AMarkIsChangedThroughItsRows) {
    const int frame = CreateKonstrRecord({L"Каркас"});
    // Constructions and groups are records of separate dictionaries. That is why "Закладные" is
    // missing from the choices of the construction below.
    const int group = CreateKonstrRecord({L"Закладные"}, kGroupDict);
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"1"}, {L"НТЕКСТ", L""}});
    AddRequiredXDataToSpecAndPos(mark, 0, kNoKonstr);

    EXPECT_EQ(Get(mark, L"Конструкция"), L"<Конструкция не задана>");
    EXPECT_THAT(Row(mark, L"Конструкция").choices(), ElementsAre(L"<Конструкция не задана>", L"Каркас"));
    // The row takes the name, while the mark stores the number of the record, which is what
    // GetPosKonstr and GetPosGroup return.
    EXPECT_TRUE(Set(mark, L"Конструкция", L"Каркас"));
    EXPECT_TRUE(Set(mark, L"Группа", L"Закладные"));
    EXPECT_EQ(GetPosKonstr(mark), frame);
    EXPECT_EQ(GetPosGroup(mark), group);
    // A name without a record is refused. Going back to none is done with the "not set" entry,
    // which stores kNoKonstr.
    EXPECT_FALSE(Set(mark, L"Конструкция", L"Нет такой"));
    EXPECT_TRUE(Set(mark, L"Конструкция", L"<Конструкция не задана>"));
    EXPECT_EQ(GetPosKonstr(mark), kNoKonstr);

    EXPECT_EQ(Get(mark, L"Обновляемая"), L"Нет");
    EXPECT_TRUE(Set(mark, L"Обновляемая", L"Да"));
    EXPECT_EQ(CDrawEntity::GetXDataTypeCode(mark, kFieldApp).value().typeCode, 1);
    // "Нет" removes the extended data altogether instead of writing another type code into it.
    EXPECT_TRUE(Set(mark, L"Обновляемая", L"Нет"));
    EXPECT_FALSE(CDrawEntity::GetXDataTypeCode(mark, kFieldApp));

    // A decimal comma is accepted, but the value reads back with a point: "2,5" becomes the factor
    // 2.5 and is shown as "2.5". Text that is no number is refused.
    EXPECT_TRUE(Set(mark, L"Масштаб", L"2,5"));
    EXPECT_EQ(Peek<GcDbBlockReference>(mark)->scaleFactors().sx, 2.5);
    EXPECT_EQ(Get(mark, L"Масштаб"), L"2.5");
    EXPECT_FALSE(Set(mark, L"Масштаб", L"много"));
}

// TEST_F builds its fixture without arguments, so the anchor rows need a type of their own that
// passes true.
struct PaletteWithAnchors : Palette {
    PaletteWithAnchors() : Palette(true) {}
};

TEST_F(PaletteWithAnchors, AnyObjectFeedsAnAnchorWhileTheDrawingHasOne) {
    const GcDbObjectId line = AddLine(0, 0, 10, 0);
    // The setting alone brings no rows; they appear once the drawing has an anchor.
    EXPECT_THAT(QuorinRows(line), IsEmpty());
    CAnchorData anchor{.name = L"Длина стен", .formula = L"X*2"};
    ASSERT_NE(CAnchorUtil::AddAnchor(anchor), 0);
    EXPECT_THAT(QuorinRows(line), ElementsAre(L"Анкер", L"Формула", L"Результат"));
    // The result is calculated, so its row has no setter and can only be read.
    EXPECT_EQ(Row(line, L"Результат").set, nullptr);

    EXPECT_EQ(Get(line, L"Анкер"), L"<Анкер не задан>");
    EXPECT_TRUE(Set(line, L"Анкер", L"Длина стен"));
    EXPECT_TRUE(CAnchorUtil::HasCalcProp(line));
    EXPECT_EQ(Get(line, L"Формула"), L"X*2");

    EXPECT_TRUE(Set(line, L"Формула", L"X*3"));
    EXPECT_EQ(CAnchorUtil::ReadCalcPropXData(line)->formula, L"X*3");
    // Entering the anchor's own formula stores an empty one on the line, and the row then falls
    // back to the anchor's "X*2". Only a differing formula, such as "X*3", is kept with the
    // object.
    EXPECT_TRUE(Set(line, L"Формула", L"X*2"));
    EXPECT_EQ(CAnchorUtil::ReadCalcPropXData(line)->formula, L"");
    EXPECT_EQ(Get(line, L"Формула"), L"X*2");

    EXPECT_TRUE(Set(line, L"Анкер", L"<Анкер не задан>"));
    EXPECT_FALSE(CAnchorUtil::HasCalcProp(line));
}

}  // namespace
}  // namespace tabulon
