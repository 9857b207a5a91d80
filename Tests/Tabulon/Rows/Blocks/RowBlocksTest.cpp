#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Positions/PosRecordReader.h"
#include "Tabulon/Rows/Blocks/MeshRows.h"
#include "Tabulon/Rows/Blocks/RowBlockInsertion.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"
#include "Tabulon/Rows/Values/AttributeValues.h"
#include "Tabulon/Rows/Values/Quantities.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

constexpr double kPi = std::numbers::pi;

// The editor's way of writing a row, without the editor.
struct RowBlocks : HostTest {
    RowBlocks() {
        gMassPrecision = {};
        gTableSettings = {};
    }
    ~RowBlocks() override { gMassPrecision = {}; }

    struct Written {
        GcDbObjectId id;
        GcGePoint3d next;
        std::wstring name;
    };

    Written Write(RowFields row, int form, const ColumnWidths& widths, const GcGePoint3d& point,
                  const AttRec* old = nullptr, int mode = kAddFromEditor) {
        ApplyUnitMass(row);
        RecalcRowTotals(row);
        const MeshParts mesh = row.FILEIZD == L"S:)" ? Split(row.NProf, L'|') : MeshParts{};
        const int kind = ChooseRowKind({.nameTemplate = row.NameT,
                                        .meshOutlets = mesh.size() > 3 ? std::wstring_view(mesh[3]) : L"",
                                        .isMesh = !mesh.empty(),
                                        .designation = row.Oboz});
        const int columns = static_cast<int>(row.ExtraKol.size()) + 1;
        RowInsertion insertion{.point = point,
                               .mode = mode,
                               .oldRow = old,
                               .form = form,
                               .kind = kind,
                               .quantityColumns = columns,
                               .quantityWidth = widths.Wk,
                               .totalVisible = row.TotalVisible,
                               .text = gTableSettings};
        insertion.block = DefineRowBlock({.form = form,
                                          .kind = kind,
                                          .quantityColumns = columns,
                                          .widths = widths,
                                          .oldBlockName = old ? old->BlockName : L""});
        const RowValueSettings settings{.emptyQuantity = L"", .areaUnit = L"м2"};
        insertion.fill = [&](GcDbAttribute& attribute) {
            if (const auto value = RowAttributeValue(attribute.tag(), row, mesh, form, settings)) {
                ApplyAttributeValue(attribute, *value, row);
            }
        };
        const InsertedRow inserted = InsertRowBlock(insertion);
        if (inserted.id) AddXDataToSpecRow(inserted.id, row.MassInNote, 7, 0);
        return {inserted.id, inserted.nextPoint, insertion.block.name};
    }

    static const GcDbBlockReference& Reference(GcDbObjectId id) { return *Peek<GcDbBlockReference>(id); }
    static const GcDbAttribute& Tag(GcDbObjectId id, std::wstring_view tag) { return AttributeOf(Reference(id), tag); }
    // Where the text sits: its alignment point, or its position when it is left-aligned.
    static GcGePoint3d Anchor(GcDbObjectId id, std::wstring_view tag) {
        const GcDbAttribute& attribute = Tag(id, tag);
        return attribute.horizontalMode() == kTextLeft ? attribute.position() : attribute.alignmentPoint();
    }
};

const ColumnWidths kGeneral = WidthsOfForm(0, {});

