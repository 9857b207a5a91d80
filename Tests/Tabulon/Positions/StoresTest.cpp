/*
 * Checks how constructions, groups, item records and position marks are stored in a drawing and
 * read back. Constructions and groups are addressed by numbers made from the clock, items by their
 * key within a construction, and marks carry the numbers of their construction and group. Tests
 * that expect a particular number pin the clock first. ReadPosRecord gathers a mark's attributes
 * and XData into one AttRec.
 */
#include "Platform/Os/Clock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/ManagedSpecs/SpecKeys.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Field;

struct Stores : HostTest {
    // A pinned clock outlives the fixture object, so it is released here, which also happens when
    // an ASSERT leaves the test early.
    ~Stores() override { os::SetClock(std::nullopt); }

    static CSpecItem Bar(const std::wstring& key, double length) {
        return {.Key = key, .Steel = L"С245", .Idd = L"12", .Class = L"А400", .DbFile = L"арм.txt", .Length = length};
    }
};

TEST_F(Stores, ConstructionsGroupsAndItemsSurviveSaving) {
    os::SetClock(os::LocalTime{2024, 2, 3, 9, 5, 7, 43});
    const int frame = CreateKonstrRecord({L"Кр-10", 0, L"3", L"-2", {.mass = L"12,5", .note = L"Прим."}, true});
    // The digits are month 2, day 03, hour 09, second 07 and then 43 / 10 as 04.
    EXPECT_EQ(frame, 203090704);
    CreateKonstrRecord({L"Кр-2"});
    CreateKonstrRecord({L"кр-1"});
    const int group = CreateKonstrRecord({L"Детали"}, kGroupDict);
    // One reading of the clock: each record takes the next number that neither dictionary uses, so a section keyed
    // by the group's number is never taken for the first construction.
    EXPECT_EQ(group, frame + 3);
    ASSERT_TRUE(Bar(L"1/2*", 1200).Write(frame));
    ASSERT_TRUE(WriteUSpecRecord(L"5", frame, {L"Болт", L"ГОСТ 7798", L"0,1", L""}));
    SaveAndReopen();

    // Names sort by the value of their digits and regardless of case, so Кр-2 precedes Кр-10
    // although it was created later.
    EXPECT_THAT(KonstrList::ReadAll(),
                ElementsAre(Field(&KonstrRecord::name, L"кр-1"), Field(&KonstrRecord::name, L"Кр-2"),
                            Field(&KonstrRecord::name, L"Кр-10")));
    const KonstrRecord read = ReadKonstrRecord(frame);
    EXPECT_TRUE(read.priority);
    EXPECT_EQ(read.quantity, L"3");
    EXPECT_EQ(JoinKonstrExtra(read.extra), L"12,5$$Прим.$$");
    EXPECT_EQ(FindKonstrNumber(L"КР-10"), frame);
    EXPECT_EQ(FindKonstrNumber(L"$Кр-10"), frame);
    EXPECT_EQ(FindKonstrByColumnNumber(0, 2).value().number, frame);
    EXPECT_EQ(FindKonstrNumber(L"Детали"), kNoKonstr);
    EXPECT_EQ(GetGroupName(group), L"Детали");

    EXPECT_TRUE(CSpecItem::ReadByKey(L"1/2*", frame).value().IsSameParams(Bar(L"1/2*", 1200)));
    EXPECT_FALSE(CSpecItem::ReadByKey(L"1/2*", kNoKonstr));
    // The similar position is named as its marks bear it, not by the key its record is kept under.
    EXPECT_THAT(Bar(L"7", 1205).FindSimilar(frame, -5), ElementsAre(L"1/2* L=1200.000000"));
    // The limit is inclusive: 1205 is 5 away from 1200 and was found, while 1206 is 6 away.
    EXPECT_THAT(Bar(L"7", 1206).FindSimilar(frame, 5), IsEmpty());
    EXPECT_EQ(ReadUSpecRecord(L"5", frame).value().designation, L"ГОСТ 7798");
}

