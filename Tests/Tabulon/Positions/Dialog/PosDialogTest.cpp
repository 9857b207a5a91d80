#include "Platform/Database/BlockSource/BlockSource.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Positions/ColorItems.h"
#include "Tabulon/Positions/Dialog/DialogPos.h"
#include "Tabulon/Positions/Dialog/MarkKonstr.h"
#include "Tabulon/Positions/KonstrStore.h"
#include "Tabulon/Positions/PosTexts.h"
#include "Tabulon/Positions/PosXData.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

using testing::Field;

namespace tabulon {
namespace {

// The way the placement uses the dialog: pre-selected marks are edited; otherwise a new mark is put at 100,100 with
// the page's texts, and the dialog writes its data into it.
struct PosDialog : HostTest {
    PosDialog() : HostTest({kTabulonModule}) {
        StartDocDataManager();
        DefineCommand(
            L"TESTPOS",
            [this] {
                CDialogPosTab dialog;
                dialog.SetPositionsToEdit(gcedSSGetFirst());
                if (lengthSource) dialog.SetLengthSource(lengthSource);
                if (dialog.DoModal() != IDOK || dialog.EditedPosition()) return;
                placed = AddInsert(L"qnBlockPos", {100, 100},
                                   {{L"ПОЗИЦИЯ", dialog.page.upperText},
                                    {L"НТЕКСТ", dialog.page.lowerText},
                                    {L"КОЛИЧЕСТВО", dialog.page.quantityText}});
                dialog.WriteMarkData(placed);
                dialog.PutPropsToObject(placed);
            },
            kCmdModal | kCmdUsePickSet);
    }
    ~PosDialog() override { StopDocDataManager(); }

    // The rebar of diameter 10 in the shipped base.
    void ChooseRebar() {
        Run(L":click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:doubleclick 210");
    }

    GcDbObjectId lengthSource;
    GcDbObjectId placed;
};

TEST_F(PosDialog, ADatabasePositionKeepsItsElementUnderItsNumber) {
    Run(L"TESTPOS\n:set 201 5\n:set 204 3");
    ChooseRebar();
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  10");
    Run(L":set 209 1200\n:click 1");
    const auto item = CSpecItem::ReadByKey(L"5", kNoKonstr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Idd, L"10");
    EXPECT_EQ(item->DbFile, L"Арматура");
    EXPECT_EQ(item->Class, L"A-III");
    EXPECT_EQ(item->Length, 1200);
    const PosXData xdata = PosXData::Read(placed);
    EXPECT_EQ(xdata.code, kQuantityHidden);
    EXPECT_EQ(xdata.autoNumber, 0);
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(placed), L"КОЛИЧЕСТВО"), L"3");
    // The element is the record's: a free position's texts are not given to the mark.
    EXPECT_EQ(Peek<GcDbBlockReference>(placed)->attributeIds().size(), 3u);
    // The defaults of the next new mark.
    EXPECT_EQ(CDrawEntity::ReadDictString(L"KOL_VYNS"), L"3");
    EXPECT_EQ(CDrawEntity::ReadDictString(L"TXTTOP_VYN"), L"5");
}

// A drawing made before holds the last mark's texts, its quantity only as a number: a new mark starts from them, and
// placing it stores each again with its kind of entry, the quantity as typed besides. A quantity shown in the lower
// text makes that text anew.
TEST_F(PosDialog, TheLastMarkOfAnOlderDrawingComesBackAsItWasStored) {
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {
        {L"KOL_VYN", L"40 3"}, {L"TXTTOP_VYN", L"1 7"}, {L"TXTBOT_VYN", L"1 шаг 200"}, {L"TXTBOT_KOL", L"90 0"}};
    for (const auto& [key, entry] : stored) StoreInDrawing(key, entry);
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(201), L"7");
    EXPECT_EQ(Run(L":print page.202"), L"\nшаг 200");  // the dialog has a 202 of its own
    EXPECT_EQ(ControlText(204), L"3");
    EXPECT_EQ(ControlText(248) + ControlText(249), L"00");
    Run(L":click 1");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
    EXPECT_EQ(StoredInDrawing(L"KOL_VYNS"), L"1 3");

    StoreInDrawing(L"TXTBOT_KOL", L"90 1");
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(248) + ControlText(249), L"01");
    EXPECT_EQ(Run(L":print page.202"), L"\nшт. 3");
    Run(L":click 2");
}

// A user's file written before gives a new mark its layer, construction, group and switches; placing it keeps them in
// the drawing with their kinds of entry and leaves the file as it was.
TEST_F(PosDialog, TheMarkSettingsOfAnOlderUserFileComeBackAsTheyWereStored) {
    Run(L"-LAYER\n_N\nМарки\n\n");
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {{L"LAYER_VYN", L"1 Марки"},
                                                                {L"KONSTR_VYN", L"90 0"},
                                                                {L"GROUP_VYN", L"90 0"},
                                                                {L"AUTOPOS_VYN", L"90 0"},
                                                                {L"UPDATED_VYN", L"90 1"}};
    std::vector<std::wstring> lines{L"[Position]"};
    for (const auto& [key, entry] : stored) lines.push_back(key + std::wstring(L"=") + (wcschr(entry, L' ') + 1));
    lines.insert(lines.end(), {L"ROT_VYN=1", L"MaxDial=1"});  // which the dialog writes to the file alone
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, lines));
    const std::optional<std::wstring> before = os::ReadTextFile(userIni);
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(246) + ControlText(248) + ControlText(423), L"101");
    EXPECT_EQ(ControlText(245), L"Марки");
    Run(L":set 201 4\n:click 1");
    for (const auto& [key, entry] : stored) EXPECT_EQ(StoredInDrawing(key), entry) << key;
    // Only the collapse state that every dialog hands on to the next is added.
    EXPECT_EQ(os::ReadTextFile(userIni), *before + L"[General]\nMaxDial=0\n");
}