TEST_F(RowBlocks, ATypedRowLiesInItsCellsAndMovesThePointDown) {
    const Written row = Write({.Pos = L"1",
                               .Oboz = L"ГОСТ 8509-93",
                               .Name = L"Уголок",
                               .NProf = L"50x5",
                               .Kol = L"4",
                               .Mas = L"3,77",
                               .Prim = L"прим."},
                              0, kGeneral, {100, 200, 0});
    EXPECT_EQ(row.name, L"qnBlockST1-1-1");
    EXPECT_THAT(row.next, IsAt(100, 192));
    EXPECT_THAT(Reference(row.id).position(), IsAt(100, 200));
    EXPECT_EQ(::AttributeValue(Reference(row.id), L"НАИМЕНОВАНИЕ"), L"Уголок 50x5");
    EXPECT_EQ(::AttributeValue(Reference(row.id), L"МАССА"), L"3.77");
    EXPECT_EQ(::AttributeValue(Reference(row.id), L"ДЛИНА"), L"");
    // Short texts are centred in their cells, on the baseline 2 above the row's lower line.
    EXPECT_EQ(Tag(row.id, L"ПОЗИЦИЯ").horizontalMode(), kTextCenter);
    EXPECT_THAT(Anchor(row.id, L"ПОЗИЦИЯ"), IsAt(107.5, 194));
    EXPECT_THAT(Anchor(row.id, L"ОБОЗНАЧЕНИЕ"), IsAt(145, 194));
    EXPECT_THAT(Anchor(row.id, L"НАИМЕНОВАНИЕ"), IsAt(177, 194));
    EXPECT_THAT(Anchor(row.id, L"КОЛИЧЕСТВО"), IsAt(245, 194));
    EXPECT_THAT(Anchor(row.id, L"МАССА"), IsAt(257.5, 194));
    EXPECT_THAT(Anchor(row.id, L"ПРИМЕЧАНИЕ"), IsAt(275, 194));
    EXPECT_DOUBLE_EQ(Tag(row.id, L"МАССА").height(), 3);
    EXPECT_TRUE(Tag(row.id, L"FILE").isInvisible());
    EXPECT_FALSE(CDrawEntity::GetXDataString(Tag(row.id, L"МАССА").objectId()));

    const AttRec read = ReadPosRecord(row.id).value();
    EXPECT_EQ(read.KonstrNumber, 7);
    EXPECT_EQ(read.XDataCode, 0);
    EXPECT_EQ(read.Kol, L"4");

    // The next row stands under the first.
    const Written second = Write({.Pos = L"2", .Kol = L"1"}, 0, kGeneral, row.next);
    EXPECT_THAT(Reference(second.id).position(), IsAt(100, 192));
    EXPECT_EQ(Count<GcDbBlockTableRecord>(), 0u);
}

TEST_F(RowBlocks, ADatabaseRowWeighsItsLengthAndKeepsItsKeys) {
    const Written row = Write({.Pos = L"2",
                               .Name = L"Уголок",
                               .NProf = L"50x5",
                               .Len = L"2000",
                               .Kol = L"2",
                               .UnitMass = L"3.77",
                               .Steel = L"С245",
                               .GOST = L"ГОСТ 8509-93",
                               .NameT = L"[ПРОФИЛЬ]$ $[№ПРОФИЛЯ]",
                               .FILE = L"Прокат.txt",
                               .CLASS = L"Уголки",
                               .REC = L"12",
                               .MasL = 3.77,
                               .MassInNote = true},
                              0, kGeneral, {0, 0, 0});
    const GcDbBlockReference& reference = Reference(row.id);
    EXPECT_EQ(::AttributeValue(reference, L"НАИМЕНОВАНИЕ"), L"Уголок 50x5");
    EXPECT_EQ(::AttributeValue(reference, L"ДЛИНА"), L"L=2000");
    EXPECT_EQ(::AttributeValue(reference, L"МАССА"), L"7.54");       // 3.77 kg/m x 2 m
    EXPECT_EQ(::AttributeValue(reference, L"ПРИМЕЧАНИЕ"), L"15.1");  // the total mass, as the box "Масса" asks
    EXPECT_EQ(::AttributeValue(reference, L"FILE"), L"Прокат.txt");
    EXPECT_EQ(::AttributeValue(reference, L"IDD"), L"12");
    EXPECT_EQ(::AttributeValue(reference, L"СТАЛЬ"), L"С245");
    EXPECT_EQ(CDrawEntity::GetXDataString(Tag(row.id, L"МАССА").objectId()), L"3.77");
    // The length stands at the right of the name column.
    EXPECT_EQ(Tag(row.id, L"ДЛИНА").horizontalMode(), kTextRight);
    EXPECT_THAT(Anchor(row.id, L"ДЛИНА"), IsAt(138, -6));
    EXPECT_EQ(ReadPosRecord(row.id).value().XDataCode, 1);

    // A field code becomes a field in the note, but a key takes it as plain text.
    const std::wstring code = L"%<\\AcVar Filename>%";
    const Written fields = Write({.Pos = L"3", .Prim = code, .GOST = code}, 0, kGeneral, {0, -20, 0});
    EXPECT_TRUE(Tag(fields.id, L"ПРИМЕЧАНИЕ").hasFields());
    EXPECT_FALSE(Tag(fields.id, L"GOST").hasFields());
    EXPECT_EQ(Tag(fields.id, L"GOST").textString(), code);
}

