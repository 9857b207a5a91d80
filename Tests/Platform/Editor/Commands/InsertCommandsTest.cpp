/*
 * Drives the -INSERT command both from typed input and from gcedCommand calls inside a test
 * command named OUTER. Blocks come either from the drawing's own table or from a file written to
 * kFile just before. The tests follow the reference, its attributes, the preview and the block
 * table from the prompts to the finished result. When a script leaves -INSERT unfinished, OUTER
 * must keep feeding it until OUTER alone is active.
 */
#include <numbers>

#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Files.h"
#include "Tests/Support/HostTest.h"

namespace {

constexpr const wchar_t* kFile = L"C:\\Узел У1.dwg";

struct InsertCommand : HostTest {
    // A line 10 long, and attributes at its end: two to ask for, with a constant and a preset one between them.
    static void DefineMark() {
        const auto block = Db().blockTable().add(L"Марка");
        block->appendEntity(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(10, 0)));
        for (const std::wstring tag : {L"ПОЗ", L"CONST", L"PRESET", L"КОЛ"}) {
            const auto definition = block->appendEntity(std::make_unique<GcDbAttributeDefinition>());
            definition->setTag(tag);
            definition->setTextString(L"?");
            definition->setPosition({10, 0});
            definition->setConstant(tag == L"CONST");
            definition->setPreset(tag == L"PRESET");
        }
    }

    // A line from the base point of the drawing.
    static void WriteFileWithLine(double length) {
        // INSBASE and the start of the line are the same point, so once the base is taken off, the
        // line runs from the insertion point for the given length.
        GcDbDatabase source;
        source.setVariable(L"INSBASE", {kDxfPoint, GcGePoint3d(5, 5)});
        source.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(5, 5), GcGePoint3d(5 + length, 5)));
        ASSERT_EQ(WriteDrawing(source, kFile), std::nullopt);
    }

    // Hands every remaining prompt to the user; one active name left means that only the calling
    // command still runs.
    static void PauseToTheEnd() {
        while (ActiveCommandNames().size() > 1) gcedCommand({kPauseInput});
    }
};

TEST_F(InsertCommand, AsksForScalesRotationAndAttributes) {
    DefineMark();
    // After the point come both scales and the angle, then one answer for each attribute that is
    // asked for: an empty one keeps "?" for the first.
    Run(L"-INSERT Марка\n100,0 2 3 90\n\n4 шт.");
    const auto& reference = One<GcDbBlockReference>();
    EXPECT_NEAR(reference.scaleFactors().sy, 3, 1e-9);
    // The constant attribute gets no value on the reference, and the preset one takes its default
    // without a prompt.
    EXPECT_EQ(AttributeValues(reference), (TagValues{{L"ПОЗ", L"?"}, {L"PRESET", L"?"}, {L"КОЛ", L"4 шт."}}));
    // The definition stands at (10, 0): scaled by 2 it is (20, 0), turned by 90 degrees (0, 20),
    // and moved to the insertion point (100, 20).
    EXPECT_THAT(AttributeOf(reference, L"ПОЗ").position(), IsAt(100, 20));

    // Cancelled at the attributes, the insert leaves no reference behind.
    Run(L"-INSERT Марка\n0,0 1 1 0\n:key Esc");
    EXPECT_EQ(Count(), 1u);
}

// Asked for the angle, the block is seen turned towards the cursor about its insertion point.
TEST_F(InsertCommand, TheBlockTurnsWithTheCursorWhileTheAngleIsAskedFor) {
    DefineMark();
    Run(L"-INSERT Марка\n100,0 1 1\n:move 150,0");
    ASSERT_FALSE(CurrentOverlay().preview.shapes.empty());
    EXPECT_GE(CurrentOverlay().preview.extents().maxPoint().x, 110 - 1e-9);
    Run(L":move 100,50");
    const GcGeExtents upright = CurrentOverlay().preview.extents();
    // The cursor is straight above the insertion point, so the line of 10 reaches y = 10 and stays
    // near x = 100.
    EXPECT_GE(upright.maxPoint().y, 10 - 1e-9);
    EXPECT_LT(upright.maxPoint().x, 105);
    Run(L"100,50\n\n\n");
    EXPECT_NEAR(One<GcDbBlockReference>().rotation(), std::numbers::pi / 2, 1e-9);
}