// The element may be picked before the number is typed. On the way to "12" the number "1" shows the element of
// position 1; the new number gets the picked element back.
TEST_F(PosDialog, AnElementPickedBeforeTheNumberIsTyped) {
    Run(L"TESTPOS\n:set 201 1");
    ChooseRebar();
    Run(L":set 209 1000\n:click 1");

    Run(L"TESTPOS\n:set 201\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 12\n:doubleclick 210");
    Run(L":set 201 1");
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  10");
    Run(L":set 201 12");
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  12");
    Run(L":set 209 900\n:click 1");
    const auto item = CSpecItem::ReadByKey(L"12", kNoKonstr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Idd, L"12");
    EXPECT_EQ(item->Class, L"A-III");
    EXPECT_EQ(CSpecItem::ReadByKey(L"1", kNoKonstr)->Idd, L"10");
}

// A mesh is counted by the piece; the length typed for the profile before stays out of its mark and record.
TEST_F(PosDialog, AMeshTakesNoLengthFromTheElementBefore) {
    Run(L"TESTPOS\n:set 201 5");
    ChooseRebar();
    Run(L":set 209 5950\n:click 207\n:choose 228 Сетки");
    Run(L":click 252\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:click 1");
    Run(L":click 253\n:choose 208 Арматура\n:choose 209 A-I\n:choose 210 6\n:click 1\n:click 1");
    EXPECT_EQ(ControlText(307), L"Сетка по ГОСТ 23279-2012");
    EXPECT_EQ(ControlText(209), L"");
    Run(L":click 1");
    const auto item = CSpecItem::ReadByKey(L"5", kNoKonstr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->DbFile, L"S:)");
    EXPECT_EQ(item->Length, 0);
}

TEST_F(PosDialog, AFreePositionKeepsWhatTheUserTypedAndNoItemRecord) {
    Run(L"TESTPOS\n:set 201 7\n:set 203 Болт М12\n:set 202 ГОСТ 7798\n:set 205 0,1\n:set 206 оцинк.\n:click 1");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"7", kNoKonstr));
    const auto own = ReadUSpecRecord(L"7", kNoKonstr);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->name, L"Болт М12");
    EXPECT_EQ(own->mass, L"0,1");
    const auto& mark = *Peek<GcDbBlockReference>(placed);
    EXPECT_EQ(AttributeValue(mark, L"НАИМЕНОВАНИЕ"), L"Болт М12");
    EXPECT_EQ(AttributeValue(mark, L"ОБОЗНАЧЕНИЕ"), L"ГОСТ 7798");
    EXPECT_TRUE(AttributeOf(mark, L"ПРИМЕЧАНИЕ").isInvisible());

    // The same number brings the texts back.
    Run(L"TESTPOS\n:set 201 7");
    EXPECT_EQ(ControlText(203), L"Болт М12");
}

// With nothing stored the dialog opens collapsed, and a typed number leaves it as it is: the number of an element
// hides the button, a free number brings it back for the own texts.
TEST_F(PosDialog, OpensCollapsedAndTheNumberKeepsItSo) {
    const auto button = [] { return GetScriptWindow()->GetDlgItem(kCollapseButton); };
    Run(L"TESTPOS\n:set 201 1");
    ChooseRebar();
    Run(L":set 209 1000\n:click 1");

    Run(L"TESTPOS");
    const int collapsed = GetScriptWindow()->GetClientRect().Height();
    EXPECT_EQ(collapsed, GetScriptWindow()->GetDlgItem(kCollapseLine)->GetRectInParent().bottom + 6);
    for (const auto& [number, free] : {std::pair(L"5", true), std::pair(L"1", false), std::pair(L"7", true)}) {
        Run(std::wstring(L":set 201 ") + number);
        EXPECT_EQ(GetScriptWindow()->GetClientRect().Height(), collapsed) << number;
        EXPECT_EQ(button()->IsWindowVisible(), free) << number;
        EXPECT_EQ(ControlText(kCollapseButton), L"< >") << number;
    }
    Run(L":click 10001\n:click 2");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"MaxDial"), L"1");
}

TEST_F(PosDialog, AnAutomaticNumberIsMadeOfProfileAndLength) {
    Run(L"TESTPOS\n:check 248 1");
    ChooseRebar();
    Run(L":set 209 1500");
    EXPECT_EQ(ControlText(201), L"10-150");
    Run(L":click 1");
    EXPECT_EQ(PosXData::Read(placed).autoNumber, 1);
    EXPECT_EQ(CSpecItem::ReadByKey(L"10-150", kNoKonstr).value().Length, 1500);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Position", L"AUTOPOS_VYN"), 1);
}

// Each new length makes the number anew: a product typed before leaves nothing of itself behind.
TEST_F(PosDialog, AnAutomaticNumberFollowsTheLengthAsItNowStands) {
    Run(L"TESTPOS\n:check 248 1\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 14\n:doubleclick 210");
    const std::pair<const wchar_t*, const wchar_t*> kLengths[] = {
        {L"2х750", L"14-2х750"}, {L"1500", L"14-150"}, {L"2х750", L"14-2х750"}, {L"1000+500", L"14-150"}};
    for (const auto& [length, number] : kLengths) {
        Run(std::wstring(L":set 209 ") + length);
        EXPECT_EQ(ControlText(201), number) << length;
    }
    Run(L":click 1");
    EXPECT_EQ(CSpecItem::ReadByKey(L"14-150", kNoKonstr).value().Length, 1500);
}

// The same through the command that places marks.
TEST_F(PosDialog, MarksPlacedByTheCommandCarryWhatTheDialogSays) {
    gcedSSSetFirst({AddLine(0, 0, 3000, 0)});
    Run(L"POS_QN\n:check 248 1");
    ChooseRebar();
    EXPECT_EQ(ControlText(201), L"10-300");
    Run(L":set 204 4\n:click 1\n1500,0\n1800,600");
    const auto& bars = InsertWith(L"ПОЗИЦИЯ", L"10-300");
    EXPECT_EQ(AttributeValue(bars, L"КОЛИЧЕСТВО"), L"4");
    EXPECT_EQ(PosXData::Read(bars.objectId()).autoNumber, 1);
    EXPECT_EQ(CSpecItem::ReadByKey(L"10-300", kNoKonstr).value().Length, 3000);

    Run(L"POS_QN\n:check 248 0\n:set 201 2\n:set 203 Закладная деталь\n:click 1\n500,0\n700,-400");
    const auto& part = InsertWith(L"ПОЗИЦИЯ", L"2");
    EXPECT_EQ(AttributeValue(part, L"НАИМЕНОВАНИЕ"), L"Закладная деталь");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"2", kNoKonstr));
}