TEST_F(RowBlocks, AMeshRowTakesTwoRowHeights) {
    const Written row = Write({.Pos = L"3",
                               .NProf = L"С-1|5Вр-I-200/5Вр-I-200|2950x1450|25+25/25",
                               .Kol = L"1",
                               .Mas = L"4,5",
                               .FILEIZD = L"S:)",
                               .IZD = L"С-1",
                               .SourceKind = kFromMesh},
                              0, kGeneral, {0, 0, 0});
    EXPECT_EQ(row.name, L"qnBlockST1-6-1");
    EXPECT_THAT(row.next, IsAt(0, -16));
    const GcDbBlockReference& reference = Reference(row.id);
    EXPECT_EQ(::AttributeValue(reference, L"СЕТКА"), L"С-1");
    EXPECT_EQ(::AttributeValue(reference, L"НАИМЕНОВАНИЕ1"), L"5Вр-I-200");
    EXPECT_EQ(::AttributeValue(reference, L"РАЗМЕРЫ"), L"2950x1450");
    EXPECT_EQ(::AttributeValue(reference, L"IDD"), L"С-1");
    EXPECT_EQ(::AttributeValue(reference, L"FILE"), L"S:)");
    // Upper line, separator and lower line of the name column.
    EXPECT_NEAR(Anchor(row.id, L"НАИМЕНОВАНИЕ1").y, -6, 1e-9);
    EXPECT_NEAR(Anchor(row.id, L"НАИМЕНОВАНИЕ2").y, -13, 1e-9);
    EXPECT_NEAR(Anchor(row.id, L"КОЛИЧЕСТВО").y, -9.25, 1e-9);
    const auto* block = Peek<GcDbBlockTableRecord>(reference.blockTableRecord());
    EXPECT_EQ(Count<GcDbLine>(block->objectId()), 1u);
}

TEST_F(RowBlocks, AMeshWrittenAgainIsCountedAnew) {
    RowFields row{.NProf = L"4С|10A-III-100/6A-I-100|105x425|25+25/25+25",
                  .Kol = L"2",
                  .Mas = L"1",
                  .CLASS = L"Арматура|A-III|ГОСТ 5781|0.6170$Арматура|A-I|ГОСТ 5781|0.2220",
                  .FILEIZD = L"S:)",
                  .SourceKind = kFromMesh};
    EXPECT_EQ(PrepareMeshRow(row, false).value().size(), 4u);
    EXPECT_EQ(row.Mas, L"1");
    EXPECT_THAT(PrepareMeshRow(row, true).value(),
                ElementsAre(L"4С", L"10A-III-100/6A-I-100", L"105x425", L"25+25/25+25"));
    EXPECT_EQ(row.Mas, L"38.8");  // 0.617 x 4.25 x 11 and 0.222 x 1.05 x 43
    EXPECT_EQ(row.MasV, L"77.6");
    EXPECT_EQ(row.IZD, L"28.8|10.0");
    EXPECT_EQ(row.GOST, L"ГОСТ 5781|ГОСТ 5781");

    row.NProf = L"4С|10A-III-100/6A-I-100|105x425";
    EXPECT_THAT(Do([&] { EXPECT_FALSE(PrepareMeshRow(row, false)); }), HasSubstr(L"Неверный формат записи сетки."));
}