TEST_F(InsertCommand, PausesForThePointAndIsFedLater) {
    DefineMark();
    DefineCommand(L"OUTER", [] {
        // The scale is given ahead of the point. The call returns with -INSERT still active,
        // because its attributes have had no answers yet.
        EXPECT_EQ(gcedCommand({L"_-INSERT", L"Марка", L"_s", L"100", kPauseInput, L"0"}), RTNORM);
        EXPECT_EQ(gcedGetVarString(L"CMDNAMES"), L"OUTER'-INSERT");
        while (ActiveCommandNames().size() > 1) gcedCommand({kEnterInput});
    });
    Run(L"OUTER\n:move 3,3\n7,8");
    // (1, 1) scaled by 100 and moved by (7, 8) gives (107, 108).
    EXPECT_THAT(One<GcDbBlockReference>().blockTransform() * GcGePoint3d(1, 1), IsAt(107, 108));
    EXPECT_EQ(AttributeValue(One<GcDbBlockReference>(), L"КОЛ"), L"?");
}

TEST_F(InsertCommand, MakesABlockOfAFileAndRedefinesOnlyWhenAsked) {
    WriteFileWithLine(10);
    DefineCommand(L"OUTER", [] {
        gcedCommand({L"_-insert", kFile, L"_s", 2.0});
        PauseToTheEnd();
    });
    Run(L"OUTER\n100,100\n\n");
    // The block is named after the file, without folder or extension.
    EXPECT_EQ(SymbolName(One<GcDbBlockReference>().blockTableRecord()), L"Узел У1");
    // The length of 10 is doubled by the scale: 100 + 20 = 120.
    EXPECT_THAT(One().geomExtents()->maxPoint(), IsAt(120, 100));

    // The file now holds a longer line, but the block already in the drawing wins: the new insert
    // ends at 20, not at 60.
    WriteFileWithLine(30);
    EXPECT_THAT(Run(L"OUTER\n0,0\n\n"), HasSubstr(L"уже есть в чертеже"));
    EXPECT_THAT(Last().geomExtents()->maxPoint(), IsAt(20, 0));
    // The form name=file asks for a redefinition, which also changes the first insert: 100 + 30 *
    // 2 = 160.
    Run(L"-INSERT\nУзел У1=" + std::wstring(kFile) + L"\n0,0 1 1 0");
    EXPECT_THAT(All().front()->geomExtents()->maxPoint(), IsAt(160, 100));
}

TEST_F(InsertCommand, PlacesTheEntitiesOfAStarredFile) {
    WriteFileWithLine(10);
    DefineCommand(L"OUTER", [] {
        // The star asks for the entities themselves instead of a reference, so no block is left in
        // the table.
        gcedCommand({L"_-insert", L"*" + std::wstring(kFile), kPauseInput, 2.0});
        PauseToTheEnd();
    });
    Run(L"OUTER\n100,100\n90");
    EXPECT_THAT(One<GcDbLine>().endPoint(), IsAt(100, 120));
    EXPECT_FALSE(Db().blockTable().has(L"Узел У1"));
}

TEST_F(InsertCommand, ADamagedFileIsInsertedWithAWordOnWhatWasLost) {
    WriteFileWithLine(10);
    // Cut where the entities end: the line is whole, the rest of the file is gone.
    std::string bytes = os::ReadFile(kFile).value();
    // The search starts from ENTITIES because earlier sections have an ENDSEC of their own.
    bytes.resize(bytes.find("ENDSEC", bytes.find("ENTITIES")));
    ASSERT_TRUE(os::WriteFile(kFile, bytes));
    DefineCommand(L"OUTER", [] {
        gcedCommand({L"_-insert", L"*" + std::wstring(kFile), kPauseInput, 2.0});
        PauseToTheEnd();
    });
    const std::wstring output = Run(L"OUTER\n100,100\n0");
    EXPECT_THAT(output, HasSubstr(L"/C/Узел У1.dxf: Строка"));
    EXPECT_THAT(output, HasSubstr(L"файл оборван"));
    EXPECT_EQ(Count(), 1u);
}

TEST_F(InsertCommand, ReportsWhatItCannotFind) {
    EXPECT_THAT(RunToFailure(L"-INSERT\nНет такого"), HasSubstr(L"Не найден блок или файл: Нет такого"));
    // The first star asks for the entities, and what remains, *Model_Space, is not accepted as a
    // block to insert.
    EXPECT_THAT(RunToFailure(L"-INSERT\n**Model_Space"), HasSubstr(L"Не найден"));
    EXPECT_EQ(Count(), 0u);
}

}  // namespace