TEST_F(PosDialog, ThePageRefusesWhatCannotBeAMark) {
    Run(L"TESTPOS");
    EXPECT_THAT(Run(L":set 201 \n:click 1"), HasSubstr(L"Не задана позиция."));
    // A scale that is no number is refused, not passed over for the one before.
    EXPECT_THAT(Run(L":set 201 1\n:set page.205 два\n:click 1"), HasSubstr(L"Введите число."));
    EXPECT_FALSE(placed);
    EXPECT_THAT(Run(L":set page.205 0\n:click 1"), HasSubstr(L"Масштаб должен быть положительным."));
    // A trailing blank is refused only when the info line shows an element.
    Run(L":set page.205 1\n:set 201 12 ");
    ChooseRebar();
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"имеются пробелы"));
}

TEST_F(PosDialog, EditingSeveralMarksKeepsWhatDiffersAndEachScale) {
    const GcDbObjectIdArray marks{
        AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}, {L"КОЛИЧЕСТВО", L"2"}}),
        AddInsert(L"qnBlockPos", {0, 20}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}, {L"КОЛИЧЕСТВО", L"2"}}),
        AddInsert(L"qnBlockPos", {0, 40}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}, {L"КОЛИЧЕСТВО", L"3"}})};
    Open<GcDbBlockReference>(marks[1], kForWrite)->setScaleFactors({-2, 2, 1});
    gcedSSSetFirst(marks);
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(204), L"<>");
    Run(L":set page.202 шаг 200\n:click 1");
    EXPECT_THAT(ValuesOfTag(L"КОЛИЧЕСТВО"), ElementsAre(L"2", L"2", L"3"));
    EXPECT_THAT(ValuesOfTag(L"НТЕКСТ"), ElementsAre(L"шаг 200", L"шаг 200", L"шаг 200"));
    EXPECT_EQ(Peek<GcDbBlockReference>(marks[1])->scaleFactors().sx, -2);
    EXPECT_EQ(Peek<GcDbBlockReference>(marks[2])->scaleFactors().sx, 1);
    EXPECT_FALSE(placed);
}

TEST_F(PosDialog, AMarkThatCannotBeWrittenKeepsTheDialogOpen) {
    const GcDbObjectIdArray marks{AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}}),
                                  AddInsert(L"qnBlockPos", {0, 20}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}}),
                                  AddInsert(L"qnBlockPos", {0, 40}, {{L"ПОЗИЦИЯ", L"3"}, {L"НТЕКСТ", L""}})};
    gcedSSSetFirst(marks);
    Run(L"TESTPOS\n:set page.202 шаг 100");
    Open<GcDbBlockReference>(marks[1], kForWrite)->erase();
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Ошибка добавления записи в словарь."));
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(marks[2]), L"НТЕКСТ"), L"шаг 100");
    EXPECT_EQ(ControlText(204), L"");  // still open
}

TEST_F(PosDialog, MarksOfDifferentNumbersStoreNoRecordUnderTheMixedValue) {
    gcedSSSetFirst({AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"3"}}),
                    AddInsert(L"qnBlockPos", {0, 20}, {{L"ПОЗИЦИЯ", L"4"}})});
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(201), L"<>");
    ChooseRebar();
    Run(L":click 1");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"<>", kNoKonstr));
    EXPECT_THAT(ValuesOfTag(L"ПОЗИЦИЯ"), ElementsAre(L"3", L"4"));
}

TEST_F(PosDialog, ADynamicMarkInRunningMetresCountsInItsTotal) {
    ASSERT_FALSE(CompileBlockSource(Db(),
                                    LR"(
        block qnBlockPos-L1
          line 0,0 1000,0
          distance Смещение 1000
            stretch from=999,-1 to=1001,1
    )"));
    const TagValues tags{{L"ПОЗИЦИЯ", L"2"}, {L"КОЛИЧЕСТВО", L"1"}, {L"ВСЕГО", L""}, {L"МП", L""}, {L"ДЛИНА", L"6000"}};
    const GcDbObjectId bars = AddInsert(L"qnBlockPos-L1", {0, 0}, tags);
    gcedSSSetFirst({bars});
    EXPECT_THAT(Run(L"TESTPOS\n:print page.311"), testing::EndsWith(L"1"));
    Run(L":set 204 12,5\n:click 1");
    const auto& mark = *Peek<GcDbBlockReference>(bars);
    EXPECT_EQ(AttributeValue(mark, L"ВСЕГО"), L"12,5");
    EXPECT_EQ(AttributeValue(mark, L"МП"), L"+");
    EXPECT_EQ(AttributeValue(mark, L"КОЛИЧЕСТВО"), L"1");

    // A plain mark takes the quantity itself, and its МП is the user's.
    const GcDbObjectId plain =
        AddInsert(L"qnBlockPos", {0, 50}, {{L"ПОЗИЦИЯ", L"3"}, {L"КОЛИЧЕСТВО", L""}, {L"МП", L"x"}});
    gcedSSSetFirst({plain});
    Run(L"TESTPOS\n:set 204 4\n:click 1");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(plain), L"КОЛИЧЕСТВО"), L"4");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(plain), L"МП"), L"x");
}

TEST_F(PosDialog, TheLayerIsTheCurrentOneOrTheChosenOne) {
    CDrawEntity::SetSettingString(L"Position", L"LAYER_VYN", L"*ТЕКУЩИЙ*");
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(246), L"0");
    Run(L":set page.201 1\n:click 1");
    EXPECT_EQ(CDrawEntity::GetSettingString(L"Position", L"LAYER_VYN"), L"*ТЕКУЩИЙ*");
    CDrawEntity::SetSettingString(L"Position", L"LAYER_VYN", L"");
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(246), L"1");
    Run(L":set page.201 1\n:click 1");
    EXPECT_EQ(CDrawEntity::GetSettingString(L"Position", L"LAYER_VYN"), L"0");
}