TEST_F(RowBlocks, TheKmdAndCableFormsHaveTheirOwnColumns) {
    const Written kmd = Write({.Pos = L"5",
                               .Name = L"Уголок",
                               .NProf = L"50x5",
                               .Len = L"2000",
                               .Kol = L"3|4",
                               .Mas = L"2",
                               .Steel = L"С245 ГОСТ 27772"},
                              kKmdForm, WidthsOfForm(kKmdForm, {}), {0, 0, 0});
    EXPECT_EQ(kmd.name, L"qnBlockST21-1-1");
    EXPECT_THAT(AttributeValues(Reference(kmd.id)),
                ElementsAre(std::pair{L"ПОЗИЦИЯ", L"5"}, std::pair{L"ПРОФИЛЬ", L"Уголок 50x5"},
                            std::pair{L"ДЛИНА", L""}, std::pair{L"КОЛИЧЕСТВО", L"3"}, std::pair{L"КОЛИЧЕСТВОН", L"4"},
                            std::pair{L"МАССА", L"2"}, std::pair{L"МАССАВ", L"14.0"}, std::pair{L"СТАЛЬ", L"С245"},
                            std::pair{L"ОБОЗНАЧЕНИЕ", L""}, std::pair{L"FILE", L""}, std::pair{L"CLASS", L""},
                            std::pair{L"GOST", L""}, std::pair{L"IDD", L""}));
    EXPECT_THAT(Anchor(kmd.id, L"МАССАВ"), IsAt(102.5, -6));

    const Written cable = Write(
        {.Pos = L"1", .Oboz = L"ВВГ", .Name = L"3x2,5", .Kol = L"1", .Steel = L"ЩР-1|Д-3", .Razdel = L"Освещение"},
        kCableLogForm, WidthsOfForm(kCableLogForm, {}), {0, -20, 0});
    EXPECT_EQ(cable.name, L"qnBlockST31-1-1");
    EXPECT_EQ(::AttributeValue(Reference(cable.id), L"НАЧАЛО"), L"ЩР-1");
    EXPECT_EQ(::AttributeValue(Reference(cable.id), L"КОНЕЦ"), L"Д-3");
    EXPECT_EQ(::AttributeValue(Reference(cable.id), L"ГРУППА"), L"Освещение");
    EXPECT_EQ(Tag(cable.id, L"НАЧАЛО").horizontalMode(), kTextLeft);
    EXPECT_THAT(Anchor(cable.id, L"НАЧАЛО"), IsAt(60.75, -26));
    EXPECT_THAT(Anchor(cable.id, L"ВСЕГО"), IsAt(252.5, -26));
    // A fixed form keeps its note in place when the total is off.
    RowFields twoLayings{.Pos = L"2", .Kol = L"1", .ExtraKol = {L"2"}, .Prim = L"п"};
    twoLayings.TotalVisible = false;
    const Written layings = Write(twoLayings, kCableLogForm, WidthsOfForm(kCableLogForm, {}), {0, -40, 0});
    EXPECT_THAT(Anchor(layings.id, L"ПРИМЕЧАНИЕ"), IsAt(312.5, -46));
}

