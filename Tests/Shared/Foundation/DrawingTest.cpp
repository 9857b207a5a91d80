/*
 * Exercises the helpers that add, open, change and read entities, blocks, anchors, selections and
 * combo boxes against the current database of the HostTest fixture. A typical test creates objects
 * through CDrawEntity, BlockUtil or CAnchorUtil, reads them back through fixture helpers such as
 * Peek, One and Texts, and compares geometry, text or result codes. The UCS, the id collector,
 * system variables and the clock live outside the objects under test, so a test sets them before
 * the calls that depend on them. WriteBlockFile prepares the side file for the block import test.
 */
#include "Platform/Database/Dxf/DrawingFile.h"
#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Dimension.h"
#include "Platform/Database/Entities/Hatch.h"
#include "Platform/Database/Entities/Leader.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Mline.h"
#include "Platform/Database/Fields/Evaluation.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Tables/DimStyleTableRecord.h"
#include "Platform/Database/Tables/TextStyleTableRecord.h"
#include "Platform/Editor/Controls/PropertyCombos.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Shared/Foundation/AnchorUtil.h"
#include "Shared/Foundation/BlockUtil.h"
#include "Shared/Foundation/DocLock.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tests/Support/HostTest.h"

namespace {

using Drawing = HostTest;

// The import test spells this path out again where it appends a block name to it, so a change here
// has to be repeated there.
constexpr const wchar_t* kBlockFile = L"C:\\marks.dwg";

// A file with the block "Марка": a line and two attribute definitions.
void WriteBlockFile() {
    GcDbDatabase file;
    auto block = file.blockTable().add(L"Марка");
    block->appendEntity(std::make_unique<GcDbLine>(GcGePoint3d(0, 0), GcGePoint3d(10, 0)));
    // The order of the two definitions matters: the import test hides attribute 0 of the inserted
    // block and expects ПОЗИЦИЯ to be the one that drops out.
    BlockUtil::AddAttributeDefinition(*block, {}, L"ПОЗИЦИЯ", L"Позиция", kTextCenter, false, 10, 1);
    BlockUtil::AddAttributeDefinition(*block, {}, L"!ДЛИНА", L"Длина", kTextLeft, true, 10, 1);
    block.close();
    // WriteDrawing's result tests false on success. A fatal assertion inside a helper returns from
    // the helper alone, so after a failure here the calling test still runs on.
    ASSERT_FALSE(WriteDrawing(file, kBlockFile));
}

TEST_F(Drawing, NewEntitiesTakeThePropertiesAndTheUcs) {
    // With the UCS origin at (100, 0), a line drawn to (5, 0) must end at (105, 0) in world
    // coordinates.
    gcedSetCurrentUCS(GcGeMatrix3d::translation({100, 0}));
    GcDbObjectIdArray collected;
    // The collector is a global pointer to a local array. It is cleared again below, before the
    // array goes out of scope and before the line inside block B is drawn.
    g_idCollector = &collected;
    CDrawEntity draw;
    draw.layer = L"Оси";
    draw.color = 3;
    draw.AddLine({0, 0}, {5, 0});
    // kCurrentEntry brings the layer back to the drawing's current one, here "0", while colour 3
    // stays set for the next entity.
    draw.layer = kCurrentEntry;
    // AddLineTo takes offsets from the end of the previous line: (105, 0) plus (0, 7) gives (105,
    // 7).
    draw.AddLineTo(0, 7);
    g_idCollector = nullptr;

    const auto lines = All<GcDbLine>();
    EXPECT_EQ(collected, EntityIds());
    EXPECT_EQ(lines[0]->layer(), L"Оси");
    EXPECT_EQ(lines[1]->layer(), L"0");
    EXPECT_EQ(lines[1]->colorIndex(), 3);
    EXPECT_THAT(lines[1]->endPoint(), IsAt(105, 7));

    draw.ResetProperties();
    // Entities owned by a block definition take ByBlock colour and weight after the reset, and
    // their points are not moved by the UCS: the end stays at (5, 0), although the shift of 100 is
    // still in force.
    draw.ownerId = Db().blockTable().add(L"B").id();
    const auto* inBlock = Peek<GcDbLine>(draw.AddLine({0, 0}, {5, 0}));
    EXPECT_EQ(inBlock->colorIndex(), kColorByBlock);
    EXPECT_EQ(inBlock->lineWeight(), kLineWeightByBlock);
    EXPECT_THAT(inBlock->endPoint(), IsAt(5, 0));
}

TEST_F(Drawing, DimensionsStandBeyondTheOuterPointAndCutTheirText) {
    CDrawEntity draw;
    // The measured length is cut, not rounded: 12.39 shows as 12.3, where rounding would give
    // 12.4.
    const auto* horizontal = Peek<GcDbDimension>(draw.AddRotatedDimension({0, 0}, {12.39, 0}, 0, 5));
    EXPECT_EQ(horizontal->dimensionText(), L"12.3");
    EXPECT_DOUBLE_EQ(horizontal->dimLinePoint().y, 5);
    // An offset along x makes a vertical dimension. It measures the height, 20, and its line
    // stands 5 beyond the outer of the two points: 10 + 5 = 15.
    const auto* vertical = Peek<GcDbDimension>(draw.AddRotatedDimension({0, 0}, {10, 20}, 5, 0));
    EXPECT_EQ(vertical->dimensionText(), L"20");
    EXPECT_DOUBLE_EQ(vertical->dimLinePoint().x, 15);
    // A length of 0.04 has nothing left after the cut to one decimal, and no dimension is created.
    EXPECT_FALSE(draw.AddRotatedDimension({0, 0}, {0.04, 0}, 0, 5));

    const GcDbObjectId withUnit = draw.AddRotatedDimension({0, 0}, {250, 0}, 0, 5, L"<> мм");
    const GcDbObjectId ring = Add<GcDbMline>(GcGePoint3dArray{{0, 0}, {3, 0}, {3, 4}}, 1.0, true);
    // The sum is 250 from the dimension despite its unit, 3 + 4 + 5 = 12 from the closed
    // multiline, and 1.5 from the block's ДЛИНА attribute with its decimal comma: 263.5 together.
    EXPECT_DOUBLE_EQ(CDrawEntity::SumLengths({withUnit, ring, AddInsert(L"Труба", {}, {{L"ДЛИНА", L"1,5"}})}), 263.5);
}

TEST_F(Drawing, ALeaderWithAnAnnotationEndsWhereTheShelfBegins) {
    CDrawEntity draw;
    const auto text = draw.AddMTextAt({11, 11}, L"Б1\\Pшаг 200", {.height = 3, .attachment = kBottomLeft});
    EXPECT_EQ(text.lineCount, 2);
    const LeaderStyle style{.annotationId = text.id};
    // The third point, (30, 10), describes the shelf. With an annotation attached it must not
    // remain a vertex, so two of the three points survive the evaluation.
    draw.AddLeader({{0, 0}, {10, 10}, {30, 10}}, 1, &style);
    Open<GcDbLeader>(One<GcDbLeader>().objectId(), kForWrite)->evaluateLeader();
    EXPECT_THAT(One<GcDbLeader>().vertices(), ElementsAre(IsAt(0, 0), IsAt(10, 10)));
}

TEST_F(Drawing, TextsFitTheirWidthAndFollowTheirFields) {
    CDrawEntity draw;
    const GcDbObjectId source = draw.AddText({0, 0}, L"Балка", {.height = 3});
    // Asking for half of the measured width has to halve the width factor. The comparison allows a
    // tolerance because the factor is computed from measured extents.
    CDrawEntity::FitTextWidth(source, CDrawEntity::GetTextExtentsById(source).x / 2);
    EXPECT_NEAR(CDrawEntity::GetTextWidthFactor(source), 0.5, 1e-9);

    const GcDbObjectId echo = draw.AddText({0, 9}, L"?", {.height = 3});
    // The echo receives field code that refers to the source, and its text already shows the
    // source's value when it is read on the next line.
    CDrawEntity::SetTextById(CDrawEntity::MakeTextFieldCode(source), echo);
    EXPECT_THAT(Texts(), ElementsAre(L"Балка", L"Балка"));
    EXPECT_TRUE(CDrawEntity::SetTextOfObject(source, L"Ферма", true));
    // The result says whether the text changed, so writing the same words a second time returns
    // false.
    EXPECT_FALSE(CDrawEntity::SetTextOfObject(source, L"Ферма", true));
    // The echo's field is evaluated explicitly before its text is compared with the new source
    // text.
    gcdbEvaluateFields(echo);
    EXPECT_THAT(Texts(), ElementsAre(L"Ферма", L"Ферма"));

    const auto stacked = draw.AddMTextAt({}, L"12\\P34", {.height = 3});
    // The paragraph break \P of the multiline text comes back as a newline between the exploded
    // pieces.
    EXPECT_EQ(CDrawEntity::GetExplodedText(*Peek<GcDbEntity>(stacked.id), true), L"12\n34");
}

TEST_F(Drawing, XDataIsTypedAndAFailedWriteIsReported) {
    const GcDbObjectId line = AddLine(0, 0, 1, 0);
    EXPECT_TRUE(CDrawEntity::SetXDataString(line, L"текст"));
    // A string in the extended data is not taken for a type code: the reader answers 0 until a
    // code is written.
    EXPECT_EQ(GetQuorinTypeCode(line), 0);
    EXPECT_TRUE(CDrawEntity::SetXDataTypeCode(line, kTypeWeldMark));
    EXPECT_EQ(GetQuorinTypeCode(line), 2021);
    // Locking layer zero, where the line lies, makes the next write fail, and the caller must
    // learn of it from the result.
    CDrawEntity::SetLayerLocked(Db().layerZero(), true);
    EXPECT_FALSE(CDrawEntity::SetXDataTypeCode(line, kTypeItem));
}

TEST_F(Drawing, ABlockIsImportedInsertedAndReadByTagPatterns) {
    WriteBlockFile();
    EXPECT_EQ(CDrawEntity::ImportBlockDefinition(L"C:\\none.dwg", L"Марка"), ImportResult::kUnreadableFile);
    EXPECT_EQ(CDrawEntity::ImportBlockDefinition(kBlockFile, L"Другой"), ImportResult::kNoSuchBlock);
    // A block inside a file is addressed as if the file were a folder: file path, backslash, block
    // name. ListFilesOrBlocks returns its entries in the same form.
    EXPECT_EQ(CDrawEntity::InsertBlockFile(L"C:\\marks.dwg\\Другой", L"Марки"), RTERROR);
    EXPECT_THAT(CDrawEntity::ListFilesOrBlocks(L"C:\\", L"m*.dwg", BlockListMode::kEntries),
                ElementsAre(L"C:\\marks.dwg\\Марка"));

    CDrawEntity::SetQuorinScale(50);
    // The insertion runs inside a command so that its point can be answered from the input that
    // Run supplies, here 20,30.
    DefineCommand(L"PLACE", [] { CDrawEntity::InsertBlockFile(L"C:\\marks.dwg\\Марка", L"Марки", L"PLACE"); });
    Run(L"PLACE\n20,30");
    const auto& mark = One<GcDbBlockReference>();
    EXPECT_THAT(mark.position(), IsAt(20, 30));
    EXPECT_EQ(mark.scaleFactors().sx, 50);
    EXPECT_EQ(mark.layer(), L"Марки");
    // The insert lands on its own layer, yet the current layer is still "0" once the command has
    // ended.
    EXPECT_EQ(gcedGetVarString(L"CLAYER"), L"0");

    const GcDbObjectId id = mark.objectId();
    EXPECT_TRUE(CDrawEntity::IsPosBlock(id));
    // Tags are compared without regard to case: "!длина" reaches the attribute !ДЛИНА.
    EXPECT_TRUE(BlockUtil::SetAttributeValue(id, L"!длина", L"1250"));
    // A question mark stands for one character, here the "!". A star at one end means "contains":
    // "*лин" matches although the tag goes on after ЛИН, and "ДЛИНА*" matches although the tag
    // starts with "!".
    for (const wchar_t* pattern : {L"?ДЛИНА", L"*лин", L"ДЛИНА*"})
        EXPECT_EQ(BlockUtil::GetAttributeText(id, pattern), L"1250");
    // Stars at both ends find nothing, so a caller who wants "contains" must write a single star.
    EXPECT_FALSE(BlockUtil::GetAttributeData(id, L"*ДЛИНА*"));

    // An empty value passed with this flag leaves the existing text alone, so 1250 is still there
    // below, while a missing tag such as IDD is added with its value.
    BlockUtil::SetOrAddAttribute(id, L"!ДЛИНА", L"", true);
    BlockUtil::SetOrAddAttribute(id, L"IDD", L"20Б1", true);
    // The first attribute is ПОЗИЦИЯ, following the definition order. Once hidden, it must be
    // absent from the map.
    Open<GcDbAttribute>(mark.attributeIds()[0], kForWrite)->setVisible(false);
    EXPECT_EQ(BlockUtil::GetAttributeMap(id), (BlockUtil::AttributeMap{{L"!ДЛИНА", L"1250"}, {L"IDD", L"20Б1"}}));
}

// A side drawing cut short inside its entities keeps what came before the cut, and the user is told of the loss.
TEST_F(Drawing, ASideDrawingCutShortIsReadWithAWord) {
    constexpr const wchar_t* kLinked = L"C:\\расход.dwg";
    GcDbDatabase file;
    for (const double y : {0.0, 10.0})
        file.appendToCurrentSpace(std::make_unique<GcDbLine>(GcGePoint3d(0, y), GcGePoint3d(10, y)));
    ASSERT_FALSE(WriteDrawing(file, kLinked));
    std::unique_ptr<GcDbDatabase> side;
    // A whole file is opened without a word. This is the baseline for the message expected after
    // the cut.
    EXPECT_EQ(Do([&] { side = SystemUtil::OpenSideDatabase(kLinked); }), L"");
    ASSERT_TRUE(side);

    std::string bytes = *os::ReadFile(kLinked);
    const size_t entities = bytes.find("ENTITIES");
    // The inner searches find the first LINE after ENTITIES, step over its four letters and find
    // the second. The file is then cut just before that entity's AcDbLine marker, so the second
    // line has begun but has no coordinates. The search is case sensitive, so the AcDbLine of the
    // first entity is not mistaken for a LINE.
    bytes.resize(bytes.find("AcDbLine", bytes.find("LINE", bytes.find("LINE", entities) + 4)));
    ASSERT_TRUE(os::WriteFile(kLinked, bytes));
    const std::wstring printed = Do([&] { side = SystemUtil::OpenSideDatabase(kLinked); });
    ASSERT_TRUE(side);
    EXPECT_EQ(All<GcDbLine>(side->modelSpaceId()).size(), 1u);
    // The message names the file as it lies on the native disk: the drive letter becomes a folder,
    // and the drawing is stored under the extension dxf.
    EXPECT_THAT(printed, HasSubstr(L"Чертеж " + FromUtf8(Home().NativeFolder()) + L"/C/расход.dxf: Строка "));
    EXPECT_THAT(printed, HasSubstr(L"файл оборван"));
}

TEST_F(Drawing, AnchorsGetFreeKeysAndComeBackSorted) {
    // The clock is fixed because keys are built from it: month 3, day 07, hour 14, second 09 and
    // hundredths 45 give 307140945.
    os::SetClock(os::LocalTime{2024, 3, 7, 14, 5, 9, 457});
    CAnchorData second{.name = L"Б", .formula = L"*2"};
    CAnchorData first{.name = L"А"};
    EXPECT_EQ(CAnchorUtil::AddAnchor(second), 307140945);
    // The clock has not moved, so the key is already taken and the next free number is used.
    EXPECT_EQ(CAnchorUtil::AddAnchor(first), 307140946);
    os::SetClock(std::nullopt);
    // А comes before Б although it was added later, so the order follows the names and not the
    // keys.
    EXPECT_THAT(CAnchorUtil::ReadAnchors(),
                ElementsAre(testing::Field(&CAnchorData::name, L"А"), testing::Field(&CAnchorData::formula, L"*2")));
    // The search by name ignores case.
    EXPECT_EQ(CAnchorUtil::FindAnchorByName(L"б"), 307140945);

    const GcDbObjectId line = AddLine(0, 0, 3, 4);
    EXPECT_TRUE(CAnchorUtil::UpdateCalcPropXData(line, second.key));
    const auto property = CAnchorUtil::ReadCalcPropXData(line);
    EXPECT_EQ(property->key, second.key);
    // For a line the value is its length: offsets 3 and 4 give 5.
    EXPECT_EQ(CAnchorUtil::GetObjectValue(line, property->objectKind), L"5");

    // The groups are written by hand: application name, string, 16-bit integer, string. Such data
    // must still be readable, and its label comes back empty.
    CDrawEntity::SetXData(line, {{1001, kCalcPropApp}, {1000, L"2"}, {1070, 7}, {1000, L"2F"}});
    EXPECT_EQ(CAnchorUtil::ReadCalcPropXData(line)->objectLabel, L"");
}

TEST_F(Drawing, AnchorValuesApplyCoefficientFormulaAndPrecision) {
    const auto shown = [](const wchar_t* coefficient, const wchar_t* formula, int precision) {
        // A failed evaluation is replaced by a default AnchorValue, so it appears below as empty
        // text.
        return CAnchorUtil::EvaluateAnchorValue(L"12", coefficient, formula, precision)
            .value_or(AnchorValue{})
            .formatted;
    };
    EXPECT_EQ(shown(L"", L"", -1), L"12.0");
    // The coefficient is applied before the formula: 12 * 2 = 24, then 24 / 4 = 6.
    EXPECT_EQ(shown(L"2", L"X/4", 0), L"6");
    // A formula that begins with an operator continues from the value: 12 * 0.5 = 6, then 6 + 1 =
    // 7, shown with two decimals.
    EXPECT_EQ(shown(L"0,5", L"=+1", 2), L"7.00");
    // A bare number is no formula here, whereas SystemUtil::ApplyFormula adds such a number to the
    // value.
    EXPECT_EQ(shown(L"", L"5", 0), L"");
    EXPECT_EQ(shown(L"", L"/0", 0), L"");
}

TEST_F(Drawing, SystemVariablesAreReadOnlyAsTheirOwnKind) {
    // The starting values serve as markers: a failed read must leave its output argument
    // untouched.
    int integer = 7;
    double real = 7;
    std::wstring text = L"как было";
    GcGePoint3d point(1, 2, 3);
    EXPECT_FALSE(CDrawEntity::GetSysVarInt(L"NOSUCHVAR", integer));
    EXPECT_FALSE(CDrawEntity::GetSysVarString(L"DIMSCALE", text));
    EXPECT_FALSE(CDrawEntity::GetSysVarPoint(L"CLAYER", point));
    EXPECT_EQ(integer, 7);
    EXPECT_EQ(text, L"как было");
    EXPECT_EQ(point, GcGePoint3d(1, 2, 3));

    CDrawEntity::SetSysVarInt(L"LUPREC", 3);
    CDrawEntity::SetSysVarReal(L"DIMSCALE", 50);
    ASSERT_TRUE(CDrawEntity::GetSysVarReal(L"LUPREC", real));
    EXPECT_EQ(real, 3) << "an integer variable is read as a real";
    ASSERT_TRUE(CDrawEntity::GetSysVarReal(L"DIMSCALE", real));
    EXPECT_EQ(real, 50);
    // The widening goes one way: an integer variable can be read as a real, but a real one is
    // refused as an integer.
    EXPECT_FALSE(CDrawEntity::GetSysVarInt(L"DIMSCALE", integer));

    // SetCurrentLayer does not create a missing layer, so GetOrCreateLayer has to come first.
    EXPECT_EQ(CDrawEntity::SetCurrentLayer(L"Нет такого"), RTERROR);
    CDrawEntity::GetOrCreateLayer(L"Оси");
    EXPECT_EQ(CDrawEntity::SetCurrentLayer(L"Оси"), RTNORM);
    ASSERT_TRUE(CDrawEntity::GetSysVarString(L"CLAYER", text));
    EXPECT_EQ(text, L"Оси");
}

TEST_F(Drawing, PointsAndDisplacementsChangeTheirCoordinateSystem) {
    gcedSetCurrentUCS(GcGeMatrix3d::translation({100, 0}));
    double world[3] = {};
    EXPECT_EQ(CDrawEntity::TransPoint({1, 2, 0}, world, kUcs, kWcs), RTNORM);
    EXPECT_THAT(GcGePoint3d(world[0], world[1], world[2]), IsAt(101, 2));
    // A displacement ignores the shift of the UCS origin, so (1, 2) stays (1, 2) where the point
    // above became (101, 2).
    EXPECT_EQ(CDrawEntity::TransVector({1, 2, 0}, world, kUcs, kWcs), RTNORM);
    EXPECT_THAT(GcGePoint3d(world[0], world[1], world[2]), IsAt(1, 2));
    GcGePoint3d user;
    EXPECT_EQ(CDrawEntity::TransPoint3d({101, 2}, user, kWcs, kUcs), RTNORM);
    EXPECT_THAT(user, IsAt(1, 2));
    EXPECT_EQ(CDrawEntity::TransPoint({1, 2, 0}, world, 2, kWcs), RTERROR) << "no display coordinates here";
}

TEST_F(Drawing, ObjectsAreOpenedWithAWordWhenTheyCannotBe) {
    // The drawing must still be empty here: both calls are expected to find no last entity, and
    // the second one prints the message.
    EXPECT_FALSE(CDrawEntity::GetLastEntityId());
    EXPECT_FALSE(CDrawEntity::OpenLastEntity());
    EXPECT_THAT(Output(), HasSubstr(L"\n Ошибка извлечения объекта\n"));
    const GcDbObjectId line = AddLine(0, 0, 5, 0);
    EXPECT_EQ(CDrawEntity::GetLastEntityId(), line);
    // Group -1 carries an entity name, which is the form in which entity lists refer to an object.
    EXPECT_TRUE(CDrawEntity::OpenObjectByName(TypedValue(-1, line)));
    EXPECT_EQ(CDrawEntity::HandleToText(line.handle()), CDrawEntity::IdToHandleText(line));

    EXPECT_FALSE(CDrawEntity::HighlightEntity({}));
    EXPECT_TRUE(CDrawEntity::HighlightEntity(line));
    EXPECT_TRUE(Peek<GcDbEntity>(line)->isHighlighted());
    EXPECT_TRUE(CDrawEntity::UnhighlightEntity(line));
    EXPECT_FALSE(Peek<GcDbEntity>(line)->isHighlighted());

    ValueList chain{{kDxfRegAppName, L"Quorin"}};
    CDrawEntity::AppendResbufChain(chain, {{kDxfXdInteger16, 1}, {kDxfXdAsciiString, L"a"}});
    EXPECT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain.back().asText(), L"a");
}