TEST_F(PosDialog, ALengthFromAnObjectTakesItsElementAndABackLinkOnly) {
    ColorItems table;
    table.items = {L"1#Арматура#A-III#10#"};
    table.useColors = true;
    SaveColorItems(table, false);
    lengthSource = AddLine(0, 0, 2000, 0);
    Open<GcDbEntity>(lengthSource, kForWrite)->setColorIndex(1);
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  10");
    EXPECT_EQ(ControlText(209), L"2000");
    Run(L":set 201 4\n:click 1");
    const ValueList link = CDrawEntity::GetXData(lengthSource);
    ASSERT_EQ(link.size(), 2u);
    EXPECT_EQ(link[1].asText(), CDrawEntity::IdToHandleText(placed));
    EXPECT_EQ(PosXData::Read(placed).colorFlags, CDialogPos::kLinkedColour);

    // A length taken from another mark links the new mark to itself, and its data names itself.
    lengthSource = AddInsert(L"qnBlockPos", {0, 50}, {{L"ПОЗИЦИЯ", L"2"}, {L"ДЛИНА", L"1500"}});
    Open<GcDbEntity>(lengthSource, kForWrite)->setColorIndex(1);
    Run(L"TESTPOS");
    EXPECT_EQ(ControlText(209), L"1500");
    Run(L":set 201 7\n:click 1");
    ASSERT_TRUE(placed);
    EXPECT_EQ(PosXData::Read(placed).lengthSourceHandle, CDrawEntity::IdToHandleText(placed));
    EXPECT_THAT(CDrawEntity::GetXData(lengthSource), IsEmpty());

    // A leader whose length is taken keeps its own data.
    lengthSource = AddLine(0, 10, 500, 10);
    CDrawEntity::SetXDataTypeCode(lengthSource, kTypePosLeader);
    Run(L"TESTPOS\n:set 201 6\n:click 1");
    EXPECT_EQ(GetQuorinTypeCode(lengthSource), kTypePosLeader);
}

TEST_F(PosDialog, AMarkWithoutTheColourLinkLeavesAnotherMarksLinkAlone) {
    lengthSource = AddLine(0, 0, 2000, 0);
    const GcDbObjectId other = AddInsert(L"qnBlockPos", {0, 50}, {{L"ПОЗИЦИЯ", L"2"}});
    const ValueList link{{kDxfRegAppName, kQuorinApp}, {kDxfXdAsciiString, CDrawEntity::IdToHandleText(other)}};
    ASSERT_TRUE(CDrawEntity::SetXData(lengthSource, link));
    Run(L"TESTPOS\n:set 201 4\n:click 1");
    ASSERT_TRUE(placed);
    EXPECT_EQ(PosXData::Read(placed).colorFlags, 0);
    EXPECT_EQ(CDrawEntity::GetXData(lengthSource), link);
}

TEST_F(PosDialog, AnElementWithoutAColourAsksBeforeTheLinkIsDropped) {
    SaveColorItems({{L"1#Арматура#A-III#10#"}, true}, false);
    lengthSource = AddLine(0, 0, 2000, 0);
    Open<GcDbEntity>(lengthSource, kForWrite)->setColorIndex(1);
    Run(L"TESTPOS\n:set 201 4\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 12\n:doubleclick 210");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"не найден цвет элемента"));
    Run(L":answer cancel");
    EXPECT_FALSE(placed);
    Run(L":click 1\n:answer ok");
    ASSERT_TRUE(placed);
    EXPECT_EQ(PosXData::Read(placed).colorFlags, 0);
    EXPECT_THAT(CDrawEntity::GetXData(lengthSource), IsEmpty());
}

TEST_F(PosDialog, ColourItemsAreReadAsTheirPartsAndLinetypesAloneCount) {
    std::wstring color = L"3*DASHED";
    EXPECT_EQ(SplitAtStar(color), L"DASHED");
    EXPECT_EQ(color, L"3");
    color = L"3*";
    EXPECT_EQ(SplitAtStar(color), L"");
    ElementKey element;
    EXPECT_TRUE(SplitColorItemKey(L"F#C#P#", element));
    EXPECT_EQ(element.profile, L"P");
    EXPECT_EQ(element.steel, L"");
    EXPECT_FALSE(SplitColorItemKey(L"F#C#P", element));

    SaveColorItems({{L"*DASHED#F#C#P#S"}, true}, false);
    EXPECT_TRUE(EnsureDocColorTable());
    EXPECT_EQ(FindColorItemName({L"F", L"C", L"P", L"S"}), L"DASHED");
    EXPECT_EQ(FindColorForElement({L"F", L"C", L"P", L"S"}), -1);
    // A table saved again is used at once.
    SaveColorItems({{L"5#F#C#P#S", L"6#F#C#P#S"}, true}, false);
    EXPECT_TRUE(EnsureDocColorTable());
    EXPECT_EQ(FindElementKeyForColor(6, L""), L"F#C#P#S");
    EXPECT_EQ(FindColorItemName({L"F", L"C", L"P", L"S"}), L"");
}

struct Konstrs : HostTest {
    Konstrs() : HostTest({kTabulonModule}) {}

    static GcDbObjectId MarkOf(int konstr, std::wstring_view number) {
        const GcDbObjectId mark = AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", std::wstring(number)}});
        PosXData{.konstrNumber = konstr}.Write(mark);
        return mark;
    }

    std::wstring choice;
    int number = -2;
};

TEST_F(Konstrs, NamesAreUniqueAndPartsHoldNoSeparator) {
    Run(L"MKONSTR_QN\n:set 271 Кр-1\n:click 262");
    EXPECT_EQ(ControlText(271), L"Кр-2");
    EXPECT_THAT(Run(L":set 271 кр-1\n:click 262"), HasSubstr(L"Конструкция уже существует."));
    Run(L":set 271 Кр-2\n:click 262\n:choose 270 Кр-2\n:set 271 Кр-1");
    EXPECT_THAT(Run(L":click 264"), HasSubstr(L"Конструкция уже существует."));
    EXPECT_THAT(Run(L":set 271 Кр-3\n:set 223 1$5\n:click 262"), HasSubstr(L"Символ '$' не допустим."));
    EXPECT_THAT(Run(L":set 271 Кр;3\n:set 223 1,5\n:click 262"), HasSubstr(L"Символ ';' не допустим."));
    // Each quantity column up to its own becomes a column of the table.
    EXPECT_THAT(Run(L":set 271 Кр-3\n:set 407 99999999\n:click 262"), HasSubstr(L"не может быть больше 1000"));
    EXPECT_THAT(Run(L":choose 270 Кр-2\n:set 271 Кр-2\n:click 264"), HasSubstr(L"не может быть больше 1000"));
    Run(L":set 407 ");
    EXPECT_THAT(KonstrList::ReadAll(),
                ElementsAre(Field(&KonstrRecord::name, L"Кр-1"), Field(&KonstrRecord::name, L"Кр-2")));

    // A group belongs to the construction named before the backslash.
    Run(L":choose 228 Группы\n:set 271 Кр-1\\Связи\n:click 262\n:choose 270 Связи");
    EXPECT_EQ(ControlText(271), L"Кр-1\\Связи");
    const auto group = KonstrList::ReadAll(kGroupDict).at(0);
    EXPECT_EQ(group.name, L"Связи");
    EXPECT_EQ(group.extra.konstrNumber, std::to_wstring(FindKonstrNumber(L"Кр-1")));
}