TEST_F(Stores, AMissingConstructionComesBackButAMissingGroupDoesNot) {
    EXPECT_EQ(ReadKonstrRecord(kNoKonstr).name, L"<Конструкция не задана>");
    EXPECT_EQ(ReadKonstrRecord(kSeveralKonstrs).name, L"<...>");
    EXPECT_EQ(ReadKonstrRecord(7, kGroupDict).name, L"<Группа не задана>");
    EXPECT_EQ(CSpecItem::GetDictName(7, false), L"QUORIN_SPEC");
    // Reading construction 7 creates it under a generated name and reports that, which is why the
    // next line finds a record. The group read with the same number above left nothing behind.
    EXPECT_THAT(Do([] { ReadKonstrRecord(7); }), HasSubstr(L"с названием: Конструкция_7"));
    EXPECT_EQ(FindKonstrRecord(7).value().quantity, L"");
    EXPECT_THAT(KonstrList::ReadAll(kGroupDict), IsEmpty());
}

TEST_F(Stores, APositionTakesACopyOfItsItemIntoAnotherConstruction) {
    const int from = CreateKonstrRecord({L"Кр-1"});
    const int to = CreateKonstrRecord({L"Кр-2"});
    const GcDbObjectId counted = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"3 (200)"}, {L"КОЛИЧЕСТВО", L"0,5"}});
    const GcDbObjectId bare = AddInsert(L"qnBlockPos", {}, {{L"ПОЗИЦИЯ", L"4"}, {L"КОЛИЧЕСТВО", L""}});
    Bar(L"3", 900).Write(from);
    SetPosKonstr(counted, from);
    SetPosGroup(counted, 9);
    // Moving a mark copies its item and leaves the first one in place. The item is looked up as 3,
    // without the pitch in brackets; mark 4 has no item and moves all the same.
    for (const GcDbObjectId id : {counted, bare}) SetPosKonstr(id, to);

    for (const int konstr : {from, to}) EXPECT_EQ(CSpecItem::ReadByKey(L"3", konstr).value().Length, 900);
    EXPECT_THAT(SelectPosOfKonstr(from), IsEmpty());
    EXPECT_THAT(SelectPosOfKonstr(9, Gathering::kGroup), ElementsAre(counted));
    EXPECT_THAT(SelectPosOfKonstr(to, Gathering::kKonstr, L"3"), ElementsAre(counted));
    EXPECT_THAT(SelectPosOfKonstr(to, Gathering::kKonstr, kWithQuantity), ElementsAre(counted));
    EXPECT_THAT(SelectPosOfKonstr(to, Gathering::kKonstr, kWithoutQuantity), ElementsAre(bare));
    GcDbObjectIdArray ids{counted};
    // Marks found are appended with no check for duplicates: the first call adds nothing, the
    // second adds counted again and then bare.
    EXPECT_TRUE(KonstrHasNoPositions(from, &ids));
    EXPECT_FALSE(KonstrHasNoPositions(to, &ids));
    EXPECT_THAT(ids, ElementsAre(counted, counted, bare));
}

TEST_F(Stores, ManagedSpecificationKeysStepPastTakenOnes) {
    os::SetClock(os::LocalTime{2024, 3, 7, 14, 5, 59, 0});
    CDrawEntity::WriteDictInt(1, L"307145900", kManagedSpecDict);
    CDrawEntity::WriteDictInt(1, L"$307145901", kManagedSpecDict);
    // The first argument is an offset from 307145900, and plain and prefixed keys are looked up
    // separately. The plain 307145900 is taken, so 307145901 comes next; with the prefix the first
    // is free, but offset 1 meets a taken key and steps on to 307145902. The result does not
    // include the prefix.
    EXPECT_EQ(NewTimeStampId(), L"307145901");
    EXPECT_EQ(NewTimeStampId(0, kSpecSetPrefix), L"307145900");
    EXPECT_EQ(NewTimeStampId(1, kSpecSetPrefix), L"307145902");
    EXPECT_EQ(NewTimeStampId(3), L"307145903");
}

using RecordReader = HostTest;

AttRec Read(const TagValues& attributes, const ReadOptions& options = {}) {
    return ReadPosRecord(AddInsert(L"qnBlockST-4", {}, attributes), options).value();
}

