/*
 * Builds small drawings by hand, runs host commands on them as scripts, and checks where the
 * leader, the block and the extra lines end up. The fixture adds a leader and its block as
 * separate entities, so a leader that moves after an edit of the block alone has followed it. The
 * accessors look entities up again at each call, by creation order or type, so a test has to add
 * the leader before other curves and the block it works on last. Later tests cover the commands
 * sent by a double click, records recovered from table rows and the counts of a dynamic block.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline2d.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/Ucs.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/SpecItem.h"
#include "Tests/Support/HostTest.h"

namespace {

// Type codes stamped on plain lines to make them part of a mark. The test of ADDVYN_QN also
// expects the added line to carry the same code as the line it was modelled on.
enum { kParallelBranch = 1011, kTick = 1012, kFanLine = 1013 };

struct Marks : HostTest {
    Marks() : HostTest({kTabulonModule}) {}

    // Returns the id it was given, so a creating call can be wrapped in place.
    static GcDbObjectId Tagged(GcDbObjectId id, int code) {
        CDrawEntity::SetXDataTypeCode(id, code);
        return id;
    }

    // The tip is at the origin, the shelf runs from 20,20 to 40,20, and the block stands on its middle.
    static void AddMark(bool hostLeader = false) {
        // The order matters to the checks: tip, knee, far end of the shelf.
        const GcGePoint3dArray points{{0, 0}, {20, 20}, {40, 20}};
        // Either kind of entity gets the same type code, so the same expectations can be applied
        // to both.
        Tagged(hostLeader ? CDrawEntity().AddLeader(points, 1) : Add<GcDb2dPolyline>(points), kTypePosLeader);
        AddInsert(L"qnBlockPos", {30, 20}, {{L"ПОЗИЦИЯ", L"88"}, {L"НТЕКСТ", L""}, {L"КОЛИЧЕСТВО", L""}});
        // Index 1 is НТЕКСТ, by the order of the list above. It is put 5 below the shelf at y =
        // 20.
        Open<GcDbText>(Block().attributeIds()[1], kForWrite)->setPosition({30, 15});
    }

    // The newest block reference: after a COPY this is the copy, no longer the original.
    static const GcDbBlockReference& Block() { return Last<GcDbBlockReference>(); }
    // Takes the first curve, whether a polyline or a host leader, since both give their points as
    // grips. A line added before the leader would be returned in its place.
    static GcGePoint3dArray Leader() { return All<GcDbCurve>().front()->gripPoints(); }
    static double TextWidth() { return CDrawEntity::GetTextExtentsOfText(AttributeOf(Block(), L"ПОЗИЦИЯ")).x; }

    // Selects the block alone before the script starts, so the script holds no selection answers
    // and the leader is not among the edited objects.
    std::wstring RunOnBlock(std::wstring_view script) {
        gcedSSSetFirst({Block().objectId()});
        return Run(script);
    }
};

TEST_F(Marks, TheLeaderAndItsFanFollowTheBlock) {
    for (const bool hostLeader : {false, true}) {
        Run(L"NEW");
        AddMark(hostLeader);
        // Ends on the knee at 20,20, which is the end that has to follow; the start at 10,0
        // belongs to the element.
        Tagged(AddLine(10, 0, 20, 20), kFanLine);
        // The edits below then work on a drawing read back from its file.
        SaveAndReopen(hostLeader ? L"C:\\Users\\User\\Documents\\a.dwg" : L"C:\\Users\\User\\Documents\\b.dwg");

        // Only the block is moved, by 5,10. The knee goes from 20,20 to 25,30 and the shelf end
        // from 40,20 to 45,30, while the tip stays.
        RunOnBlock(L"MOVE\n0,0\n5,10");
        EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(25, 30), IsAt(45, 30)));
        EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(25, 30));

        // Beyond the tip the leader meets the other end of the shelf.
        RunOnBlock(L":grip 35,30 -50,30");
        EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(-40, 30), IsAt(-60, 30)));
        EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(-40, 30));

        // One undo takes back the grip edit together with the leader's answer to it, and leaves
        // the earlier MOVE in place.
        Run(L"U");
        EXPECT_THAT(Block().position(), IsAt(35, 30));
        EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(25, 30), IsAt(45, 30)));
    }
}

TEST_F(Marks, ALeaderIsNeitherChangedTwiceNorTakenByACopy) {
    AddMark();
    // Here the leader is in the selection too. Were it also to follow the block, the knee would be
    // shifted twice, to 26 instead of 23.
    Run(L"MOVE\nALL\n\n0,0\n3,0");
    RunOnBlock(L"COPY\n0,0\n0,50\n\n");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(3, 0), IsAt(23, 20), IsAt(43, 20)));

    // About 33,20 the tip goes to 33 + 2 * (3 - 33) = -27 and 20 + 2 * (0 - 20) = -20. The shelf
    // doubles once, from 20 to 40.
    Run(L"SCALE\nALL\n\n33,20\n2");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(-27, -20), IsAt(13, 20), IsAt(53, 20)));
}

TEST_F(Marks, TheShelfGrowsFromTheKneeWithTheTextAndTheScale) {
    AddMark();
    const double narrow = TextWidth();
    RunOnBlock(L"ATTEDIT\nПОЗИЦИЯ\n8888\n\n");
    // An edited text stretches the shelf in proportion to the number's width, so a shelf that was
    // longer than its text stays longer.
    const double shelf = 20 * TextWidth() / narrow;
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(20, 20), IsAt(20 + shelf, 20)));
    EXPECT_THAT(Block().position(), IsAt(20 + shelf / 2, 20));

    // RECVYNT_QN drops that proportion: the shelf becomes exactly as long as the text, still
    // measured from the knee at 20.
    RunOnBlock(L"RECVYNT_QN\n:answer yes");
    EXPECT_THAT(Leader().back(), IsAt(20 + TextWidth(), 20));
    EXPECT_THAT(Block().position(), IsAt(20 + TextWidth() / 2, 20));

    Run(L"NEW");
    AddMark();
    // The shelf becomes 20 * 100 = 2000 long and starts at the knee, so its middle is 1020. The
    // block is moved there although it was scaled about its own position.
    RunOnBlock(L"SCALE\n30,20\n100");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(20, 20), IsAt(2020, 20)));
    EXPECT_THAT(Block().position(), IsAt(1020, 20));
}

// A user's mark may keep other attributes before its number: the shelf still fits the number and the text below.
TEST_F(Marks, RestoredShelvesFitTheNumberAndTheTextByTheirTags) {
    Tagged(Add<GcDb2dPolyline>(GcGePoint3dArray{{0, 0}, {20, 20}, {40, 20}}), kTypePosLeader);
    AddInsert(L"qnBlockPosМой", {30, 20},
              {{L"МАРКА", L"ОЧЕНЬ ДЛИННАЯ МАРКА"}, {L"ПОЗИЦИЯ", L"7"}, {L"НТЕКСТ", L"2 шт"}});
    // The long МАРКА comes first but is left out of the maximum, so a shelf sized by the first or
    // the widest attribute would not match.
    const double width = std::max(CDrawEntity::GetTextExtentsOfText(AttributeOf(Block(), L"ПОЗИЦИЯ")).x,
                                  CDrawEntity::GetTextExtentsOfText(AttributeOf(Block(), L"НТЕКСТ")).x);
    RunOnBlock(L"RECVYNT_QN\n:answer yes");
    EXPECT_THAT(Leader().back(), IsAt(20 + width, 20));
    EXPECT_THAT(Block().position(), IsAt(20 + width / 2, 20));
}

TEST_F(Marks, TheNumberStaysAboveAMirroredShelf) {
    AddMark();
    // The final Y erases the originals, so the accessors find the mirrored mark.
    Run(L"MIRROR\nALL\n\n0,0\n1,0\nY");
    const GcDbAttribute& number = AttributeOf(Block(), L"ПОЗИЦИЯ");
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(20, -20), IsAt(40, -20)));
    // 5 above the shelf at y = -20. A bare reflection would carry a text from above the shelf to
    // below it.
    EXPECT_THAT(number.position(), IsAt(30, -15));
    EXPECT_FALSE(number.isMirroredInY());
}

TEST_F(Marks, ADoubleClickOnTheLeaderSwapsTheEndsOfTheShelf) {
    AddMark();
    // The fan line ends on the knee but does not pass through the clicked point 5,5, which lies on
    // the leader.
    Tagged(AddLine(50, 0, 20, 20), kFanLine);
    Run(L":dblclick 5,5");
    // The shelf keeps its place; only the order of its ends changes, so the knee is now 40,20 and
    // the fan line has to move to it.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(40, 20), IsAt(20, 20)));
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(40, 20));
    EXPECT_THAT(gcedSSGetFirst(), IsEmpty());
}

TEST_F(Marks, ADoubleClickSendsTheCommandThatEditsTheObject) {
    std::vector<std::wstring> sent;
    for (const wchar_t* command : {L"IZDELIE_QN", L"ELSECT_QN", L"SVARKA_QN"})
        DefineCommand(command, [&sent, command] { sent.push_back(command); });
    Tagged(AddInsert(L"qnIzd", {0, 0}), kTypeItem);
    CDrawEntity::SetXDataTypeCode(AddLine(0, 50, 10, 50), 5001, L"Quorin-ELS");
    Tagged(AddInsert(L"qnSvarka", {0, 100}), kTypeWeldMark);
    // Carries no type code, so a double click on it must send nothing.
    AddLine(0, 150, 10, 150);
    for (const wchar_t* point : {L"5,0", L"5,50", L"5,100", L"5,150"}) {
        Run(L":select " + std::wstring(point) + L" " + point);
        Run(L":dblclick " + std::wstring(point));
    }
    // Four clicks but three names: the exact list also proves that the untagged line sent no
    // command.
    EXPECT_THAT(sent, ElementsAre(L"IZDELIE_QN", L"ELSECT_QN", L"SVARKA_QN"));

    // A row opens the row editor.
    AddInsert(L"qnBlockST1-1-0", {0, 200}, {{L"ПОЗИЦИЯ", L"7"}});
    gcedSSSetFirst({});
    Run(L":select 5,200 5,200\n:dblclick 5,200");
    // Reading the control succeeds only when a dialog that has it is open.
    EXPECT_NO_THROW(ControlText(201));
}

TEST_F(Marks, TheMarksOfTheRowEditorsPositionAreSelected) {
    const GcDbObjectId twelve = AddInsert(L"qnBlockPos", {0, 0}, {{L"ПОЗИЦИЯ", L"12"}});
    AddInsert(L"qnBlockPos", {0, 50}, {{L"ПОЗИЦИЯ", L"13"}});
    // No row editor has been opened yet, so there is no position to look for and the selection
    // stays empty.
    Run(L"SELPOS_QN");
    EXPECT_THAT(gcedSSGetFirst(), IsEmpty());
    Run(L"TEXTSPEC_QN\n:set 201 12");
    Run(L"SELPOS_QN");
    // Compared by id, because Block() would give the mark numbered 13.
    EXPECT_THAT(gcedSSGetFirst(), ElementsAre(twelve));
}

TEST_F(Marks, AreTurnedToTheUcsAboutTheKnee) {
    AddMark();
    Do([] { gcedSetCurrentUCS(GcGeMatrix3d::rotation(kHalfPi)); });
    RunOnBlock(L"RVS_QN");
    // The X axis of the UCS is now the world's Y, so the shelf of 20 runs from 20,20 up to 20,40
    // and its middle is 20,30.
    EXPECT_THAT(Leader(), ElementsAre(IsAt(0, 0), IsAt(20, 20), IsAt(20, 40)));
    EXPECT_THAT(Block().position(), IsAt(20, 30));

    Do([] { gcedSetCurrentUCS({}); });
    Run(L"RV_QN");
    EXPECT_THAT(Leader().back(), IsAt(40, 20));
}

TEST_F(Marks, NewLinesAreOfTheKindThatTheMarkHas) {
    struct Case {
        int kind;
        GcGePoint3d modelStart, modelEnd;
        GcGePoint3d start, end, tip;
    };
    // The new point is 0,-10 and the leader lies on y = x. A parallel branch keeps the model's
    // horizontal direction and meets the leader at -10,-10. A tick is centred on the foot of the
    // perpendicular, -5,-5, with the model's half length of 1. Both lie beyond the old tip, so the
    // leader is extended to them; a fan line goes to the knee and leaves the tip alone.
    const Case cases[] = {
        {kFanLine, {-9, 0}, {20, 20}, {0, -10}, {20, 20}, {0, 0}},
        {kParallelBranch, {15, 5}, {5, 5}, {0, -10}, {-10, -10}, {-10, -10}},
        {kTick, {5, 4}, {5, 6}, {-5, -6}, {-5, -4}, {-5, -5}},
    };
    for (const Case& test : cases) {
        Run(L"NEW");
        AddMark();
        Tagged(Add<GcDbLine>(test.modelStart, test.modelEnd), test.kind);
        // Belongs to no mark: picking it gives the error, and the command goes on asking, so the
        // next script can still pick the shelf at 35,20.
        AddLine(100, 0, 110, 0);
        EXPECT_THAT(Run(L"ADDVYN_QN\n105,0"), HasSubstr(L"Ошибка выбора."));
        Run(L"35,20\n0,-10\n\n");
        const auto& added = Last<GcDbLine>();
        EXPECT_EQ(GetQuorinTypeCode(added.objectId()), test.kind);
        EXPECT_THAT(added.startPoint(), IsAt(test.start.x, test.start.y));
        EXPECT_THAT(added.endPoint(), IsAt(test.end.x, test.end.y));
        EXPECT_THAT(Leader().front(), IsAt(test.tip.x, test.tip.y));
    }

    Run(L"NEW");
    AddMark(true);
    Run(L"ADDVYN_QN\n10,10\n0,-10\n\n");
    // With no extra line to copy from, the mark gets a fan line, and it is a host leader because
    // the main one is.
    EXPECT_THAT(Last<GcDbLeader>().vertices(), ElementsAre(IsAt(0, -10), IsAt(20, 20)));
}

TEST_F(Marks, ItemRecordsAreRecoveredFromRows) {
    // An empty number gives no key for a record, so the command reports a failure.
    AddInsert(L"qnBlockST1", {0, 0}, {{L"ПОЗИЦИЯ", L""}});
    EXPECT_THAT(RunOnBlock(L"RECOVERPOS_QN"), HasSubstr(L"Не удалось"));

    AddInsert(L"qnBlockST1", {0, 20},
              {{L"ПОЗИЦИЯ", L"7"},
               {L"IDD", L"12"},
               {L"FILE", L"arm.dbf"},
               {L"CLASS", L"А400"},
               {L"GOST", L"ГОСТ 34028-2016"},
               {L"ДЛИНА", L"1200"}});
    EXPECT_THAT(RunOnBlock(L"RECOVERPOS_QN"), HasSubstr(L"Позиции восстановлены"));
    const auto record = CDrawEntity::OpenDictXrecord(L"7", L"QUORIN_SPEC");
    ASSERT_TRUE(record);
    // The record has its own order, with the class before the file, and the length text 1200 is
    // stored as a real.
    EXPECT_EQ(record->values(), (ValueList{{kDxfInt16, 2},
                                           {kDxfText, L"12"},
                                           {kDxfText, L"А400"},
                                           {kDxfText, L"arm.dbf"},
                                           {kDxfText, L""},
                                           {kDxfReal, 1200.0},
                                           {kDxfText, L"ГОСТ 34028-2016"}}));

    // A mesh row is recorded under the marker by its composed text, as the position dialog records a mesh; the
    // reader has taken its IDD, which holds the bar masses, out of the element.
    AddInsert(L"qnBlockST1", {0, 40},
              {{L"ПОЗИЦИЯ", L"8"},
               {L"IDD", L"0.222|0.395"},
               {L"FILE", L"S:)"},
               {L"CLASS", L"6A-I/8A-III"},
               {L"СЕТКА", L"4С"},
               {L"НАИМЕНОВАНИЕ1", L"6A-I-100"},
               {L"НАИМЕНОВАНИЕ2", L"8A-III-200"},
               {L"РАЗМЕРЫ", L"105x425"}});
    RunOnBlock(L"RECOVERPOS_QN");
    const auto mesh = tabulon::CSpecItem::ReadByKey(L"8", 0).value();
    // Joined from СЕТКА, the two names with a slash between them, and РАЗМЕРЫ. The last part
    // stands in none of the row's attributes.
    EXPECT_EQ(mesh.Idd, L"4С|6A-I-100/8A-III-200|105x425|25+25/25+25");
    EXPECT_EQ(mesh.DbFile, L"S:)");
    EXPECT_EQ(mesh.Class, L"6A-I/8A-III");
}

TEST_F(Marks, ADynamicBlockCountsItsBarsAgain) {
    ASSERT_EQ(CDrawEntity::ImportBlockFromBlocksFolder(L"qnBlockPos-K"), ImportResult::kDone);
    const GcDbObjectId id = Add<GcDbBlockReference>(GcGePoint3d(), CDrawEntity::GetBlockId(L"qnBlockPos-K"));
    // The reference was added without attributes; they have to be created from the definition
    // before values can be read or set.
    Open<GcDbBlockReference>(id, kForWrite)->appendAttributesFromBlock();

    RunOnBlock(L"DYNPROP\nШирина\n3000\nДлина\n1000\n\n");
    EXPECT_EQ(AttributeValue(Block(), L"ДЛИНА"), L"3000");
    EXPECT_EQ(AttributeValue(Block(), L"КОЛИЧЕСТВО"), L"6");

    // A change made outside a command waits for Esc.
    Do([id] { BlockUtil::SetAttributeValue(id, L"ШАГ", L"100"); });
    gcedSSSetFirst({});
    Run(L":key Esc");
    // At step 100 the 1000 side takes 1000 / 100 + 1 = 11 bars, and 11 bars of 3 m make 33.
    EXPECT_EQ(AttributeValue(Block(), L"ВСЕГО"), L"33");
}

}  // namespace