TEST_F(Konstrs, SeveralChosenNamesComeBackWithTheirMarks) {
    for (const wchar_t* name : {L"Кр-1", L"Кр-2", L"Кр-3", L"Кр-4"}) CreateKonstrRecord({name});
    Do([this] { choice = MarkKonstr(L"*Кр-1;+Кр-2;Кр-3", 0, 2); });
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"[x]Кр-1\t\t[x]"));
    Run(L":click 268");
    EXPECT_EQ(choice, L"*Кр-1;+Кр-2;Кр-3");

    // A single choice in pick mode offers the name and ends with the row chosen.
    Do([this] { number = PickKonstrNumber(FindKonstrNumber(L"Кр-2"), 0); });
    EXPECT_EQ(ControlText(271), L"Кр-2");
    Run(L":choose 270 Кр-4\n:doubleclick 270");
    EXPECT_EQ(number, FindKonstrNumber(L"Кр-4"));
}

TEST_F(Konstrs, TheListsMenuTicksAllNamesOrNoneButOnlyWhenSeveralAreChosen) {
    for (const wchar_t* name : {L"Кр-1", L"Кр-2", L"Кр-3", L"Кр-4"}) CreateKonstrRecord({name});
    Do([this] { choice = MarkKonstr(L"*Кр-1;+Кр-2", 0, 2); });
    Run(L":context 270\n:menu Снять все\n:click 268");
    EXPECT_TRUE(GetBlockingDialog());  // with no name ticked it stays open
    // All rows, the one of marks with no construction too; the priority and count marks stay as they were.
    Run(L":context 270\n:menu Выделить все\n:click 268");
    EXPECT_EQ(choice, L"<Конструкция не задана>;*Кр-1;+Кр-2;Кр-3;Кр-4");

    Do([this] { choice = MarkKonstr(L"", 0, 0); });
    EXPECT_THAT(RunToFailure(L":context 270\n:menu Снять все"), HasSubstr(L"Нет открытого меню"));
}

TEST_F(Konstrs, ChangingKeepsTheItemFileUnlessOneWasChosen) {
    const int frame = CreateKonstrRecord({L"Балка"});
    CSpecItem product{.Key = L"Балка", .DbFile = L"C:\\Изделия\\Балки.qor"};
    ASSERT_TRUE(product.Write(CSpecItem::kItems));
    Run(L"MKONSTR_QN\n:choose 270 Балка");
    EXPECT_EQ(ControlText(434), L"Балки.qor");
    Run(L":set 406 2\n:click 264");
    EXPECT_EQ(FindKonstrRecord(frame).value().extra.itemFile, L"");
    EXPECT_EQ(FindKonstrRecord(frame).value().quantity, L"2");
    Run(L":set 434 C:\\Другие.qor\n:click 264");
    EXPECT_EQ(FindKonstrRecord(frame).value().extra.itemFile, L"C:\\Другие.qor");

    // Opened again, the file is shown where the user finds it, and kept as stored while it is left as shown.
    Run(L":key Esc\nMKONSTR_QN\n:choose 270 Балка");
    EXPECT_EQ(ControlText(434), os::ShownPath(L"C:\\Другие.qor"));
    Run(L":set 406 3\n:click 264");
    EXPECT_EQ(FindKonstrRecord(frame).value().extra.itemFile, L"C:\\Другие.qor");
    // One typed as the user's system has it goes back into the product's form.
    Run(L":set 434 " + os::ShownPath(L"C:\\Третьи.qor") + L"\n:click 264");
    EXPECT_EQ(FindKonstrRecord(frame).value().extra.itemFile, L"C:\\Третьи.qor");
}

TEST_F(Konstrs, CleaningKeepsTheRecordsOfNumbersInUse) {
    const int used = CreateKonstrRecord({L"Кр-1"});
    const int unused = CreateKonstrRecord({L"Кр-2"});
    for (const wchar_t* key : {L"1/2", L"9"}) ASSERT_TRUE((CSpecItem{.Key = key, .Idd = L"10"}).Write(used));
    ASSERT_TRUE((CSpecItem{.Key = L"3", .Idd = L"10"}).Write(unused));
    MarkOf(used, L"1/2 (200)");
    Run(L"MKONSTR_QN\n:choose 270 Кр-1\n:click 267");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Конструкции очищены."));
    EXPECT_TRUE(CSpecItem::ReadByKey(L"1/2", used));
    EXPECT_FALSE(CSpecItem::ReadByKey(L"9", used));

    // Without marks the whole dictionary goes, whatever the box says.
    Run(L":choose 270 Кр-2\n:click 267\n:click 1");
    EXPECT_FALSE(CDrawEntity::OpenNamedDictionary(CSpecItem::GetNumberedDictName(unused)));
}

