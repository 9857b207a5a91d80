// Managed specification definitions: their texts, their parsing and their store in the drawing.
#include "Platform/Database/Database.h"
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Group.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Os/Clock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/ManagedSpecs/SpecDefinition.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Field;

TEST(SpecTexts, ItemsAreFoundAndReplacedByKey) {
    // The text holds "type=" while "Type=" is asked for: keys are matched without regard to case,
    // and the value is what stands between the key and the next ";".
    EXPECT_EQ(GetParamValue(L"A=1;type=5;", L"Type="), L"5");
    // A bare key carries no value, and stays when the key is set.
    std::wstring text = L"Type=;B=2;";
    // The third argument is the fallback. An empty value counts as no value, so the bare "Type="
    // gives "0" and not an empty text.
    EXPECT_EQ(GetParamValue(text, L"Type=", L"0"), L"0");
    SetParamValue(text, L"Type=", L"3");
    EXPECT_EQ(text, L"Type=;B=2;Type=3;");
    text = L"A=1;Type=2;B=3;";
    SetParamValue(text, L"Type=", L"7");
    // A key that has a value is not changed in place: its item is taken out and the new one goes
    // to the end, so the order of items is not kept.
    EXPECT_EQ(text, L"A=1;B=3;Type=7;");

    SpecDefinition spec;
    // The options are a ";" list stored inside a text that is itself split at ";". The inner
    // separators are therefore swapped for "&", so that the whole list stays one "Opt=" item.
    spec.SetOptions(L"a=1;b=&2");
    EXPECT_EQ(spec.m_strOptions, L"Opt=a=1&b=&2;");
    EXPECT_EQ(spec.GetOptions(), L"a=1;b=;2");  // "&" is the stored ";"

    // Flags are single digits found by position. "01" turns off the first and turns on the second,
    // and a flag past the end of the text reads as off.
    spec.m_strParams = L"Chset=01;Chspec=2100;";
    EXPECT_FALSE(spec.IsChsetFlag(kChsetUpdatable));
    EXPECT_TRUE(spec.IsChsetFlag(kChsetPreview));
    EXPECT_FALSE(spec.IsChsetFlag(kChsetTitle));
    // Column flags have three states, so the digit itself is returned instead of a yes or no. A
    // character that is no digit, or a position past the end, reads as 0.
    EXPECT_EQ(GetColumnFlag(L"2100", 0), 2);
    EXPECT_EQ(GetColumnFlag(L"2100", 1), 1);
    EXPECT_EQ(GetColumnFlag(L"21x0", 2), 0);
    EXPECT_EQ(GetFlagDigit(L"2100", 9), 0);

    SpecDefinition fresh;
    EXPECT_EQ(fresh.GetType(), 0);
    // -1 marks a scale that was never stored, which no real scale can be mistaken for.
    EXPECT_EQ(fresh.GetScaleParam(), -1);
    EXPECT_EQ(fresh.GetPartSpacing(), L"15");
    EXPECT_TRUE(fresh.IsChsetFlag(kChsetFromSpecRows));  // "0000011000"
}

struct SpecStore : HostTest {
    // The clock set in a test would outlast it, so it is given back here, even when an assertion
    // ends the test early.
    ~SpecStore() override { os::SetClock(std::nullopt); }

    // The id stays empty: SaveSpec is handed its key, and AddSpec makes one for a definition that
    // has none.
    static SpecDefinition Named(std::wstring name, std::wstring params = L"Version=1;") {
        SpecDefinition spec;
        spec.m_strName = std::move(name);
        spec.m_strParams = std::move(params);
        return spec;
    }
};