TEST_F(Drawing, AHatchWithHolesHasTheAreaOfItsOuterLoopsLessTheInnerOnes) {
    GcDbHatch hatch;
    hatch.appendLoop(HatchLoop::kExternal, GcGePath2d::polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // The inner square has area 1 and the outer one 4, which leaves 3.
    hatch.appendLoop(HatchLoop::kDefault, GcGePath2d::polygon({{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}));
    EXPECT_DOUBLE_EQ(CDrawEntity::GetHatchArea(hatch), 3);
}

TEST_F(Drawing, ADimensionsStyleDataHoldItsOwnOverrides) {
    CDrawEntity draw;
    auto dimension = Open<GcDbDimension>(draw.AddRotatedDimension({0, 0}, {10, 0}, 0, 5), kForWrite);
    // The override is set on the dimension alone, so a 50 in the filled record proves that
    // overrides are merged into the style data. The dimension stays open for write during the
    // call.
    dimension->setDimVar(kDimscale, 50);
    GcDbDimStyleTableRecord style;
    EXPECT_EQ(CDrawEntity::GetDimstyleData(*dimension, style), eOk);
    ASSERT_TRUE(style.findVariable(kDimscale.code));
    EXPECT_EQ(style.findVariable(kDimscale.code)->asReal(), 50);
}

TEST_F(Drawing, ThePreselectionIsCountedWhenItIsNotOne) {
    const GcDbObjectIdArray lines{AddLine(0, 0, 1, 0), AddLine(0, 1, 1, 1), AddLine(0, 2, 1, 2)};
    // Starting from -1 shows that the count is written even when nothing is selected.
    int count = -1;
    EXPECT_FALSE(CDrawEntity::GetPickfirstEntity(&count));
    EXPECT_EQ(count, 0);
    CDrawEntity::SelectIds(lines);
    EXPECT_FALSE(CDrawEntity::GetPickfirstEntity(&count));
    EXPECT_EQ(count, 3);
    GcDbObjectIdArray ids{lines[0]};
    // The ids are appended without dropping duplicates: lines[0] is already in the array, and
    // three more make four.
    CDrawEntity::SelectionSetToIds(CDrawEntity::GetPickfirstEntities(), ids);
    EXPECT_EQ(ids.size(), 4u);
    CDrawEntity::SelectIds({lines[1]});
    EXPECT_EQ(CDrawEntity::GetPickfirstEntity(&count), lines[1]);
}

TEST_F(Drawing, NestedLocksLockTheDocumentOnce) {
    const QnAxDocLock outer;
    EXPECT_EQ(outer.GetStatus(), eOk);
    {
        const QnAxDocLock inner;
        // The inner lock reports success although the document is already locked, and its release
        // must leave the outer one holding.
        EXPECT_TRUE(inner);
        EXPECT_EQ(inner.GetStatus(), eOk);
    }
    EXPECT_TRUE(outer);
    EXPECT_EQ(GetCurDocDatabase(), &Db());
}

TEST_F(Drawing, CombosFindTheirStylesAndValues) {
    const GcDbObjectId style = Db().textStyleTable().add(L"Чертежный").id();
    CComboBox styles;
    styles.Create(WS_POPUP | CBS_DROPDOWNLIST, {0, 0, 100, 100}, nullptr);
    // With no stored setting the result is a null id, and the box falls back to its first item.
    EXPECT_FALSE(CDrawEntity::SelectTextStyleFromDict(styles, true, L"TextStyleId"));
    EXPECT_EQ(styles.GetCurSel(), 0);
    EXPECT_EQ(styles.GetCount(), static_cast<int>(Db().textStyleTable().ids().size()) + 1) << "and *ТЕКУЩИЙ*";
    // The style is stored as the number of its handle, from which the next call finds the object
    // again.
    CDrawEntity::SetSettingInt64(kGeneralSection, L"TextStyleId", style.handle().value());
    EXPECT_EQ(CDrawEntity::SelectTextStyleFromDict(styles, true, L"TextStyleId"), style);
    EXPECT_EQ(CDrawEntity::GetSelectedComboId(styles), style);
    EXPECT_EQ(CDrawEntity::GetTextStyleName(style), L"Чертежный");
    // An id that belongs to something other than a text style gives an empty name.
    EXPECT_EQ(CDrawEntity::GetTextStyleName(AddLine(0, 0, 1, 0)), L"");

    CGcUiMRUComboBox weights;
    weights.Create(WS_POPUP | CBS_DROPDOWNLIST, {0, 0, 100, 100}, nullptr);
    weights.AddItemToList(L"0.25 мм", 25);
    // Set to true beforehand, so that the false below must have been written by the call.
    bool found = true;
    // kKeepCurrent adds no item: index 0 is returned and the count stays 1.
    EXPECT_EQ(CDrawEntity::FindOrAddMRUComboItem(kKeepCurrent, found, weights), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(weights.GetCount(), 1);
    EXPECT_EQ(CDrawEntity::FindOrAddMRUComboItem(25, found, weights), 0);
    EXPECT_TRUE(found);
    // An unknown value is appended with its plain number as text and the value itself as item
    // data.
    EXPECT_EQ(CDrawEntity::FindOrAddMRUComboItem(30, found, weights), 1);
    EXPECT_EQ(weights.GetText(1), L"30");
    EXPECT_EQ(weights.GetItemData(1), 30);
}

}  // namespace