TEST_F(Konstrs, ImportedGroupsTakeAFreeNumberWhenTheirsIsTaken) {
    const std::wstring other = L"C:\\Users\\User\\Documents\\other.dwg";
    WriteKonstrRecord({L"Связи", 5}, kGroupDict);
    WriteKonstrRecord({L"Прогоны", 6}, kGroupDict);
    WriteKonstrRecord({L"Фахверк", 7}, kGroupDict);
    SaveAndReopen(other);
    for (const int number : {5, 6, 7}) EraseKonstrRecord(number, kGroupDict);
    WriteKonstrRecord({L"Фермы", 5}, kGroupDict);
    // A construction's number is taken too: a specification could not tell the group's section from its own.
    WriteKonstrRecord({L"Кр-1", 7});
    Run(L"MKONSTR_QN\n:choose 228 Группы\n:click 437\n:answer " + other);
    EXPECT_EQ(GetGroupName(5), L"Фермы");
    EXPECT_EQ(GetGroupName(6), L"Прогоны");
    const int moved = FindKonstrNumber(L"Связи", kGroupDict);
    EXPECT_NE(moved, 5);
    EXPECT_NE(moved, kNoKonstr);
    const int besideKonstr = FindKonstrNumber(L"Фахверк", kGroupDict);
    EXPECT_NE(besideKonstr, 7);
    EXPECT_NE(besideKonstr, kNoKonstr);
    EXPECT_EQ(ReadKonstrRecord(7).name, L"Кр-1");
    // Importing again changes nothing.
    Run(L":click 437\n:answer " + other);
    EXPECT_EQ(KonstrList::ReadAll(kGroupDict).size(), 4u);
}

TEST_F(PosDialog, PhrasesNumbersAndFieldsOfThePage) {
    Run(L"TESTPOS\n:click 387\n:menu Ум-");
    EXPECT_EQ(ControlText(201), L"Ум-");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Dictionary", L"StringPos1"), L"Ум-");
    EXPECT_THAT(Run(L":click 271\n:menu шаг 200\n:print page.202"), HasSubstr(L"шаг 200"));

    // Stepping, and the record of a number with a slash, which is kept as "$".
    Run(L":set 201 А*1");
    EXPECT_TRUE((CSpecItem{.Key = L"А*1", .Idd = L"10"}).Write(kNoKonstr));
    Run(L":choose 243 up");
    EXPECT_EQ(ControlText(201), L"А*2");
    Run(L":set 201 А*1\n:click 210");
    Run(L":answer yes");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"А*1", kNoKonstr));
}

TEST_F(PosDialog, APickedMarkIsEditedAndOthersOfItsNumberFollow) {
    AddLine(0, 0, 10, 0);
    const GcDbObjectId first = AddInsert(L"qnBlockPos", {50, 50}, {{L"ПОЗИЦИЯ", L"8"}, {L"НТЕКСТ", L""}});
    const GcDbObjectId second = AddInsert(L"qnBlockPos", {80, 80}, {{L"ПОЗИЦИЯ", L"8"}, {L"НТЕКСТ", L""}});
    EXPECT_THAT(Run(L"TESTPOS\n:click 310\n5,0"), HasSubstr(L"Ошибка выбора."));
    Run(L"50,50");
    EXPECT_EQ(ControlText(201), L"8");
    // The field of a mark is the calculator's, which offers none.
    EXPECT_THAT(Run(L":click 272\n:menu Вставить поле Quorin++"), HasSubstr(L"Ошибка вызова функции построения полей"));
    Run(L":set 203 Шайба\n:click 312\n:answer yes");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(second), L"НАИМЕНОВАНИЕ"), L"Шайба");
    EXPECT_EQ(ReadUSpecRecord(L"8", kNoKonstr).value().name, L"Шайба");
    Run(L":set page.202 шт\n:click 1");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(first), L"НТЕКСТ"), L"шт");
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(second), L"НТЕКСТ"), L"");
}

// Editing a mark turns off the text and property pages; one of them that was open gives way to the position page,
// so that no page stays in view whose values would not reach the mark.
TEST_F(PosDialog, APickedMarkIsEditedOnThePositionPage) {
    AddInsert(L"qnBlockPos", {50, 50}, {{L"ПОЗИЦИЯ", L"8"}, {L"НТЕКСТ", L""}});
    for (const wchar_t* tab : {L"Настройка текста", L"Свойства"}) {
        Run(L"TESTPOS\n:choose 228 " + std::wstring(tab));
        Run(L":click 310\n50,50");
        // A control of the page in view: the number of the picked mark.
        EXPECT_THAT(Run(L":print page.201"), testing::EndsWith(L"\n8"));
        Run(L":key Esc");
    }
}

// A mark picked in the open dialog shows the length of its own element, not the one the dialog had for a new mark, and
// OK leaves the element as it was.
TEST_F(PosDialog, APickedMarkShowsTheLengthOfItsElement) {
    ASSERT_TRUE((CSpecItem{.Key = L"8", .Idd = L"10", .Class = L"A-III", .DbFile = L"Арматура", .Length = 3000})
                    .Write(kNoKonstr));
    AddInsert(L"qnBlockPos", {50, 50}, {{L"ПОЗИЦИЯ", L"8"}, {L"НТЕКСТ", L""}});
    // The last mark placed leaves its number, and so its length, to the next new one.
    Run(L"TESTPOS\n:set 201 9");
    ChooseRebar();
    Run(L":set 209 6708\n:click 1");
    Run(L"TESTPOS");
    ASSERT_EQ(ControlText(209), L"6708");
    Run(L":click 310\n50,50");
    EXPECT_EQ(ControlText(209), L"3000");
    const std::wstring answer = Run(L":click 1");
    EXPECT_THAT(answer, Not(HasSubstr(L"уже заданы параметры")));
    EXPECT_EQ(CSpecItem::ReadByKey(L"8", kNoKonstr).value().Length, 3000);
}

TEST_F(PosDialog, LengthsAreTakenFromObjectsOrTwoPoints) {
    AddLine(0, 0, 2004, 0);
    Run(L"TESTPOS\n:click 415\n5,0");
    EXPECT_EQ(ControlText(209), L"2000");  // rounded to centimetres
    // A pick that finds nothing asks for a distance.
    EXPECT_THAT(Run(L":click 415\n50,50\n0,0\n0,1234"), HasSubstr(L"Укажите длину"));
    EXPECT_EQ(ControlText(209), L"1230");
}