TEST_F(SpecStore, AreasLayersAndConstructionsAreParsed) {
    SpecDefinition spec;
    spec.m_strArea = L"-3,5,10,20";
    spec.m_strLayers = L"A,Б";
    // The marks before the numbers are dropped in the parsed list, which keeps the order of the
    // text.
    spec.m_strKonstr = L"!12;+7;*3;5";
    spec.Parse();
    ASSERT_EQ(spec.m_arrRects.size(), 1u);
    EXPECT_EQ(spec.m_arrRects[0].left, -3);
    EXPECT_EQ(spec.m_arrRects[0].bottom, 20);
    EXPECT_THAT(spec.m_arrLayers, ElementsAre(L"A", L"Б"));
    EXPECT_THAT(spec.m_arrKonstr, ElementsAre(12, 7, 3, 5));

    spec.m_strArea = L"1,2,3";
    spec.Parse();
    EXPECT_EQ(spec.m_strArea, L"");  // the whole drawing

    // An area may also name objects by handle, and their extents become the rectangles. Fractions
    // are cut off, not rounded: 1.7 gives 1 and 100.2 gives 100. "top" holds the smaller y.
    const GcDbObjectId frame = AddLine(0.5, 1.7, 100.2, 50.9);
    const GcDbObjectId gone = AddLine(0, 0, 1, 1);
    spec.m_strArea = CDrawEntity::IdToHandleText(frame);
    spec.Parse();
    ASSERT_EQ(spec.m_arrRects.size(), 1u);
    EXPECT_EQ(spec.m_arrRects[0].top, 1);
    EXPECT_EQ(spec.m_arrRects[0].right, 100);
    CDrawEntity::EraseObject(gone);
    // One erased object voids the whole list, although the second handle is still good. The
    // rectangle left from the previous Parse must go as well.
    spec.m_strArea = CDrawEntity::IdToHandleText(gone) + L";" + CDrawEntity::IdToHandleText(frame);
    spec.Parse();
    EXPECT_EQ(spec.m_strArea, L"");
    EXPECT_THAT(spec.m_arrRects, IsEmpty());
}

TEST_F(SpecStore, TheCornersOfATableComeFromTheLinesOfItsGroup) {
    // A table as the blank table draws it: the left edge first, the top rule back from the right, then the rules
    // from the top down.
    const GcDbObjectIdArray lines{AddLine(10, 100, 10, 60), AddLine(195, 100, 10, 100), AddLine(10, 85, 195, 85),
                                  AddLine(10, 60, 195, 60), AddLine(195, 100, 195, 60)};
    auto group = CreateGroup(Db(), L"Таблица");
    for (GcDbObjectId id : lines) group->append(id);
    const GcDbObjectId groupId = group.id();
    // The id is taken while the group is open, and the group is closed before the definition looks
    // it up by handle, since an object open for writing cannot be opened again for reading.
    group.close();

    SpecDefinition spec = Named(L"Т", L"Chset=1;Handle=" + CDrawEntity::IdToHandleText(groupId) + L";");
    // This call also fills the four corners, so it has to come before they are read. The inner
    // rule at y 85 adds no corner.
    EXPECT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopLeft, IsAt(10, 100));
    EXPECT_THAT(spec.m_ptTopRight, IsAt(195, 100));
    EXPECT_THAT(spec.m_ptBottomLeft, IsAt(10, 60));
    EXPECT_THAT(spec.m_ptBottomRight, IsAt(195, 60));

    auto empty = CreateGroup(Db(), L"Пустая");
    empty->append(Add<GcDbCircle>(GcGePoint3d(0, 0), 5.0));
    const std::wstring handle = CDrawEntity::IdToHandleText(empty.id());
    empty.close();
    // The handle leads to a real group here, but with only a circle in it there are no lines to
    // take corners from.
    SpecDefinition noLines = Named(L"Т", L"Chset=1;Handle=" + handle + L";");
    EXPECT_FALSE(noLines.IsInDrawing());
    SpecDefinition notUpdatable = Named(L"Т", L"Chset=0;Handle=" + CDrawEntity::IdToHandleText(groupId) + L";");
    EXPECT_FALSE(notUpdatable.IsInDrawing());
}

TEST_F(SpecStore, DefinitionsComeBackSortedOrInTheOrderAsked) {
    SpecList list;
    EXPECT_FALSE(CSpecUtil::GetSpec(&list));
    // 0 means "not found", so it cannot serve as the key of a definition.
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"А"), 0);

    for (const auto& [key, name] : {std::pair{L"1", L"Б"}, {L"2", L"А"}, {L"3", L"а"}}) {
        SpecDefinition spec = Named(name);
        ASSERT_TRUE(CSpecUtil::SaveSpec(key, spec));
    }
    // A set lives in the same store under a key starting with "$", and its area text lists the
    // keys of its members in their order.
    SpecDefinition set = Named(L"Набор");
    set.m_strArea = L"2;1";
    CSpecUtil::SaveSpec(L"$9", set);

    ASSERT_TRUE(CSpecUtil::GetSpec(&list));
    // Sorting goes by character code, so both capitals come before the small "а". The set is left
    // out because no prefix was asked for.
    EXPECT_THAT(list, ElementsAre(Field(&SpecDefinition::m_strName, L"А"), Field(&SpecDefinition::m_strName, L"Б"),
                                  Field(&SpecDefinition::m_strName, L"а")));
    list.clear();
    // With a list of keys given, the result follows that list and is not sorted.
    CSpecUtil::GetSpec(&list, 0, nullptr, L"2;1");
    EXPECT_THAT(list, ElementsAre(Field(&SpecDefinition::m_strId, L"2"), Field(&SpecDefinition::m_strId, L"1")));
    list.clear();
    CSpecUtil::GetSpec(&list, 0, nullptr, L"5;1");
    // A key that is not found still yields an entry, with an empty id, so results stay in step
    // with the keys asked for. A caller has to check the id before using an entry.
    EXPECT_THAT(list, ElementsAre(Field(&SpecDefinition::m_strId, L""), Field(&SpecDefinition::m_strId, L"1")));
    list.clear();
    // The prefix is put before each key asked for, so "9" finds "$9".
    CSpecUtil::GetSpec(&list, L'$', nullptr, L"9");
    EXPECT_THAT(list, ElementsAre(Field(&SpecDefinition::m_strArea, L"2;1")));

    EXPECT_EQ(CSpecUtil::FindSpecByName(L"б"), 1);
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"Набор"), 0);  // a set is no specification
    SpecDefinition found;
    EXPECT_FALSE(CSpecUtil::GetSpecById(found, L"9"));
    EXPECT_EQ(CSpecUtil::IdToNumber(L"$307"), 307);
    EXPECT_EQ(CSpecUtil::IdToNumber(L""), 0);
}