TEST_F(RowBlocks, SeveralQuantityColumnsWithAndWithoutTheirTotal) {
    ColumnLayouts layouts;
    layouts.LoadText(
        {L"$Моя", L"[ПОЗИЦИЯ]=10", L"[НАИМЕНОВАНИЕ]=50", L"[КОЛИЧЕСТВО]=12", L"[МАССА]=16", L"[ПРИМЕЧАНИЕ]=20"});
    const ColumnWidths widths = WidthsOfLayout(layouts.Find(L"Моя").value(), {});
    RowFields fields{.Pos = L"1", .Name = L"Болт", .Kol = L"2", .ExtraKol = {L"3", L"1,5"}, .Mas = L"2"};
    fields.TotalVisible = false;
    const Written row = Write(fields, 3, widths, {0, 0, 0});
    EXPECT_EQ(row.name, L"qnBlockST4-1-3");
    const GcDbBlockReference& reference = Reference(row.id);
    EXPECT_EQ(::AttributeValue(reference, L"КОЛИЧЕСТВО1"), L"3");
    EXPECT_EQ(::AttributeValue(reference, L"КОЛИЧЕСТВО2"), L"1.5");
    EXPECT_EQ(::AttributeValue(reference, L"ВСЕГО"), L"6.5");
    EXPECT_EQ(::AttributeValue(reference, L"МАССА"), L"2");
    EXPECT_TRUE(Tag(row.id, L"ВСЕГО").isInvisible());
    // Quantities at 60, 72 and 84; the hidden total at 96; mass and note one column left of their places.
    EXPECT_THAT(Anchor(row.id, L"КОЛИЧЕСТВО2"), IsAt(90, -6));
    EXPECT_THAT(Anchor(row.id, L"МАССА"), IsAt(104, -6));
    EXPECT_THAT(Anchor(row.id, L"ПРИМЕЧАНИЕ"), Not(IsAt(130, -6)));

    // Written again with the total shown, they go back.
    fields.TotalVisible = true;
    const AttRec old = ReadPosRecord(row.id, {.columnCount = kColumnsFromBlockName}).value();
    const Written again = Write(fields, 3, widths, {0, 0, 0}, &old, kRewritePicked);
    EXPECT_EQ(again.id, row.id);
    EXPECT_THAT(Anchor(row.id, L"МАССА"), IsAt(116, -6));
    EXPECT_FALSE(Tag(row.id, L"ВСЕГО").isInvisible());
}

TEST_F(RowBlocks, ARowIsRewrittenByTagAndAnOldDefinitionIsUpgraded) {
    // A row block of an older drawing: no hidden section and steel, and no stamp.
    auto items = LayoutRowBlock(0, kOrdinaryRow, 1, kGeneral, {});
    items.resize(items.size() - 2);
    GcDbObjectId blockId;
    {
        auto block = Db().blockTable().add(L"qnBlockST1-1-1");
        AppendRowBlockItems(*block, items);
        blockId = block.id();
    }
    const GcDbObjectId oldId = AddInsert(L"qnBlockST1-1-1", {50, 60, 0});
    Open<GcDbBlockReference>(oldId, kForWrite)->appendAttributesFromBlock();
    EXPECT_THAT(BlockUtil::GetAttributeTags(L"qnBlockST1-1-1"), Not(testing::Contains(L"РАЗДЕЛ")));

    const AttRec old = ReadPosRecord(oldId).value();
    const Written row = Write({.Pos = L"7", .Name = L"Лист", .Kol = L"2", .Steel = L"С255", .Razdel = L"Детали"}, 0,
                              kGeneral, {0, 0, 0}, &old, kRewritePicked);
    EXPECT_EQ(row.id, oldId);
    EXPECT_THAT(row.next, IsAt(0, 0));
    EXPECT_THAT(Reference(oldId).position(), IsAt(50, 60));
    EXPECT_EQ(CDrawEntity::GetXDataTypeCode(blockId).value().typeCode, kTypeRowDefinition);
    EXPECT_EQ(::AttributeValue(Reference(oldId), L"ПОЗИЦИЯ"), L"7");
    EXPECT_EQ(::AttributeValue(Reference(oldId), L"РАЗДЕЛ"), L"Детали");
    EXPECT_EQ(::AttributeValue(Reference(oldId), L"СТАЛЬ"), L"С255");
    EXPECT_THAT(Anchor(oldId, L"РАЗДЕЛ"), IsAt(50, 60));

    // Used again, a stamped definition gains nothing more.
    const size_t tags = BlockUtil::GetAttributeTags(L"qnBlockST1-1-1").size();
    Write({.Pos = L"8"}, 0, kGeneral, {0, -50, 0});
    EXPECT_EQ(BlockUtil::GetAttributeTags(L"qnBlockST1-1-1").size(), tags);
}