TEST_F(PosDialog, NumbersOfItemRecordsAreOfferedByConstruction) {
    const int frame = CreateKonstrRecord({L"Кр-1"});
    ASSERT_TRUE((CSpecItem{.Key = L"7", .Idd = L"10", .Class = L"A-III", .DbFile = L"Арматура"}).Write(frame));
    Run(L"TESTPOS\n:click 387\n:menu 7");
    EXPECT_EQ(ControlText(201), L"7");
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  10");
    Run(L":click 1");
    EXPECT_EQ(PosXData::Read(placed).konstrNumber, frame);

    // A number is offered and taken as the marks bear it, not in the form its record is kept under.
    ASSERT_TRUE((CSpecItem{.Key = L"1/2*", .Idd = L"12", .Class = L"A-III", .DbFile = L"Арматура"}).Write(frame));
    Run(L"TESTPOS\n:click 387\n:menu 1/2*");
    EXPECT_EQ(ControlText(201), L"1/2*");
    EXPECT_EQ(ControlText(307), L"Арматура  ---  A-III  ---  12");
}

TEST_F(PosDialog, BorrowedValuesMakeANewMarkAndFoundMarksEndTheDialog) {
    AddInsert(L"qnBlockPos", {50, 50}, {{L"ПОЗИЦИЯ", L"8"}, {L"НТЕКСТ", L"шаг 150"}, {L"КОЛИЧЕСТВО", L"5"}});
    Run(L"TESTPOS\n:click 311\n50,50");
    EXPECT_EQ(ControlText(204), L"5");
    Run(L":click 1");
    ASSERT_TRUE(placed);
    EXPECT_EQ(AttributeValue(*Peek<GcDbBlockReference>(placed), L"НТЕКСТ"), L"шаг 150");

    Run(L"TESTPOS\n:set 201 8\n:click 215");
    EXPECT_EQ(gcedSSGetFirst().size(), 2u);
    EXPECT_THAT(Run(L"TESTPOS\n:set 201 99\n:click 215"), HasSubstr(L"Позиция не обнаружена."));
}

TEST_F(PosDialog, TheConstructionIsChosenFromTheMenuAndShownInTheCaption) {
    const int frame = CreateKonstrRecord({L"Кр-1"});
    Run(L"TESTPOS\n:click 383\n:menu Кр-1");
    Run(L":set 201 2\n:click 1");
    EXPECT_EQ(PosXData::Read(placed).konstrNumber, frame);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Position", L"KONSTR_VYN"), frame);
}

TEST_F(Konstrs, TheChosenConstructionSelectsOrMarksPositions) {
    const int frame = CreateKonstrRecord({L"Кр-1"});
    const GcDbObjectId counted = MarkOf(frame, L"1");
    const GcDbObjectId zero = MarkOf(frame, L"2");
    BlockUtil::SetOrAddAttribute(counted, L"КОЛИЧЕСТВО", L"2", false);
    BlockUtil::SetOrAddAttribute(zero, L"КОЛИЧЕСТВО", L"0", false);
    const GcDbObjectId loose = AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"3"}});
    Run(L"MKONSTR_QN\n:choose 270 Кр-1\n:click 265\n:click 255\n:click 1");
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(counted));

    gcedSSSetFirst({});
    Run(L"MKONSTR_QN\n:choose 270 Кр-1\n:click 266\nALL");
    Run(L"\n");
    EXPECT_EQ(GetPosKonstr(loose), frame);
    EXPECT_THAT(Run(L"MKONSTR_QN\n:choose 270 <Конструкция не задана>\n:click 265\n:click 1"),
                HasSubstr(L"Позиции не обнаружены."));
}

TEST_F(PosDialog, AnAnchorTakesThePlaceOfAnElement) {
    CAnchorUtil::WriteAnchor(L"1", {L"Стены", L"1", L"", L"", L"", L"", L""});
    CAnchorUtil::WriteAnchor(L"2", {L"Балки", L"2", L"", L"", L"", L"", L""});
    Run(L"TESTPOS\n:set 201 9\n:click 416");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не выделена запись."));
    Run(L":choose 257 Стены\n:doubleclick 257");
    EXPECT_EQ(ControlText(307), L"Анкер: Стены");
    Run(L":click 1");
    EXPECT_EQ(CAnchorUtil::ReadCalcPropXData(placed).value().key, L"1");
    EXPECT_FALSE(CSpecItem::ReadByKey(L"9", kNoKonstr));

    // The reset leaves the mark without its anchor when it is written again.
    gcedSSSetFirst({placed});
    Run(L"TESTPOS\n:click 417\n:answer yes\n:click 1");
    EXPECT_FALSE(CAnchorUtil::HasCalcProp(placed));
}

TEST_F(Konstrs, ConstructionsOfAnotherDrawingComeThroughTheSpecificationList) {
    const std::wstring other = L"C:\\Users\\User\\Documents\\frames.dwg";
    WriteKonstrRecord({L"Кр-9", 9, L"2"});
    ASSERT_TRUE((CSpecItem{.Key = L"1", .Idd = L"10"}).Write(9));
    SaveAndReopen(other);
    EraseKonstrRecord(9);
    Run(L"MKONSTR_QN\n:click 437\n:answer " + other);
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"Кр-9"));
    Run(L":click 390");
    EXPECT_EQ(FindKonstrRecord(9).value().name, L"Кр-9");
    EXPECT_THAT(Run(L":print 270"), HasSubstr(L"Кр-9"));  // the constructions dialog again, refilled
}

TEST_F(PosDialog, TheColourTableIsEditedRowByRow) {
    CDrawEntity::WriteUserIni(L"ColorItems", L"nItems", L"2");
    CDrawEntity::WriteUserIni(L"ColorItems", L"Item1", L"5*DASHED#F#C#P#S");
    CDrawEntity::WriteUserIni(L"ColorItems", L"Item2", L"6#F#C");  // too few parts: dropped
    Run(L"TESTPOS\n:choose 228 Опции\n:click 431");
    EXPECT_THAT(Run(L":print 270"), testing::EndsWith(L"5\tDASHED\tF\tC\tP\tS"));
    Run(L":context 270\n:menu Добавить запись\n:cell 270 1 0 3\n:cell 270 1 2 [...]");
    Run(L":choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:doubleclick 210");
    Run(L":check 430 1\n:click 1");
    EXPECT_THAT(CDrawEntity::LoadStringListSetting(L"DictColorItems"),
                ElementsAre(L"5*DASHED#F#C#P#S", L"3#Арматура#A-III#10#"));
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"ColorItems", L"bUseColors"), 1);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"ColorItems", L"bUseColors"), L"");
}

