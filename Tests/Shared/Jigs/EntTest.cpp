/*
 * Drags jigs with scripted input and checks what they leave in the drawing. A test makes a jig
 * with Make, sets its fields, and hands Drag a script of points, keywords and dialog clicks. It
 * then reads three things: the committed flag, the fields of the jig, and the entities in the
 * drawing. Several tests turn the UCS first, so the points typed and the world points expected
 * differ.
 */
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Editor/Display.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Windows/DialogTemplate.h"
#include "Shared/Controls/DialogQuorin.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Jigs/Ent2Point.h"
#include "Shared/Jigs/Ent3Point.h"
#include "Shared/Jigs/EntVyn.h"
#include "Tests/Shared/Jigs/JigTest.h"

namespace {

using Jigs = JigTest;

const DialogTemplate kSettings{1, L"Настройки", ui::Column{ui::SaveDefaultAndOk()}};

// Draws one sample of each primitive, so that a single drag compares them all between the preview
// and the committed entities.
struct Sampler : qnEnt {
    void DrawContent(GcGiWorldDraw* draw) override {
        // Offsets are in unscaled units and grow with the scale of the jig. At position (30, 40)
        // and scale 100, at(0, -20) is the UCS point (30, -1960).
        const auto at = [this](double x, double y) { return positionUcs + GcGeVector3d(x, y) * scale; };
        DrawLine(draw, at(0, 0), at(10, 0));
        DrawArc(draw, at(10, 0), at(13, 4), at(20, 0));
        DrawArc(draw, at(20, 0), at(23, -4), at(30, 0));
        DrawCircle(draw, at(0, 20), 3 * scale);
        DrawPolyline(draw, {at(0, 30), at(10, 30), at(20, 30), at(30, 35)}, {}, {}, {1, -0.5, 0});
        DrawPolyline(draw, {at(0, 50), at(10, 55)}, {0}, {2 * scale});
        DrawSolid(draw, at(0, 60), at(5, 60), at(0, 65), at(5, 65));
        DrawText(draw, L"Узел 1", at(0, -20),
                 {.height = 3 * scale, .horizontalMode = kTextCenter, .verticalMode = kTextTop, .widthFactor = 0.8});
    }
};

// How far the ink of one picture strays from that of the other.
double Stray(const GcGiPicture& picture, const GcGiPicture& other) {
    double farthest = 0;
    for (const GcGiShape& shape : picture.shapes)
        for (const auto& contour : shape.contours)
            for (const GcGePoint2d& point : contour) farthest = std::max(farthest, other.distanceTo(point));
    return farthest;
}

TEST_F(Jigs, PreviewAndCommitDrawTheSameUnderAUcsAndAScale) {
    MoveAndTurnUcs();
    CDrawEntity::SetQuorinScale(100);
    // A preview lays out only the text that the view shows, so the view shows all of it.
    gcedZoomWindow({-5000, -5000}, {5000, 5000});
    Make<Sampler>();
    Drag(L":move 30,40");
    // Copied while the drag still waits, since the point in the next Run ends it. The count of
    // zero shows that the preview adds no entities to the drawing.
    const GcGiPicture preview = CurrentOverlay().preview;
    EXPECT_EQ(Count(), 0u);
    Run(L"30,40");

    // The committed entities are drawn into a picture of their own, which makes them comparable
    // with the preview.
    GcGiPicture result;
    GcGiWorldDraw draw(result, &Db());
    for (const GcDbEntity* entity : All()) draw.draw(*entity);
    EXPECT_THAT(EntityTypes(),
                ElementsAre(L"LINE", L"ARC", L"ARC", L"CIRCLE", L"LWPOLYLINE", L"LWPOLYLINE", L"SOLID", L"TEXT"));
    // The text sits at the UCS point (30, -1960), which the turned UCS maps to (1000 + 1960, 500 +
    // 30).
    EXPECT_THAT(One<GcDbText>().alignmentPoint(), IsAt(2960, 530));
    // Both directions are needed: this one catches ink that only the preview has, the next one ink
    // that only the result has.
    EXPECT_LT(Stray(preview, result), 1);
    EXPECT_LT(Stray(result, preview), 1);
}

TEST_F(Jigs, KeywordReturnsToTheDialogAndTheDragResumes) {
    auto& jig = Make<qnEnt3Point>();
    jig.CreateSettingsDialog<CDialogQuorin>(kSettings);
    // The first click closes the dialog shown at the start. P brings it back after the first
    // point, and the second click resumes the drag with that point kept.
    const std::wstring output = Drag(L":click 1\n5,5\nP\n:click 1\n5,15\n\n9,0");
    EXPECT_THAT(output, HasSubstr(L"[P -Редактировать свойства]Укажите вторую точку: "));
    EXPECT_EQ(committed, true);
    EXPECT_THAT(jig.position, IsAt(5, 5));
    // From (5, 5) to (5, 15) is straight up, a quarter turn. The last point (9, 0) lies below
    // both, hence an angle beyond pi.
    EXPECT_DOUBLE_EQ(jig.baseAngle, kHalfPi);
    EXPECT_GT(jig.directionAngle, kPi);
}

TEST_F(Jigs, GivingUpLeavesNothing) {
    // Three ways out: the dialog at the start, Esc in the middle of a drag, and the dialog
    // reopened by the keyword.
    for (const wchar_t* script : {L":click 2", L":click 1\n:move 1,1\n:key Esc", L":click 1\nP\n:click 2"}) {
        Make<Sampler>().CreateSettingsDialog<CDialogQuorin>(kSettings);
        Drag(script);
        // Compared with false rather than negated: an empty optional is not equal to false, so a
        // loop that is still waiting fails here too.
        EXPECT_EQ(committed, false) << script;
        EXPECT_EQ(Count(), 0u) << script;
    }
}

TEST_F(Jigs, TheWorldOriginIsAPointLikeAnyOther) {
    MoveAndTurnUcs();
    auto& first = Make<qnEnt2Point>();
    // The UCS point (-500, 1000) is the world point (1000 - 1000, 500 - 500), the origin. The
    // second point lies 10 below it in the UCS, which makes three quarters of a turn.
    Drag(L"-500,1000\n-500,990");
    EXPECT_THAT(first.positionUcs, IsAt(-500, 1000));
    EXPECT_NEAR(first.angle, 3 * kHalfPi, 1e-9);

    auto& second = Make<qnEnt3Point>();
    // With this prompt empty the jig asks for no third point: the two points of the script are
    // enough to commit. The second of them is the origin of the UCS.
    second.directionPrompt.clear();
    Drag(L"10,0\n0,0");
    EXPECT_EQ(committed, true);
    EXPECT_NEAR(second.baseAngle, kPi, 1e-9);
    EXPECT_DOUBLE_EQ(second.directionAngle, kHalfPi);
}

// Supplies the block name and the values by tag and by property name. For the other tag the answer
// is an empty text, which the test expects to find in the inserted attribute.
struct LevelBlock : qnEnt {
    std::wstring GetBlockName() override { return L"qnLevel"; }
    std::wstring GetAttValue(const std::wstring& tag) override { return tag == L"НТЕКСТ" ? L"Ур.з." : L""; }
    std::optional<GcDbEvalVariant> GetDynPropValue(const std::wstring& name) override {
        if (name == L"Distance_main") return 2500.0;
        return std::nullopt;
    }
};

TEST_F(Jigs, InsertsABlockFromTheBlockFolder) {
    MoveAndTurnUcs();
    // Created before the dialog names it, so that the layer exists when the block is inserted.
    CDrawEntity::GetOrCreateLayer(L"Отметки");
    auto& jig = Make<LevelBlock>();
    jig.scaleSource = 100;
    auto& dialog = jig.CreateSettingsDialog<CDialogQuorin>(kSettings);
    dialog.m_strLayer = L"Отметки";
    dialog.m_dTHeigh = 5;
    Drag(L":click 1\n10,20");

    const auto& mark = One<GcDbBlockReference>();
    // The UCS point (10, 20) maps to (1000 - 20, 500 + 10), and the block turns with the UCS by a
    // quarter.
    EXPECT_THAT(mark.position(), IsAt(980, 510));
    EXPECT_NEAR(mark.rotation(), kHalfPi, 1e-9);
    EXPECT_EQ(mark.layer(), L"Отметки");
    EXPECT_EQ(AttributeValues(mark), (TagValues{{L"ОТМЕТКА", L""}, {L"НТЕКСТ", L"Ур.з."}}));
    // The height 5 from the dialog times the scale 100.
    EXPECT_NEAR(AttributeOf(mark, L"НТЕКСТ").height(), 500, 1e-6);
    EXPECT_EQ(BlockUtil::GetDynBlockPropertyValue(jig.resultId, L"Distance_main"), L"2500");

    jig.InsertBlockRef(L"qnLevel", {}, 1, true);
    // Inserted directly with these arguments, the same attribute reads 0.000 instead of the empty
    // text that the drag left in it.
    EXPECT_EQ(AttributeValue(Last<GcDbBlockReference>(), L"ОТМЕТКА"), L"0.000");
    EXPECT_TRUE(jig.InsertBlockRef(L"qnNoSuchBlock", {}).isNull());
}

TEST_F(Jigs, PlacesATextOrWritesItIntoAnEntity) {
    auto& jig = Make<qnEntText>();
    jig.text = L"1-1";
    jig.scaleSource = 10;
    jig.offset = {1, 2};
    jig.centred = true;
    Drag(L"100,0");
    // The offset is scaled by 10 before it is added: (100 + 1 * 10, 0 + 2 * 10). The height of 30
    // is 3 at the same scale.
    EXPECT_THAT(One<GcDbText>().alignmentPoint(), IsAt(110, 20));
    EXPECT_EQ(One<GcDbText>().height(), 30);

    // From here on the point picks an existing entity, and the text goes into that instead of a
    // new one.
    jig.insertMode = false;
    jig.text = L"%%U12.5";
    Drag(L"110,30");
    EXPECT_THAT(Texts(), ElementsAre(L"%%U12.5"));

    const GcDbObjectId room = AddInsert(L"Комната", {0, 200}, {{L"ПЛОЩАДЬ", L"0"}});
    Drag(L"5,200");
    EXPECT_THAT(ValuesOfTag(L"ПЛОЩАДЬ"), ElementsAre(L"12.5"));
    EXPECT_EQ(jig.resultId, room);

    // A line can hold no text, so picking it is refused and the drag ends uncommitted.
    AddLine(0, 400, 10, 400);
    EXPECT_THAT(Drag(L"5,400"), HasSubstr(L"Неверный выбор."));
    EXPECT_EQ(committed, false);
}

// The shelf is centred on the second point. Its direction follows the side on which that point
// lies, and the keyword R reverses it. A point straight above counts as left, so with R it gives
// 1.
TEST_F(Jigs, TheShelfOfALeaderRunsAwayFromItUnlessFlipped) {
    const struct {
        const wchar_t* script;
        double middle;
        int direction;
    } cases[] = {
        {L"0,0\n50,20", 50, 1}, {L"0,0\n-50,20", -50, -1}, {L"0,0\nR\n50,20", 50, -1}, {L"0,0\nR\n0,20", 0, 1}};
    for (const auto& [script, middle, direction] : cases) {
        SCOPED_TRACE(testing::PrintToString(script));
        auto& jig = Make<qnEntVyn>();
        jig.upperText = L"  Поз. 1  ";
        jig.lowerText = L"шаг";
        jig.shelfExtension = 4;
        Drag(script);

        // Half of the shelf: the width of the upper text at height 3 plus the extension of 4.
        const double half = (CDrawEntity::GetTextExtents(jig.upperText, {}, 3).x + 4) / 2;
        const auto& line = Last<GcDbPolyline>();
        ASSERT_EQ(line.numVerts(), 3u);
        EXPECT_THAT(line.pointAt(1), IsAt(middle - direction * half, 20));
        EXPECT_THAT(line.pointAt(2), IsAt(middle + direction * half, 20));
        const auto& lower = Last<GcDbText>();
        const double lowerWidth = CDrawEntity::GetTextExtentsOfText(lower).x;
        // The extension lies at the end where the leader arrives, which moves the centre of the
        // texts by half of it, 2, towards the far end.
        EXPECT_THAT(lower.position(), IsAt(middle + direction * 2 - lowerWidth / 2, 16));
    }
}

TEST_F(Jigs, ALeaderTakesAHalfArrowOrBecomesAHostLeader) {
    auto& arrowed = Make<qnEntVyn>();
    arrowed.scaleSource = 100;
    arrowed.arrowKind = qnEntVyn::kHalfArrow;
    Drag(L"0,0\n2000,0");
    // The tip of the barb is 500 from the start at 10 degrees to the leader: 500 * cos 10 = 492.4
    // and 500 * sin 10 = 86.8. That is a length of 5 at scale 100.
    EXPECT_THAT(One<GcDbPolyline>().pointAt(0), IsNear(492.4, 86.8, 0.1));
    EXPECT_THAT(Texts(), IsEmpty());

    auto& host = Make<qnEntVyn>();
    host.upperText = L"верх";
    host.lowerText = L"низ";
    // Both texts then become one MText with a paragraph break, \P, between them, and the leader
    // refers to that MText as its annotation.
    host.textAsMText = host.useHostLeader = true;
    Drag(L"0,0\n30,30");
    EXPECT_THAT(Texts(), ElementsAre(L"верх\\Pниз"));
    EXPECT_EQ(One<GcDbLeader>().annotationObjId(), One<GcDbMText>().objectId());
}

}  // namespace