TEST_F(SpecStore, TheChainIsReadAsFarAsItGoesAndOlderNamesGetBraces) {
    // The third value is a number where a text is expected. Reading stops there, so the text after
    // it is not taken for a later field.
    CDrawEntity::OpenDictXrecord(L"4", kManagedSpecDict, kForWrite)
        ->setValues({{kDxfText, L"Старая [3]"}, {kDxfText, L"1,2,3,4"}, {kDxfInt16, 7}, {kDxfXdAsciiString, L"Л"}});
    SpecList list;
    CSpecUtil::GetSpec(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_strName, L"Старая {3}");
    EXPECT_EQ(list[0].m_strArea, L"1,2,3,4");
    EXPECT_EQ(list[0].m_strId, L"");
    EXPECT_EQ(list[0].m_strLayers, L"");
    // The id read from the record is empty, yet the search answers 4: it takes the number from the
    // record's key in the dictionary.
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"Старая {3}"), 4);
}

TEST_F(SpecStore, ANewDefinitionTakesAFreeKeyAndSurvivesSaving) {
    // New keys are made from the clock, so a fixed time makes them predictable and gives both
    // calls below the same stamp.
    os::SetClock(os::LocalTime{2024, 3, 7, 14, 5, 59, 0});
    SpecDefinition first = Named(L"Первая", L"Handle=1F;Version=1;");
    SpecDefinition second = Named(L"Вторая", L"Version=1;");
    const int a = CSpecUtil::AddSpec(first);
    const int b = CSpecUtil::AddSpec(second);  // the same stamp: it steps on, and overwrites nothing
    EXPECT_EQ(a, 307145900);
    EXPECT_EQ(b, 307145901);
    // AddSpec changes the caller's object: a new definition loses the handle it came with, so it
    // does not lay claim to a table already drawn for another.
    EXPECT_EQ(GetParamValue(first.m_strParams, kParamHandle), L"");
    // A record that has its key keeps it, and its table.
    SpecDefinition kept = Named(L"С ключом", L"Handle=2A;Version=1;");
    kept.m_strId = L"77";
    kept.m_strLayers = L"Слой 1";
    kept.m_strKonstr = L"!3";
    kept.SetOptions(L"x=1;y=2");
    EXPECT_EQ(CSpecUtil::AddSpec(kept), 77);
    // From here on the values come from the saved drawing, not from the objects above.
    SaveAndReopen();

    SpecDefinition read;
    ASSERT_TRUE(CSpecUtil::GetSpecById(read, L"77"));
    EXPECT_EQ(read.m_strName, L"С ключом");
    EXPECT_EQ(read.m_strId, L"77");
    EXPECT_EQ(read.GetHandle(), L"2A");
    EXPECT_EQ(read.GetOptions(), L"x=1;y=2");
    // GetSpecById parses what it reads, so the lists are filled without a call to Parse.
    EXPECT_THAT(read.m_arrLayers, ElementsAre(L"Слой 1"));
    EXPECT_THAT(read.m_arrKonstr, ElementsAre(3));
    EXPECT_EQ(CSpecUtil::FindSpecByName(L"вторая"), 307145901);
    EXPECT_TRUE(CSpecUtil::DeleteSpec(L"77"));
    EXPECT_FALSE(CSpecUtil::GetSpecById(read, L"77"));
    EXPECT_TRUE(CSpecUtil::DeleteSpec(L"77"));  // what is gone is deleted
}

}  // namespace
}  // namespace tabulon