TEST_F(RowBlocks, AnotherDefinitionReplacesTheRowInItsPlaceAndLayer) {
    const Written first = Write({.Pos = L"1", .Kol = L"2"}, 0, kGeneral, {10, 10, 0});
    {
        auto reference = Open<GcDbBlockReference>(first.id, kForWrite);
        reference->setLayer(CDrawEntity::GetOrCreateLayer(L"Спец"));
        reference->setColorIndex(3);
    }
    const AttRec old = ReadPosRecord(first.id).value();
    const Written second =
        Write({.Pos = L"1", .Kol = L"2", .ExtraKol = {L"5"}}, 0, kGeneral, {10, 10, 0}, &old, kRewritePicked);
    EXPECT_EQ(second.name, L"qnBlockST1-1-2");
    EXPECT_NE(second.id, first.id);
    EXPECT_FALSE(CDrawEntity::ObjectExists(first.id));
    EXPECT_THAT(Reference(second.id).position(), IsAt(10, 10));
    EXPECT_EQ(Reference(second.id).layerId(), CDrawEntity::GetLayerId(L"Спец"));
    EXPECT_EQ(Reference(second.id).color().colorIndex(), 3);
    EXPECT_THAT(second.next, IsAt(10, 10));
}

TEST_F(RowBlocks, TheUsersBlockFileIsOfferedFirst) {
    for (const wchar_t* name : {L"qnBlockST1-1-1", L"qnBlockST1-1-2"}) {
        auto block = Db().blockTable().add(name);
        BlockUtil::AddAttributeDefinition(*block, {}, L"СВОЁ", L"Своё", 0, false, 0, 0);
    }
    Do([] { curDoc()->saveAs(CustomRowBlockFile()); });
    Run(L"NEW");
    DefinedRowBlock defined;
    int columns = 1;
    DefineCommand(L"DEFROW", [&] { defined = DefineRowBlock({.quantityColumns = columns}); });
    EXPECT_THAT(Run(L"DEFROW\n:answer ok"), HasSubstr(L"Обнаружено пользовательское определение блока строки"));
    EXPECT_EQ(defined.name, L"qnBlockST1-1-1");
    EXPECT_THAT(BlockUtil::GetAttributeTags(L"qnBlockST1-1-1"), ElementsAre(L"СВОЁ"));
    columns = 2;
    Run(L"DEFROW\n:answer cancel");
    EXPECT_THAT(BlockUtil::GetAttributeTags(L"qnBlockST1-1-2"), testing::Contains(L"ВСЕГО"));
    // Found in the drawing the next time, the imported definition is upgraded like any other.
    columns = 1;
    EXPECT_THAT(Run(L"DEFROW"), Not(HasSubstr(L"Обнаружено")));
    EXPECT_THAT(BlockUtil::GetAttributeTags(L"qnBlockST1-1-1"), ElementsAre(L"СВОЁ", L"РАЗДЕЛ", L"СТАЛЬ"));
}

TEST_F(RowBlocks, ARowInATurnedUcsIsTurnedOnce) {
    gcedSetCurrentUCS(GcGeMatrix3d::rotation(kPi / 2));
    const Written row = Write({.Pos = L"1", .Kol = L"2"}, 0, kGeneral, {10, 0, 0});
    const GcDbBlockReference& reference = Reference(row.id);
    EXPECT_THAT(reference.position(), IsAt(0, 10));
    EXPECT_NEAR(reference.rotation(), kPi / 2, 1e-9);
    EXPECT_THAT(reference.normal(), IsAt(0, 0));
    EXPECT_NEAR(reference.normal().z, 1, 1e-9);
    // The quantity lies 145 along the row and 6 below its top: in the world, left and up the y axis.
    EXPECT_THAT(Anchor(row.id, L"КОЛИЧЕСТВО"), IsAt(6, 155));
    EXPECT_THAT(row.next, IsAt(10, -8));
}

}  // namespace
}  // namespace tabulon