TEST_F(RecordReader, TagsBecomeFields) {
    struct Case {
        TagValues attributes;
        std::wstring AttRec::*field;
        std::wstring expected;
    };
    // Numbered tags join in the order of their numbers, not of insertion: а|б. A dollar sign is
    // accepted before МАССА but not before ШАГ. The IDD at the end of a name is cut off, Балка Ба1
    // to Балка, while an IDD that starts with a dollar sign leaves ItemName empty.
    for (const Case& test : std::vector<Case>{
             {{{L"ПОЗИЦИЯ", L"  7"}}, &AttRec::Pos, L"7"},
             {{{L"$МАССА", L"1,5"}}, &AttRec::Mass, L"1,5"},
             {{{L"$ШАГ", L"200"}}, &AttRec::Step, L""},
             {{{L"ОБОЗНАЧЕНИЕ2", L"б"}, {L"ОБОЗНАЧЕНИЕ", L"а"}}, &AttRec::Designation, L"а|б"},
             {{{L"КОЛИЧЕСТВО", L"2"}, {L"КОЛИЧЕСТВОН", L"4"}, {L"МНОЖИТЕЛЬ", L"3"}}, &AttRec::Kol, L"2|4*3"},
             {{{L"ДЛИНА", L" L=1200"}}, &AttRec::Length, L"1200"},
             {{{L"ДЛИНА", L"м.п."}}, &AttRec::Length, L""},
             {{{L"FILE", L"a.QOR"}, {L"IDD", L"Ба1"}, {L"НАИМЕНОВАНИЕ", L"Балка Ба1"}}, &AttRec::ItemName, L"Балка"},
             {{{L"FILE", L"a.qor"}, {L"IDD", L"$Ба1"}, {L"НАИМЕНОВАНИЕ", L"Балка"}}, &AttRec::ItemName, L""},
             {{{L"FILE", L"s:)"}, {L"СЕТКА", L"4С"}, {L"РАЗМЕРЫ", L"2х3"}}, &AttRec::Name, L"4С|/|2х3|25+25/25+25"},
         }) {
        EXPECT_EQ(Read(test.attributes).*test.field, test.expected);
    }
    EXPECT_TRUE(Read({{L"КОЛИЧЕСТВО", L"м.п."}}).RunningMetres);
    EXPECT_EQ(Read({{L"ПОЗИЦИЯ_2", L"2"}, {L"ПОЗИЦИЯ", L"1"}}, {.tagIndex = 2}).Pos, L"2");
    EXPECT_FALSE(ReadPosRecord(AddLine(0, 0, 1, 1)));
}

TEST_F(RecordReader, ARowHasTheColumnsOfItsBlockNameAndThenItsComposition) {
    const AttRec row = Read({{L"КОЛИЧЕСТВО2", L"8"}, {L"КОЛИЧЕСТВО4", L"9"}, {L"СОСТАВ", L"1=2;3;5=0,5"}},
                            {.columnCount = kColumnsFromBlockName});
    // The block name gives three places: КОЛИЧЕСТВО2 fills the second, the gaps get a dash and
    // КОЛИЧЕСТВО4 lies beyond them. The composition follows, an entry without an equals sign
    // counting as 1, so 1=2;3;5=0,5 adds 2, 1 and 0,5.
    EXPECT_THAT(row.Quantities, ElementsAre(L"-", L"8", L"-", L"2", L"1", L"0,5"));
    EXPECT_THAT(row.Composition, ElementsAre(L"1", L"3", L"5"));
}

TEST_F(RecordReader, AttributesWinOverXDataOnlyWhenTheySaySomething) {
    const int frame = CreateKonstrRecord({L"Каркас"});
    const PosXData data{.code = -1, .konstrNumber = 5, .length = L"2500", .groupNumber = 6};
    data.Write(AddInsert(L"qnBlockPos", {}, {{L"КОНСТРУКЦИЯ", L"Каркас"}, {L"ДЛИНА", L"100"}}));
    data.Write(AddInsert(L"qnBlockPos", {}, {{L"КОНСТРУКЦИЯ", L"Нет"}, {L"ДЛИНА", L""}}));
    SaveAndReopen();

    // Ids are fetched anew after the reopening. The first mark names a construction that exists
    // and has a length of its own. The second names one that does not exist and has an empty
    // length, so 5 and 2500 come from XData.
    const AttRec named = ReadPosRecord(EntityIds().at(0)).value();
    EXPECT_EQ(std::tie(named.KonstrNumber, named.Length, named.LengthFromXData), std::tuple(frame, L"100", false));
    const AttRec stored = ReadPosRecord(EntityIds().at(1)).value();
    EXPECT_EQ(std::tie(stored.KonstrNumber, stored.Length, stored.LengthFromXData), std::tuple(5, L"2500", true));
    EXPECT_EQ(std::tie(stored.XDataCode, stored.GroupNumber), std::tuple(-1, 6));
}

}  // namespace
}  // namespace tabulon