TEST_F(PosDialog, SettingsPagesStoreForTheDrawingOrAsDefaults) {
    Run(L"UOPT_QN");
    EXPECT_EQ(ControlText(311), L"0");
    Run(L":check 312 1\n:click 1");
    EXPECT_EQ(CDrawEntity::GetFieldUpdateFlags(), kUpdateOnSave);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"FlagUpdate"), L"");

    // "ROT_VYN" goes to the user's file alone, even on OK.
    Run(L"TESTPOS\n:choose 228 Опции\n:check page.312 0\n:set 387 2,5\n:choose 228 Позиция\n:set 201 1\n:click 1");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"ROT_VYN"), L"0");
    EXPECT_FALSE(CDrawEntity::ReadDictString(L"ROT_VYN"));
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Position", L"LZ_VYN"), 2.5);

    // The lower height follows the height while the two are equal.
    Run(L"TESTPOS\n:choose 228 Настройка текста\n:set 223 5\n:set 313 2");
    EXPECT_EQ(ControlText(224), L"5");
    // A height typed with a decimal comma is a height too.
    Run(L":set 223 3,5\n:set 313 2");
    EXPECT_EQ(ControlText(224), L"3,5");
}

TEST_F(PosDialog, UpdateFlagsComeBackAsTheyWereStored) {
    CDrawEntity::WriteUserIni(L"Position", L"FlagUpdate", L"5");
    Run(L"UOPT_QN");
    EXPECT_EQ(ControlText(311) + ControlText(312) + ControlText(313), L"101");
    Run(L":check 313 0\n:check 312 1\n:click 10002\n:click 1");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"FlagUpdate"), L"3");
    EXPECT_EQ(CDrawEntity::GetFieldUpdateFlags(), kUpdateOnRegen | kUpdateOnSave);
    Run(L"UOPT_QN");
    EXPECT_EQ(ControlText(311) + ControlText(312) + ControlText(313), L"110");
}

// A user's file written before reads as it stood, and the page stores every text of it again unchanged.
TEST_F(PosDialog, TextSettingsComeBackAsTheyWereStored) {
    const std::pair<const wchar_t*, const wchar_t*> stored[] = {{L"WT_VYN", L"-1"},    {L"OT_VYN", L"15"},
                                                                {L"HT_VYN", L"2.5"},   {L"HT2_VYN", L"1.8"},
                                                                {L"VBOT_VYN", L"0.5"}, {L"VTOP_VYN", L"1.25"}};
    for (const auto& [key, text] : stored) CDrawEntity::WriteUserIni(L"Position", key, text);
    const auto expectShown = [&] {
        EXPECT_EQ(ControlText(251), L"1");  // the width by style
        EXPECT_EQ(ControlText(250), L"0");
        EXPECT_EQ(ControlText(239), L"15");
        EXPECT_EQ(ControlText(223), L"2.5");
        EXPECT_EQ(ControlText(224), L"1.8");
        EXPECT_EQ(ControlText(313), L"0.5");
        EXPECT_THAT(Run(L":print page.312"), testing::EndsWith(L"1.25"));  // the dialog has a 312 of its own
    };
    Run(L"TESTPOS\n:choose 228 Настройка текста");
    expectShown();
    Run(L":choose 245 Standard\n:click 10002\n:choose 228 Позиция\n:set 201 1\n:click 1");
    for (const auto& [key, text] : stored) {
        EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", key), text) << key;
        EXPECT_EQ(CDrawEntity::GetSettingString(L"Position", key), text) << key;  // the drawing's own
    }

    CDrawEntity::WriteUserIni(L"Position", L"HT_VYN", L"7");
    Run(L"TESTPOS\n:choose 228 Настройка текста");
    expectShown();
    EXPECT_EQ(ControlText(245), L"Standard");
}

TEST_F(PosDialog, TextSettingsGoToEveryMarkButComposites) {
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"1"}, {L"НТЕКСТ", L"шаг 100"}});
    const GcDbObjectId composite = AddInsert(L"qnBPC", {0, 50}, {{L"ПОЗИЦИЯ", L"2"}});
    Run(L"TESTPOS\n:choose 228 Настройка текста\n:set 223 5\n:set 224 2,5\n:click 10003");
    EXPECT_EQ(AttributeOf(*Peek<GcDbBlockReference>(mark), L"ПОЗИЦИЯ").height(), 5);
    EXPECT_EQ(AttributeOf(*Peek<GcDbBlockReference>(mark), L"НТЕКСТ").height(), 5);  // the upper height, as kept
    EXPECT_NE(AttributeOf(*Peek<GcDbBlockReference>(composite), L"ПОЗИЦИЯ").height(), 5);

    // Defaults go to the user's file, but a text style never does.
    Run(L":click 10002");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"HT2_VYN"), L"2.5");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Position", L"TextStyleId_VYN"), L"");
}

TEST_F(PosDialog, PropertiesGoToEveryLeaderAndMarkText) {
    const GcDbObjectId polyline = AddLine(0, 0, 10, 10);
    CDrawEntity::SetXDataTypeCode(polyline, 1013);
    const GcDbObjectId leader = CDrawEntity().AddLeader({{0, 0}, {10, 10}, {20, 10}}, 1);
    CDrawEntity::SetXDataTypeCode(leader, kTypePosLeader);
    const GcDbObjectId other = AddLine(0, 20, 10, 20);
    CDrawEntity::SetXDataTypeCode(other, kTypeLeaderFlag);
    const GcDbObjectId mark = AddInsert(L"qnBlockPos", {20, 10}, {{L"ПОЗИЦИЯ", L"1"}});
    Run(L"TESTPOS\n:choose 228 Свойства\n:click 211\n:choose 212 Красный\n:click 214\n:choose 215 Синий\n:click 10003");
    EXPECT_EQ(Peek<GcDbEntity>(leader)->colorIndex(), 1);
    EXPECT_EQ(Peek<GcDbEntity>(polyline)->colorIndex(), 1);
    EXPECT_NE(Peek<GcDbEntity>(other)->colorIndex(), 1);
    EXPECT_EQ(AttributeOf(*Peek<GcDbBlockReference>(mark), L"ПОЗИЦИЯ").colorIndex(), 5);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"POSITION", L"ColTL_VYN", kKeepCurrent), 1);
}

}  // namespace
}  // namespace tabulon
