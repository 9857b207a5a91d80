// The drawn sheets of the metal take-off, from small take-offs whose cells are worked out by hand.
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Text/MTextLayout.h"
#include "Platform/Editor/Ucs.h"
#include "Platform/Os/Clipboard.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/MassPrecision.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tabulon/Core/DocData.h"
#include "Tabulon/Databases/DialogSteel.h"
#include "Tabulon/ManagedSpecs/SpecUtil.h"
#include "Tabulon/Rows/Editor/DialogMOptions.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/EntTableTsm.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Contains;
using testing::Pair;

struct Element {
    const wchar_t* assortment;
    const wchar_t* steel;
    const wchar_t* profile;
    const wchar_t* standard;
    const wchar_t* number;
    const wchar_t* pieceMass;
    const wchar_t* count;
};

struct TakeOffSheets : HostTest {
    TakeOffSheets() : HostTest({kTabulonModule}) { StartDocDataManager(); }
    ~TakeOffSheets() override { StopDocDataManager(); }

    // The window of this test's own copy of the module's code, so that the test can fill it.
    CDialogTSM& Open() {
        Do([] {
            InstallTakeOffSheets();
            tsm_qn();
        });
        return *gTsmDialog;
    }
    TakeOffTable& Table() { return gTsmDialog->Table(); }

    POSITION Group(const wchar_t* name, const wchar_t* count, POSITION parent = kRootRow) {
        TakeOffTable& table = Table();
        const POSITION group = table.InsertGroupRow(FLIP_LAST, true, parent);
        table.SetText(group, kAssortmentColumn, name);
        table.SetText(group, kCountColumn, count);
        return group;
    }
    POSITION Row(POSITION group, const Element& element) {
        TakeOffTable& table = Table();
        // A new group comes with an empty row.
        POSITION row{};
        for (POSITION child : table.Children(group)) {
            if (table.IsDataRow(child) && table.Text(child, kAssortmentColumn).empty()) row = child;
        }
        if (!row) row = table.InsertDataRow(group, FLIP_LAST);
        table.SetText(row, kAssortmentColumn, element.assortment);
        table.SetText(row, kSteelColumn, element.steel);
        table.SetText(row, kProfileColumn, element.profile);
        table.SetText(row, kGostColumn, element.standard);
        table.SetText(row, kIddColumn, element.number);
        table.SetText(row, kPieceMassColumn, element.pieceMass);
        table.SetText(row, kCountColumn, element.count);
        return row;
    }
    // Two constructions: a column counted twice with two angles and a beam, and a beam with one more angle.
    void FillSteel() {
        Open();
        Do([&] {
            const POSITION column = Group(L"Колонна К1", L"2");
            Row(column, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"100", L"2"});
            Row(column, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"63x5", L"50", L"1"});
            Row(column, {L"Двутавры.txt", L"С255 ГОСТ 27772-88", L"Двутавр", L"ГОСТ 26020-83", L"20Б1", L"250", L"1"});
            const POSITION beam = Group(L"Балка Б1", L"1");
            Row(beam, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"30", L"1"});
            Table().RecalculateEverything();
        });
    }
    // The texts of the sheet that stand on one line with the text `first`, left to right.
    struct Placed {
        double x, y;
        std::wstring text;
    };
    // Every text of the drawing at the middle of its line.
    static std::vector<Placed> PlacedTexts() {
        std::vector<Placed> placed;
        for (const GcDbText* text : All<GcDbText>()) {
            const GcGePoint3d& at = text->isDefaultAlignment() ? text->position() : text->alignmentPoint();
            placed.push_back({at.x, at.y + (text->isDefaultAlignment() ? text->height() / 2 : 0), text->textString()});
        }
        for (const GcDbMText* mtext : All<GcDbMText>()) {
            placed.push_back({mtext->location().x, mtext->location().y, mtext->text()});
        }
        return placed;
    }
    // The texts of the sheet that stand on one line at that height, left to right.
    static std::vector<std::wstring> RowAt(double y) {
        std::vector<Placed> placed = PlacedTexts();
        std::erase_if(placed, [&](const Placed& p) { return std::abs(p.y - y) > 2; });
        std::ranges::sort(placed, {}, &Placed::x);
        std::vector<std::wstring> row;
        for (const Placed& p : placed) row.push_back(p.text);
        return row;
    }
    // The line of the text `first`, or with `lowest` of the lowest such text.
    static std::vector<std::wstring> SheetRow(std::wstring_view first, bool lowest = false) {
        std::optional<double> y;
        for (const Placed& p : PlacedTexts()) {
            if (p.text == first && (!y || (lowest && p.y < *y))) y = p.y;
        }
        return y ? RowAt(*y) : std::vector<std::wstring>{};
    }
    static std::vector<std::wstring> MTexts() {
        std::vector<std::wstring> texts;
        for (const GcDbMText* mtext : All<GcDbMText>()) texts.push_back(mtext->text());
        return texts;
    }
    // Two boards, the second with a cabinet inside it; lengths by laying type joined by "+".
    void FillCables() {
        CDrawEntity::SetSettingInt(kGeneralSection, L"Specialization", 2);  // the electrical take-off
        Open();
        Do([&] {
            const auto cable = [&](POSITION group, const wchar_t* mark, const wchar_t* section,
                                   const wchar_t* lengths) {
                const POSITION row = Row(group, {L"Кабели.txt", L"", mark, L"ГОСТ 31996", section, L"", L"1"});
                Table().SetText(row, kLengthColumn, lengths);
            };
            const POSITION first = Group(L"Щит 1", L"1");
            cable(first, L"ВВГнг", L"3x2.5", L"12.5++3");  // nothing for the second laying type
            cable(first, L"ВВГнг", L"3x2.5", L"10");
            const POSITION second = Group(L"Щит 2", L"1");
            cable(second, L"АВВГ", L"4x16", L"5+5");
            cable(second, L"КВВГ", L"7x1.5", L"");                          // no length, no terminations
            cable(Group(L"Шкаф", L"1", second), L"ВВГнг", L"3x1.5", L"2");  // a cable inside a sub-group
            Table().RecalculateEverything();
        });
    }
    // The steel sheet: reinforcement bars of one class in two constructions, and an angle that is an embedded part.
    void FillSteelSheet() {
        CDrawEntity::SetSettingInt(kGeneralSection, L"TSM_TYPE", 1);
        Open();
        Do([&] {
            const POSITION column = Group(L"Колонна К1", L"2");
            Row(column, {L"Арматура.txt", L"А500С", L"А500С", L"ГОСТ 34028-2016", L"12", L"0.888", L"10"});
            Row(column, {L"Арматура.txt", L"А500С", L"А500С", L"ГОСТ 34028-2016", L"16", L"1.58", L"5"});
            Row(column, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"3.77", L"2"});
            const POSITION beam = Group(L"Балка Б1", L"1");
            Row(beam, {L"Арматура.txt", L"А500С", L"А500С", L"ГОСТ 34028-2016", L"12", L"0.888", L"5"});
            Table().RecalculateEverything();
        });
    }
    // The element schedule: a beam of two rows in an item sub-group, and a plate straight in a group.
    void FillElements() {
        CDrawEntity::SetSettingInt(kGeneralSection, L"TSM_TYPE", 2);
        Open();
        Do([&] {
            const POSITION beams = Group(L"Балки", L"1");
            const POSITION beam = Group(L"Б-1", L"1", beams);
            const POSITION web = Row(beam, {L"Листовой прокат.txt", L"С245 ГОСТ 27772-88", L"Лист", L"ГОСТ 19903-74",
                                            L"-10x200", L"15.7", L"1"});
            Table().SetText(web, kPosColumn, L"1");
            const POSITION flange =
                Row(beam, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"3.77", L"2"});
            Table().SetText(flange, kPosColumn, L"2");
            const POSITION plate = Row(beams, {L"Листовой прокат.txt", L"С255 ГОСТ 27772-88", L"Лист", L"ГОСТ 19903-74",
                                               L"-8x100", L"6.28", L"4"});
            Table().SetText(plate, kPosColumn, L"5");
            Table().RecalculateEverything();
            Table().List().Select(beams);  // the whole table is prepared
        });
    }
    // The cells of a written workbook as another program reads them, one line each.
    static std::vector<std::wstring> Workbook(std::wstring_view path) {
        const std::string reader = "/usr/bin/python3 -X utf8 '" + SourcePath("Tests/Support/print_workbook.py") + "' ";
        return SplitLines(FromUtf8(RunProgram(reader + "'" + os::NativePath(path) + "'").output));
    }
    void DrawAt(std::wstring_view point) { Run(L":click 1\n:answer no\n" + std::wstring(point)); }
    // The sheet of one construction of one row, placed at 0,0; the caption over its unit columns, if drawn.
    const GcDbMText* DrawUnitCaption() {
        Open();
        Do([&] {
            const POSITION column = Group(L"Колонна К1", L"2");
            Row(column, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"100", L"2"});
            Table().RecalculateEverything();
        });
        DrawAt(L"0,0");
        const std::vector<const GcDbMText*> texts = All<GcDbMText>();
        const auto caption =
            std::ranges::find(texts, std::wstring(L"Масса металла по элементам конструкций, т"), &GcDbMText::text);
        return caption == texts.end() ? nullptr : *caption;
    }
};

TEST_F(TakeOffSheets, TheTechnicalSpecificationSumsByKindSteelAndConstruction) {
    FillSteel();
    DrawAt(L"0,0");
    // 2 x 100 kg counted twice by the column, 0.03 t of the beam in its own column; the third unit column is the
    // blank one that closes the header group.
    // Angles get the prefix of their standard from the shipped "tsm.ini".
    EXPECT_THAT(SheetRow(L"L50x5"), ElementsAre(L"L50x5", L"1", L"0.400", L"0.030", L"0.430"));
    // The kind and steel cells span the two rows and the blank row under them.
    EXPECT_THAT(SheetRow(L"L63x5"),
                ElementsAre(L"Уголок\nГОСТ 8509-93", L"С245\nГОСТ 27772-88", L"L63x5", L"2", L"0.100", L"0.100"));
    EXPECT_THAT(SheetRow(L"20Б1"), ElementsAre(L"20Б1", L"3", L"0.500", L"0.500"));
    // A beam has no prefix but a section picture, in front of its number at the number's height.
    const std::vector<const GcDbText*> texts = All<GcDbText>();
    const GcDbText& beam = **std::ranges::find(texts, std::wstring(L"20Б1"), &GcDbText::textString);
    const GcDbBlockReference& picture = *Inserts(L"Двутавр").at(0);
    EXPECT_THAT(picture.position(), IsAt(beam.position().x - 1, beam.position().y));
    EXPECT_DOUBLE_EQ(picture.scaleFactors().sx, beam.height());
    EXPECT_THAT(SheetRow(L"Всего масса металла"),
                ElementsAre(L"Всего масса металла", L"4", L"1.000", L"0.030", L"1.030"));
    // Grades in the order of the steel list, each with the sums of its rows.
    EXPECT_THAT(SheetRow(L"С245"), ElementsAre(L"С245", L"5", L"0.500", L"0.030", L"0.530"));
    EXPECT_THAT(SheetRow(L"С255"), ElementsAre(L"С255", L"6", L"0.500", L"0.500"));
    // 1.0 x 1.0403, 0.03 x 1.0403 and 1.03 x 1.0403, rounded.
    EXPECT_THAT(SheetRow(L"Масса конструкций (К=1.0403)"),
                ElementsAre(L"Масса конструкций (К=1.0403)", L"7", L"1.040", L"0.031", L"1.072"));
    EXPECT_THAT(Texts(), Contains(L"Площадь поверхности конструкций 0.000 кв. м."));
    EXPECT_THAT(MTexts(), Contains(L"Уголок\nГОСТ 8509-93"));
    EXPECT_THAT(MTexts(), Contains(L"С245\nГОСТ 27772-88"));
    EXPECT_THAT(Texts(), Contains(L"Масса металла по элементам конструкций, т"));
    EXPECT_THAT(MTexts(), Contains(L"Балка Б1"));
}

// The sheet is drawn from the window after its command has ended, and the window then stores its state: one undo
// takes back all of it, under the command's name.
TEST_F(TakeOffSheets, OneUndoTakesBackTheDrawnSheetUnderTheCommandsName) {
    FillSteel();
    DrawAt(L"0,0");
    ASSERT_FALSE(All<GcDbLine>().empty());
    EXPECT_THAT(Run(L"U"), testing::HasSubstr(L"Отменено: TSM_QN"));
    EXPECT_TRUE(All<GcDbLine>().empty());
    EXPECT_TRUE(Texts().empty());
}

// Esc at the insertion point draws nothing, and the take-off goes all the same, after the question about its rows: the
// next TSM_QN opens a new one, which offers the file just saved. The element schedule is placed by a path of its own.
TEST_F(TakeOffSheets, ACancelledPlacementClosesTheTakeOffAfterTheQuestionAboutItsRows) {
    for (const bool schedule : {false, true}) {
        SCOPED_TRACE(schedule ? "element schedule" : "technical specification");
        if (schedule) {
            FillElements();
        } else {
            FillSteel();
        }
        Do([&] { Table().modified = true; });  // rows typed and not saved yet
        const size_t rows = Table().Children(kRootRow).size();
        const std::wstring path = L"C:\\Users\\User\\Documents\\колонны.tsm";
        const std::wstring confirm = schedule ? L":answer yes\n" : L"";
        Run(L":click 1\n:answer yes\n:answer " + path + L"\n" + confirm + L":key Esc");
        EXPECT_EQ(gTsmDialog, nullptr);
        EXPECT_FALSE(GetOpenQuestion());
        EXPECT_TRUE(All<GcDbLine>().empty());
        EXPECT_TRUE(Texts().empty());

        Open();
        ASSERT_TRUE(GetOpenQuestion());
        Run(L":answer " + path);
        EXPECT_EQ(Table().Children(kRootRow).size(), rows);
        Run(L":click 1\n" + confirm + L"0,0");
        EXPECT_EQ(gTsmDialog, nullptr);
        EXPECT_FALSE(All<GcDbLine>().empty());
        Run(L"ERASE\nALL\n\n");
        Do([] { CDrawEntity::WriteDictString(L"", L"File_TSM"); });  // or the next take-off would offer it
    }
}

TEST_F(TakeOffSheets, AWrappedGroupCaptionKeepsClearOfTheColumnLines) {
    // One construction and the blank unit column: 40 mm under the caption, which is too narrow for it on one line.
    // The sheet is 70 + 40 + 45 + 10 + 2 x 20 + 20 wide and hangs left of its point, so the two columns run from
    // -60 to -20.
    const GcDbMText* caption = DrawUnitCaption();
    ASSERT_NE(caption, nullptr);
    const MTextLayout layout = caption->layout();
    EXPECT_GE(layout.lineCount, 2);
    const auto box = layout.box.transformedBy(caption->layoutTransform());
    const double s = CDrawEntity::GetQuorinScale();
    EXPECT_GE(box.minPoint().x, (-60 + 0.5) * s - 1e-6);
    EXPECT_LE(box.maxPoint().x, (-20 - 0.5) * s + 1e-6);
}

// However large its letters, the caption over the unit columns stays inside its band, and its lines clear of each
// other and of the band's lines. The narrow columns of the third layout wrap it on two lines and more.
TEST_F(TakeOffSheets, TheLinesOfAWrappedGroupCaptionKeepClearOfEachOther) {
    struct Case {
        int layout;
        double letters;  // the cell text height
        double band;     // the height of the caption's band, and its width: one construction and the blank column
        double width;
        double total;  // the width of the total column right of it
    };
    for (const Case& c : {Case{0, 3.0, 10, 40, 20}, Case{2, 3.0, 8, 30, 25}, Case{2, 3.5, 8, 30, 25},
                          Case{2, 4.0, 8, 30, 25}, Case{2, 5.0, 8, 30, 25}}) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << ", letters " << c.letters);
        CDrawEntity::SetSettingInt(L"TSM", L"TSM_KolLen", c.layout);
        CDrawEntity::SetSettingDouble(L"TSM", L"TSM_HMText", c.letters);
        const GcDbMText* caption = DrawUnitCaption();
        ASSERT_NE(caption, nullptr);
        const MTextLayout layout = caption->layout();
        EXPECT_GE(layout.lineCount, 2);
        // The sheet hangs left and down of its point; the unit columns end the total column left of it.
        const double s = CDrawEntity::GetQuorinScale();
        const GcGeMatrix3d toWorld = caption->layoutTransform();
        std::vector<double> baselines;
        double letters = 0;
        for (const MTextLayout::Piece& piece : layout.pieces) {
            const double y = (toWorld * GcGePoint3d(piece.position.x, piece.position.y, 0)).y;
            if (baselines.empty() || std::abs(baselines.back() - y) > 1e-6) baselines.push_back(y);
            letters = std::max(letters, piece.style.textSize);
        }
        ASSERT_EQ(std::ssize(baselines), layout.lineCount);
        // A line's letters reach its height above the baseline and a third of it below.
        EXPECT_LE(baselines.front() + letters, 0 + 1e-6);
        EXPECT_GE(baselines.back() - letters / 3, -c.band * s - 1e-6);
        for (size_t i = 1; i < baselines.size(); ++i) EXPECT_GE(baselines[i - 1] - baselines[i], letters * 4 / 3);
        const auto box = layout.box.transformedBy(toWorld);
        EXPECT_GE(box.minPoint().x, (-c.total - c.width) * s - 1e-6);
        EXPECT_LE(box.maxPoint().x, -c.total * s + 1e-6);
        Run(L"ERASE\nALL\n\n");
    }
}

// Wherever a multi-line cell's text would be too large for its cell (long words in narrow columns, two lines in one
// row, large letters), its lines close up and then its letters shrink until no line of the sheet runs through them.
TEST_F(TakeOffSheets, EveryMultiLineCellKeepsItsTextInsideItsLines) {
    struct Case {
        int layout;
        double letters;
    };
    for (const Case& c : {Case{2, 3.5}, Case{2, 5.0}, Case{0, 5.0}, Case{1, 4.0}}) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << ", letters " << c.letters);
        CDrawEntity::SetSettingInt(L"TSM", L"TSM_KolLen", c.layout);
        CDrawEntity::SetSettingDouble(L"TSM", L"TSM_HMText", c.letters);
        FillSteel();
        DrawAt(L"0,0");
        const std::vector<const GcDbLine*> lines = All<GcDbLine>();
        const std::vector<const GcDbMText*> texts = All<GcDbMText>();
        ASSERT_GE(texts.size(), 15u);
        for (const GcDbMText* text : texts) {
            // The letters reach from the top of the first line down to a third of their height below the last
            // baseline, which a turned text has on its right.
            const MTextLayout layout = text->layout();
            GcGeExtents letters = layout.box;
            letters.addPoint(layout.box.minPoint() - GcGeVector3d(0, text->textHeight() / 3, 0));
            const GcGeExtents inside = letters.transformedBy(text->layoutTransform()).expandedBy(-1e-6);
            for (const GcDbLine* line : lines) {
                const GcGeExtents segment(line->startPoint(), line->endPoint());
                const bool crosses =
                    segment.minPoint().x < inside.maxPoint().x && segment.maxPoint().x > inside.minPoint().x &&
                    segment.minPoint().y < inside.maxPoint().y && segment.maxPoint().y > inside.minPoint().y;
                EXPECT_FALSE(crosses) << ToUtf8(text->text()) << " is crossed by the line from " << line->startPoint().x
                                      << "," << line->startPoint().y << " to " << line->endPoint().x << ","
                                      << line->endPoint().y;
            }
        }
        // What the texts say is left as it is: the mass label is still one text.
        EXPECT_THAT(MTexts(), Contains(L"Масса конструкций (К=1.0403)"));
        Run(L"ERASE\nALL\n\n");
    }
}

// A construction's name runs up its column, and its longest line stops a millimetre short of the lines above and below.
TEST_F(TakeOffSheets, ATurnedConstructionNameKeepsClearOfTheLinesAtItsEnds) {
    const std::wstring name = L"Колонна каркаса здания К-1 по оси А, отметка +12.000";
    Open();
    Do([&] {
        Row(Group(name.c_str(), L"1"),
            {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"100", L"1"});
        Table().RecalculateEverything();
    });
    DrawAt(L"0,0");
    const std::vector<const GcDbMText*> texts = All<GcDbMText>();
    const auto found = std::ranges::find(texts, name, &GcDbMText::text);
    ASSERT_NE(found, texts.end());
    const GcDbMText& turned = **found;
    ASSERT_GE(turned.layout().lineCount, 2);
    const GcGeExtents letters = turned.layout().box.transformedBy(turned.layoutTransform());
    std::optional<double> above, below;
    for (const GcDbLine* line : All<GcDbLine>()) {
        const GcGePoint3d &from = line->startPoint(), &to = line->endPoint();
        const bool acrossTheText = std::abs(from.y - to.y) < 1e-9 && std::min(from.x, to.x) < letters.minPoint().x &&
                                   std::max(from.x, to.x) > letters.maxPoint().x;
        if (!acrossTheText) continue;
        if (from.y >= letters.maxPoint().y && (!above || from.y < *above)) above = from.y;
        if (from.y <= letters.minPoint().y && (!below || from.y > *below)) below = from.y;
    }
    ASSERT_TRUE(above && below);
    EXPECT_GE(*above - letters.maxPoint().y, 0.99);
    EXPECT_GE(letters.minPoint().y - *below, 0.99);
}

TEST_F(TakeOffSheets, APictureStandsBesideItsNumberUnderAUcs) {
    gcedSetCurrentUCS(GcGeMatrix3d::translation({1000, 500}));
    FillSteel();
    DrawAt(L"0,0");
    const std::vector<const GcDbText*> texts = All<GcDbText>();
    const GcDbText& beam = **std::ranges::find(texts, std::wstring(L"20Б1"), &GcDbText::textString);
    ASSERT_EQ(Inserts(L"Двутавр").size(), 1u);
    // In world coordinates both: the text's point is not moved by the UCS a second time.
    EXPECT_THAT(Inserts(L"Двутавр").front()->position(),
                IsAt(beam.position().x - CDrawEntity::GetQuorinScale(), beam.position().y));
    EXPECT_GT(beam.position().x, 800);  // the sheet hangs left of the UCS origin, 245 wide
}

TEST_F(TakeOffSheets, LocalTextsNotesAndTheOrderOfGradesComeFromTheirFiles) {
    CDrawEntity::SetSettingInt(kGeneralSection, L"bLocTable", 1);
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Conf\\tsm.ini",
                               {L"$f:*", L"", L"[CAPTION_TSM]", L"VSEGOM=Итого|металла", L"COLUMN1-5=Масса|всего"}));
    // С255 is the fifth of the first group, С245 the first of the second and listed again later.
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\DB\\СТАЛИ.txt",
                               {L"Группа 1", L"С235", L"С390", L"С440", L"С590", L"С255", L"/", L"Группа 2", L"С245",
                                L"/", L"Группа 3", L"С245", L"/"}));
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\!tsmprim.txt", {L"Сталь:", L"[СТАЛИ]", L"и снова [СТАЛИ]"}));
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\tsmprim.txt", {L"Не эти примечания"}));
    FillSteel();
    DrawAt(L"0,0");
    EXPECT_THAT(SheetRow(L"Итого\nметалла"), ElementsAre(L"Итого\nметалла", L"4", L"1.000", L"0.030", L"1.030"));
    EXPECT_THAT(MTexts(), Contains(L"Масса\nвсего"));
    // Ranked 105 before 201, whatever the alphabet says.
    EXPECT_THAT(SheetRow(L"С255"), ElementsAre(L"С255", L"5", L"0.500", L"0.500"));
    EXPECT_THAT(SheetRow(L"С245"), ElementsAre(L"С245", L"6", L"0.500", L"0.030", L"0.530"));
    const std::wstring steels = L"  - стали С245, С255 по ГОСТ 27772-88";
    EXPECT_THAT(MTexts(), Contains(L"Сталь:\n" + steels + L"\nи снова " + steels + L"\n"));
}

// With the switch in the user's own file, every caption of "tsm.ini" counts, "tsm.ini" standing in for that file
// while the columns are made. The fixed columns, the total and the area are counted from 1 per layout; the unit
// columns are not counted and keep their own captions.
TEST_F(TakeOffSheets, EveryColumnCaptionOfEachLayoutComesFromTsmIni) {
    CDrawEntity::WriteUserIni(kGeneralSection, L"bLocTable", L"1");
    CDrawEntity::WriteUserIni(L"TSM", L"TSM_Area", L"1");
    std::vector<std::wstring> ini{L"[CAPTION_TSM]"};
    for (int number = 1; number <= 3; ++number) {
        for (int n = 1; n <= 8; ++n) ini.push_back(Format(L"COLUMN%d-%d=L%dN%d", number, n, number, n));
        ini.push_back(Format(L"COLUMN%d=ГРУППА%d", number, number));
        ini.push_back(Format(L"CAPTION%d=Таблица %d", number, number));
    }
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\Conf\\tsm.ini", ini));
    struct Case {
        int layout;
        int columns;  // the fixed ones, the total and the area
    };
    for (const Case& c : {Case{0, 6}, Case{1, 8}, Case{2, 6}}) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout);
        CDrawEntity::WriteUserIni(L"TSM", L"TSM_KolLen", std::to_wstring(c.layout));
        DrawUnitCaption();
        std::vector<std::wstring> texts;
        for (const Placed& placed : PlacedTexts()) texts.push_back(placed.text);
        const int number = c.layout + 1;
        std::vector<std::wstring> expected{Format(L"ГРУППА%d", number), Format(L"Таблица %d", number),
                                           L"Колонна К1"};
        for (int n = 1; n <= c.columns; ++n) expected.push_back(Format(L"L%dN%d", number, n));
        for (const std::wstring& text : expected) EXPECT_THAT(texts, Contains(text));
        EXPECT_THAT(texts, Not(Contains(Format(L"L%dN%d", number, c.columns + 1))));
        for (const wchar_t* builtIn : {L"Общая\nмасса, т.", L"N по порядку", L"Масса металла по элементам конструкций, т"})
            EXPECT_THAT(texts, Not(Contains(builtIn)));
        Run(L"ERASE\nALL\n\n");
    }
}

// A layout the table does not know is drawn as the first one, and the command line says which value was not known.
TEST_F(TakeOffSheets, AnUnknownColumnLayoutIsDrawnAsTheFirst) {
    CDrawEntity::WriteUserIni(L"TSM", L"TSM_KolLen", L"5");
    Open();
    Do([&] {
        Row(Group(L"Колонна К1", L"1"),
            {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"100", L"3"});
        Table().RecalculateEverything();
    });
    DrawAt(L"0,0");
    EXPECT_THAT(Output(), Not(HasSubstr(L"Внутренняя ошибка")));
    EXPECT_THAT(Output(), HasSubstr(L"TSM_KolLen=5"));
    // Four fixed columns, the construction, the blank one and the total: 300 kg in the construction and in all.
    EXPECT_THAT(MTexts(), Contains(L"N по порядку"));
    EXPECT_THAT(SheetRow(L"L50x5"), ElementsAre(L"L50x5", L"1", L"0.300", L"0.300"));
    Run(L"SAVEAS\nC:\\К1.dwg");
    EXPECT_TRUE(os::FileExists(L"C:\\К1.dxf"));
}

TEST_F(TakeOffSheets, TheListGoesIntoAWorkbookAsTyped) {
    FillSteel();
    Do([&] {
        TakeOffTable& table = Table();
        const std::vector<POSITION> rows = table.Children(table.Children(kRootRow).front());
        table.SetText(rows[0], table.NoteColumn(), L"=2+2");
        table.SetText(rows[1], table.NoteColumn(), L"м. 1,5");
        table.SetText(rows[1], kPosColumn, L"1,5");
    });
    // The desktop has no program for it.
    os::SetShellHandler([](const std::string&) { return false; });
    const std::wstring printed = Run(L":click 379\n:click 1");
    os::SetShellHandler({});
    const std::wstring path = L"C:\\Users\\User\\Documents\\Техническая спецификация металла.xlsx";
    EXPECT_THAT(printed, HasSubstr(L"Книга записана: " + FromUtf8(os::NativePath(path)) +
                                   L"\nКнига не открыта: рабочий стол не нашёл для неё программы."));
    const std::vector<std::wstring> cells = Workbook(path);
    // Fourteen columns, A to N: the total is L, the area M, the note N.
    for (const wchar_t* cell : {
             L"A1 s Техническая спецификация металла. bold",
             L"B3 s Сортамент bold",
             L"N3 s Примечание bold",
             L"B4 s Колонна К1 bold",  // the group before its rows
             L"J4 n 2 bold",
             L"A5 n 1",  // the row's number, which sums can count
             L"B5 s Уголки.txt",
             L"F5 s 50x5",
             L"H5 n 100",
             L"J5 n 2",
             L"K5 n 200",
             L"L5 n 0.2",
             L"N5 s =2+2",    // a text that begins with "=" stays a text
             L"G6 n 1.5",     // from the position column on, "," is a point
             L"N6 s м. 1,5",  // nor is a note
             L"B8 s Итого: bold italic",
             L"B9 s Балка Б1 bold",
             L"L10 n 0.03",
             L"A12 s Всего: bold italic",
             L"L12 n 1.03 bold italic",  // 2 x 0.5 of the column and 0.03 of the beam
         }) {
        EXPECT_THAT(cells, Contains(cell));
    }
    // Another export never writes over the first.
    Run(L":click 379\n:click 1");
    EXPECT_TRUE(os::FileExists(L"C:\\Users\\User\\Documents\\Техническая спецификация металла (2).xlsx"));
}

TEST_F(TakeOffSheets, ACellIsANumberExactlyWhenASpreadsheetReadsTheTypedTextAsOne) {
    FillSteel();
    os::SetShellHandler([](const std::string&) { return false; });
    // The note of the first row (N5), then the position (G5), where "," is a point too.
    const struct {
        const wchar_t* note;
        const wchar_t* position;
        const wchar_t* noteCell;
        const wchar_t* positionCell;
    } cases[] = {
        {L"-", L"+", L"N5 s -", L"G5 s +"},           {L".", L"-.", L"N5 s .", L"G5 s -."},
        {L"1e3", L"2,5e1", L"N5 n 1000", L"G5 n 25"}, {L"+5", L"-,5", L"N5 n 5", L"G5 n -0.5"},
        {L"1,5", L"1e", L"N5 n 1.5", L"G5 s 1e"},     {L" 7 ", L"1.", L"N5 n 7", L"G5 n 1"},
    };
    std::wstring file = L"C:\\Users\\User\\Documents\\Техническая спецификация металла";
    int copy = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << ToUtf8(c.note) << " / " << ToUtf8(c.position));
        Do([&] {
            TakeOffTable& table = Table();
            const POSITION row = table.Children(table.Children(kRootRow).front()).front();
            table.SetText(row, table.NoteColumn(), c.note);
            table.SetText(row, kPosColumn, c.position);
        });
        Run(L":click 379\n:click 1");
        const std::vector<std::wstring> cells = Workbook(file + (copy == 1 ? L"" : Format(L" (%d)", copy)) + L".xlsx");
        ++copy;
        EXPECT_THAT(cells, Contains(c.noteCell));
        EXPECT_THAT(cells, Contains(c.positionCell));
    }
    os::SetShellHandler({});
}

TEST_F(TakeOffSheets, TheWorkbookListsEveryRowOfTheTreePastEmptyGroupsAndSubGroups) {
    Open();
    Do([&] {
        const POSITION empty = Group(L"Пустая", L"1");
        for (POSITION row : Table().Children(empty)) {
            if (Table().IsDataRow(row)) Table().List().DeleteFRow(row);
        }
        const POSITION column = Group(L"Колонна К1", L"1");
        Row(Group(L"Опора", L"2", column),
            {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"10", L"1"});
        Row(column, {L"Уголки.txt", L"С245 ГОСТ 27772-88", L"Уголок", L"ГОСТ 8509-93", L"63x5", L"5", L"1"});
        Table().RecalculateEverything();
    });
    Run(L":click 379\n:click 1");
    // The names and the totals, row by row: a group before its rows, its totals row after them.
    std::vector<std::wstring> cells;
    for (const std::wstring& cell : Workbook(L"C:\\Users\\User\\Documents\\Техническая спецификация металла.xlsx")) {
        if (std::wstring_view(L"BFL").find(cell.front()) != std::wstring_view::npos && std::stoi(cell.substr(1)) > 3)
            cells.push_back(cell);
    }
    // 10 kg counted twice by the support, 5 kg straight in the column.
    EXPECT_THAT(
        cells, ElementsAre(L"B4 s Пустая bold", L"L4 n 0 bold", L"B5 s Итого: bold italic", L"L5 n 0 bold italic",
                           L"B6 s Колонна К1 bold", L"L6 n 0.025 bold", L"B7 s Уголки.txt", L"F7 s 63x5", L"L7 n 0.005",
                           L"B8 s Опора bold", L"L8 n 0.02 bold", L"B9 s Уголки.txt", L"F9 s 50x5", L"L9 n 0.01",
                           L"B10 s Итого: bold italic", L"L10 n 0.01 bold italic", L"B11 s Итого: bold italic",
                           L"L11 n 0.025 bold italic", L"L12 n 0.025 bold italic"));
}

TEST_F(TakeOffSheets, TheVolumesOfWorkGoToTheClipboardPerConstruction) {
    FillSteel();
    Do([&] {
        TakeOffTable& table = Table();
        const std::vector<POSITION> rows = table.Children(table.Children(kRootRow).front());
        table.SetText(rows[1], table.NoteColumn(), L"м. 1,5");
    });
    Run(L":click 379\n:click 254\n:click 1");
    const std::wstring column =
        L"\tИзготовление и монтаж Колонна К1 (объемы на 1 шт.)\r\n"
        L"\tУголки.txt 50x5 ГОСТ 8509-93/С245 ГОСТ 27772-88\tт.\t0.200\t\t0.000\tII гр.\r\n"
        L"\tУголки.txt 63x5 ГОСТ 8509-93/С245 ГОСТ 27772-88\tм. 1,5\t0.050\t\t0.000\tII гр.\r\n"
        L"\tДвутавры.txt 20Б1 ГОСТ 26020-83/С255 ГОСТ 27772-88\tт.\t0.250\t\t0.000\tII гр.\r\n"
        L"\r\n";
    const std::wstring beam =
        L"\tИзготовление и монтаж Балка Б1 (объемы на 1 шт.)\r\n"
        L"\tУголки.txt 50x5 ГОСТ 8509-93/С245 ГОСТ 27772-88\tт.\t0.030\t\t0.000\tII гр.\r\n"
        L"\r\n";
    EXPECT_EQ(os::ReadClipboard().text.value_or(L""), column + beam);
}

TEST_F(TakeOffSheets, CableNeedsAreSummedPerCableAndLayingType) {
    FillCables();
    Run(L":click 379");
    const std::vector<std::wstring> cells =
        Workbook(L"C:\\Users\\User\\Documents\\Ведомость потребности в кабелях.xlsx");
    // Rows in the order of the names' code units; four laying types D to G, terminations H.
    EXPECT_THAT(cells, ElementsAre(L"A2 s п/п bold", L"B2 s НАИМЕНОВАНИЕ bold", L"C2 s Всего, м bold",
                                   L"D2 s В канале bold", L"E2 s В земле bold", L"F2 s В трубе bold",
                                   L"G2 s По констр bold", L"H2 s Количество разделок bold", L"I2 s ПРИМЕЧ. bold",
                                   L"A3 n 1", L"B3 s АВВГ 4x16", L"C3 f =SUM(D3:G3)", L"D3 n 5", L"E3 n 5", L"H3 n 2",
                                   L"A4 f =A3+1", L"B4 s ВВГнг 3x1.5", L"C4 f =SUM(D4:G4)", L"D4 n 2", L"H4 n 2",
                                   L"A5 f =A4+1", L"B5 s ВВГнг 3x2.5", L"C5 f =SUM(D5:G5)", L"D5 n 22.5", L"E5 n 0",
                                   L"F5 n 3", L"H5 n 4", L"A6 f =A5+1", L"B6 s КВВГ 7x1.5", L"C6 f =SUM(D6:G6)",
                                   L"H6 n 0", L"B7 s ИТОГО bold", L"C7 f =SUM(C3:C6) bold", L"D7 f =SUM(D3:D6) bold",
                                   L"E7 f =SUM(E3:E6) bold", L"F7 f =SUM(F3:F6) bold", L"G7 f =SUM(G3:G6) bold"));
}

// A sum over no cells must not fall on its own cell: with no laying types a cable's sum is 0.
TEST_F(TakeOffSheets, ACableWorkbookWithoutLayingTypesSumsToZero) {
    CDrawEntity::SetSettingString(L"Electrical", L"ElSect_TypeData", L"1;Лоток");  // a record of two fields: no types
    FillCables();
    Run(L":click 379");
    // Nothing to lay the lengths on, so no length and no terminations; the terminations move up to D.
    EXPECT_THAT(Workbook(L"C:\\Users\\User\\Documents\\Ведомость потребности в кабелях.xlsx"),
                ElementsAre(L"A2 s п/п bold", L"B2 s НАИМЕНОВАНИЕ bold", L"C2 s Всего, м bold",
                            L"D2 s Количество разделок bold", L"E2 s ПРИМЕЧ. bold", L"A3 n 1", L"B3 s АВВГ 4x16",
                            L"C3 n 0", L"D3 n 0", L"A4 f =A3+1", L"B4 s ВВГнг 3x1.5", L"C4 n 0", L"D4 n 0",
                            L"A5 f =A4+1", L"B5 s ВВГнг 3x2.5", L"C5 n 0", L"D5 n 0", L"A6 f =A5+1", L"B6 s КВВГ 7x1.5",
                            L"C6 n 0", L"D6 n 0", L"B7 s ИТОГО bold", L"C7 f =SUM(C3:C6) bold"));
}

TEST_F(TakeOffSheets, ACableWorkbookWithoutCablesHasZeroTotalsAndNoNumber) {
    CDrawEntity::SetSettingInt(kGeneralSection, L"Specialization", 2);
    Open();
    Do([&] {
        // A board whose one row was deleted again.
        const POSITION board = Group(L"Щит 3", L"1");
        for (POSITION row : Table().Children(board)) {
            if (Table().IsDataRow(row)) Table().List().DeleteFRow(row);
        }
        Table().RecalculateEverything();
    });
    Run(L":click 379");
    EXPECT_THAT(Workbook(L"C:\\Users\\User\\Documents\\Ведомость потребности в кабелях.xlsx"),
                ElementsAre(L"A2 s п/п bold", L"B2 s НАИМЕНОВАНИЕ bold", L"C2 s Всего, м bold", L"D2 s В канале bold",
                            L"E2 s В земле bold", L"F2 s В трубе bold", L"G2 s По констр bold",
                            L"H2 s Количество разделок bold", L"I2 s ПРИМЕЧ. bold", L"B3 s ИТОГО bold", L"C3 n 0 bold",
                            L"D3 n 0 bold", L"E3 n 0 bold", L"F3 n 0 bold", L"G3 n 0 bold"));
}

TEST_F(TakeOffSheets, TheSteelSheetGathersItemsByStandardAndGrade) {
    FillSteelSheet();
    DrawAt(L"0,0");
    // Bars of 0.888 kg, 10 and 5 of them; 1.58 kg, 5; the angle 3.77 kg twice. The construction count does not
    // multiply ("bVybColKonstr" 0), and masses are in kilograms written by magnitude.
    EXPECT_THAT(SheetRow(L"Колонна К1"),
                ElementsAre(L"Колонна К1", L"8.88", L"7.90", L"16.8", L"16.8", L"7.54", L"7.54", L"7.54"));
    EXPECT_THAT(SheetRow(L"Балка Б1"), ElementsAre(L"Балка Б1", L"4.44", L"4.44", L"4.44"));
    // Item titles with the diameter sign of reinforcement, an empty gap column before each sub-total.
    EXPECT_THAT(SheetRow(L"%%c12"), ElementsAre(L"%%c12", L"%%c16", L"Итого", L"L50x5", L"Итого"));
    EXPECT_THAT(SheetRow(L"Арматура класса"), ElementsAre(L"Арматура класса", L"Прокат марки"));
    EXPECT_THAT(SheetRow(L"А500С"), ElementsAre(L"Марка", L"элемента", L"А500С", L"С245"));
    EXPECT_THAT(SheetRow(L"ГОСТ 34028-2016"), ElementsAre(L"ГОСТ 34028-2016", L"Всего", L"ГОСТ 8509-93", L"Всего"));
    EXPECT_THAT(SheetRow(L"Изделия арматурные"), ElementsAre(L"Изделия арматурные", L"Изделия закладные"));
    EXPECT_THAT(Texts(), Contains(L"Ведомость расхода стали на элемент, кг."));
}

// The steel sheet's table is chosen by the name of the sub-group under the construction, whatever its letter case.
TEST_F(TakeOffSheets, TheSubGroupUnderAConstructionNamesTheSteelSheetTable) {
    Open();
    Do([&] {
        const POSITION column = Group(L"Колонна К1", L"1");
        const POSITION straight =
            Row(column, {L"Арматура.txt", L"А500С", L"А500С", L"ГОСТ 34028-2016", L"12", L"0.888", L"1"});
        EXPECT_EQ(gTsmDialog->GetSheetListByGroup(straight), -1);  // no sub-group: the word lists decide
        const struct {
            const wchar_t* name;
            int table;
        } cases[] = {
            {L"Закладные", 1}, {L"ЗАКЛАДНЫЕ", 1}, {L"арматурные", 0}, {L"Материалы", 2}, {L"Закладные изделия", -1}};
        for (const auto& c : cases) {
            const POSITION part = Group(c.name, L"1", column);
            const POSITION row =
                Row(part, {L"Уголки.txt", L"С245", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"3.77", L"1"});
            EXPECT_EQ(gTsmDialog->GetSheetListByGroup(row), c.table) << testing::PrintToString(std::wstring(c.name));
            // Deeper down the sub-group right under the construction still decides.
            const POSITION inner = Group(L"Узел", L"1", part);
            const POSITION deep =
                Row(inner, {L"Уголки.txt", L"С245", L"Уголок", L"ГОСТ 8509-93", L"63x5", L"3.77", L"1"});
            EXPECT_EQ(gTsmDialog->GetSheetListByGroup(deep), c.table) << testing::PrintToString(std::wstring(c.name));
        }
    });
}

TEST_F(TakeOffSheets, TheSteelSheetTotalsRowWeighsByCountAndKeepsAMassWithoutItsBlock) {
    CDrawEntity::SetSettingInt(L"Settings", L"bVybRowItog", 1);
    CDrawEntity::SetSettingInt(L"Settings", L"bVybColKonstr", 1);
    CDrawEntity::SetSettingString(L"Settings", L"VybMBlock", L"qnMassNone");  // no such block anywhere
    FillSteelSheet();
    DrawAt(L"0,0");
    // The count column shows 2 and 1; the totals row weighs the column's 8.88 by 2: 17.76 + 4.44.
    EXPECT_THAT(SheetRow(L"Колонна К1"),
                ElementsAre(L"Колонна К1", L"2", L"8.88", L"7.90", L"16.8", L"16.8", L"7.54", L"7.54", L"7.54"));
    // Each column's total: 8.88 x 2 + 4.44, 7.90 x 2, 16.78 x 2 + 4.44 twice, 7.54 x 2 three times.
    EXPECT_THAT(SheetRow(L"Итого", true),
                ElementsAre(L"Итого", L"3", L"22.2", L"15.8", L"38.0", L"38.0", L"15.1", L"15.1", L"15.1"));
}

TEST_F(TakeOffSheets, TheSteelSheetAsksWhetherToCountTheConstructions) {
    CDrawEntity::SetSettingInt(L"Settings", L"bVybColKonstr", 2);  // "Учесть"
    FillSteelSheet();
    const std::wstring asked = Run(L":click 1\n:answer no\n:answer cancel");
    EXPECT_THAT(asked, HasSubstr(L"Создать ведомость расхода стали с учетом количества конструкций"));
    EXPECT_EQ(Count(), 0u);  // nothing drawn, and the take-off stays
    Run(L":window Данные для ведомости расхода стали\n:click 1\n:answer no\n:answer yes\n0,0");
    // The column counts twice now: 8.88 x 2, 7.90 x 2 and so on; no count column for "Учесть".
    EXPECT_THAT(SheetRow(L"Колонна К1"),
                ElementsAre(L"Колонна К1", L"17.8", L"15.8", L"33.6", L"33.6", L"15.1", L"15.1", L"15.1"));
}

TEST_F(TakeOffSheets, MassesOfItemsCanBeBlocksThatCarryWhatTheyBelongTo) {
    CDrawEntity::SetSettingString(L"Settings", L"VybMBlock", L"qnMassT");
    FillSteelSheet();
    DrawAt(L"0,0");
    const auto masses = Inserts(L"qnMassT");
    ASSERT_EQ(masses.size(), 4u);  // the two bars in the column, the bar in the beam and the angle; no sums
    EXPECT_THAT(AttributeValues(InsertWith(L"MASS", L"4.44")),
                testing::IsSupersetOf({std::pair<std::wstring, std::wstring>{L"KONSTR", L"Балка Б1"},
                                       {L"CLASS", L"А500С"},
                                       {L"IDD", L"%%c12"},
                                       {L"GOST", L"ГОСТ 34028-2016"},
                                       {L"IZD", L"Арматурные"}}));
    EXPECT_EQ(AttributeValue(InsertWith(L"MASS", L"7.54"), L"IZD"), L"Закладные");
}

TEST_F(TakeOffSheets, TheElementScheduleShowsAnElementOfSeveralRowsOnce) {
    CDrawEntity::SetSettingInt(L"TSM", L"VE_IPrim", 1);  // the length as the note
    FillElements();
    Do([&] {
        const POSITION plate = Table().FindRowByPosition(Table().Children(kRootRow).front(), L"5");
        Table().SetText(plate, kLengthColumn, L"2.4");
    });
    Run(L":click 1\n:answer no\n:answer yes\n0,0");
    EXPECT_THAT(Output(), HasSubstr(L"Подготовить данные для всей таблицы?"));
    // A row straight in a group without a number in its name is marked by its position.
    EXPECT_THAT(SheetRow(L"5"), ElementsAre(L"5", L"-8x100", L"-", L"-", L"-", L"С255", L"L=2.4м"));
    EXPECT_THAT(SheetRow(L"Б-1"),
                ElementsAre(L"Б-1", L"см. чертеж", L"1", L"-10x200", L"-", L"-", L"-", L"С245", L"L=м"));
    EXPECT_THAT(SheetRow(L"2"), ElementsAre(L"2", L"L50x5", L"-", L"-", L"-", L"С245", L"L=м"));
    // The plate's sketch is the section picture of its standard, centred in the cell; "-" itself is gone.
    ASSERT_EQ(Inserts(L"Лист").size(), 1u);
    EXPECT_THAT(Texts(), Contains(L"Сечение"));
    EXPECT_THAT(Texts(), Contains(L"Ведомость элементов"));
}

TEST_F(TakeOffSheets, TheCableSheetHasAColumnPerCableAndFillsItsForm) {
    CDrawEntity::SetSettingInt(L"TSM", L"TSM_KolLen", 1);  // quantity and length columns are not the cables'
    FillCables();
    DrawAt(L"0,0");
    // 12.5 + 3 and 10 metres of one cable on the first board, 5 + 5 of another and 2 in the cabinet on the second.
    EXPECT_THAT(SheetRow(L"Щит 1"), ElementsAre(L"Щит 1", L"25.500"));
    // The cable without a length has none, so it has no column either.
    EXPECT_THAT(SheetRow(L"Щит 2"), ElementsAre(L"Щит 2", L"2.000", L"10.000"));
    EXPECT_THAT(SheetRow(L"Итого", true), ElementsAre(L"Итого", L"2.000", L"25.500", L"10.000"));
    EXPECT_THAT(SheetRow(L"ВВГнг"), ElementsAre(L"ВВГнг", L"АВВГ"));
    // The form is 395 mm wide, 80 of them the first column.
    double left = 1e9, right = -1e9;
    for (const GcDbLine* line : All<GcDbLine>()) {
        left = std::min({left, line->startPoint().x, line->endPoint().x});
        right = std::max({right, line->startPoint().x, line->endPoint().x});
    }
    EXPECT_NEAR((right - left) / CDrawEntity::GetQuorinScale(), 395, 1e-6);
}

TEST_F(TakeOffSheets, ACountWithDollarSkipsOnlyTheGroupAboveIt) {
    Open();
    Do([&] {
        const POSITION column = Group(L"Колонна К1", L"3");
        const POSITION part = Group(L"Опора", L"$2", column);
        Row(part, {L"Уголки.txt", L"С245", L"Уголок", L"ГОСТ 8509-93", L"50x5", L"10", L"1"});
        Row(column, {L"Уголки.txt", L"С245", L"Уголок", L"ГОСТ 8509-93", L"63x5", L"10", L"$1"});
        Row(column, {L"Уголки.txt", L"С245", L"Уголок", L"ГОСТ 8509-93", L"75x6", L"10", L"1"});
        Table().RecalculateEverything();
    });
    DrawAt(L"0,0");
    // 10 kg: twice by the sub-group, not by the column; once, not by the column; three times by the column.
    EXPECT_THAT(SheetRow(L"L50x5"), ElementsAre(L"L50x5", L"1", L"0.020", L"0.020"));
    EXPECT_THAT(SheetRow(L"L63x5"), Contains(L"0.010"));
    EXPECT_THAT(SheetRow(L"L75x6"), Contains(L"0.030"));
}

TEST_F(TakeOffSheets, ASecondPreparationStartsFromNothing) {
    FillElements();
    Do([&] {
        TakeOffSheetSource source(*gTsmDialog);
        ASSERT_EQ(source.PrepareData(), 1);
        const std::vector<std::wstring> first = source.data.m_arrVeRows;
        ASSERT_EQ(source.PrepareData(), 1);
        EXPECT_EQ(source.data.m_arrVeRows, first);
    });
    Run(L":answer yes\n:answer yes");
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// Managed specifications of the take-off kinds, drawn by the module through the host.
struct TakeOffSpecs : HostTest {
    TakeOffSpecs() : HostTest({kTabulonModule}) {}

    // Rebar of 1.5 m.
    void Rebar(const std::wstring& pos, int kol, const std::wstring& at, const std::wstring& diameter = L"10") {
        Run(L"POS_QN\n:set 201 " + pos + L"\n:set 204 " + std::to_wstring(kol) +
            L"\n:click 207\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 " + diameter +
            L"\n:doubleclick 210\n"
            L":set 209 1500\n:click 1\n" +
            at);
    }
    static SpecDefinition Stored(const std::wstring& name) {
        SpecDefinition spec;
        CSpecUtil::GetSpecById(spec, std::to_wstring(CSpecUtil::FindSpecByName(name)));
        return spec;
    }
};

TEST_F(TakeOffSpecs, ATechnicalSpecificationIsRebuiltAtItsCornerWithoutAQuestion) {
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Сталь\n:choose 247 Техническая спецификация\n:check 426 1\n:click 229\n:click 424");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Укажите точку вставки таблицы"));
    Run(L"10000,0");
    SpecDefinition spec = Stored(L"Сталь");
    ASSERT_FALSE(spec.GetHandle().empty());
    EXPECT_THAT(Texts(), Contains(L"Техническая спецификация металла"));
    const size_t drawn = CDrawEntity::GetGroupEntityIds(spec.GetGroupId()).size();
    EXPECT_EQ(drawn, EntityIds().size() - 2);  // all but the mark and its leader
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));  // the point is the top right corner while "TSM_Align" is off

    // Nothing is asked again, not even whether to save the take-off.
    const std::wstring second = Run(L"MS_QN\n:choose 270 Сталь\n:click 424");
    EXPECT_THAT(second, Not(HasSubstr(L"Укажите точку")));
    EXPECT_THAT(second, Not(HasSubstr(L"Сохранить")));
    spec = Stored(L"Сталь");
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptTopRight, IsAt(10000, 0));
    EXPECT_EQ(CDrawEntity::GetGroupEntityIds(spec.GetGroupId()).size(), drawn);
    EXPECT_EQ(EntityIds().size(), drawn + 2);  // the old table is gone
}

TEST_F(TakeOffSpecs, ASteelSheetKeepsTheCornerOfItsOptions) {
    CDrawEntity::SetSettingInt(L"Settings", L"InsPtVyb", 2);  // "Правый нижний угол"
    Rebar(L"2", 3, L"4000,0\n4500,800");
    Run(L"MS_QN\n:set 203 Выборка\n:choose 247 Ведомость расхода стали\n:check 426 1\n:click 229\n:click 424");
    Run(L"10000,0");
    SpecDefinition spec = Stored(L"Выборка");
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptBottomRight, IsAt(10000, 0));  // the picked point is the corner of the options
    const GcGePoint3d topLeft = spec.m_ptTopLeft;

    Rebar(L"3", 1, L"6000,0\n6500,800", L"12");
    Run(L"MS_QN\n:choose 270 Выборка\n:click 424");
    spec = Stored(L"Выборка");
    ASSERT_TRUE(spec.IsInDrawing());
    EXPECT_THAT(spec.m_ptBottomRight, IsAt(10000, 0));
    EXPECT_LT(spec.m_ptTopLeft.x, topLeft.x);  // one more mass column, to the left
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

struct SheetOptions : HostTest {
    SheetOptions() : HostTest({kTabulonModule}) {}

    static void StoreTwoOverrides() {
        for (const auto& [key, value] : {std::pair<const wchar_t*, const wchar_t*>{L"Count", L"2"},
                                         {L"UseOverrides", L"1"},
                                         {L"bUse1", L"1"},
                                         {L"Class1", L"А500С"},
                                         {L"Profil1", L"12"},
                                         {L"GOST1", L"ГОСТ 34028-2016"},
                                         {L"Pref1", L"%%c"},
                                         {L"bUse2", L"0"},
                                         {L"Class2", L"С245"},
                                         {L"Profil2", L"10"},
                                         {L"GOST2", L"ГОСТ 19903-2015"},
                                         {L"Pref2", L"-"}}) {
            CDrawEntity::WriteUserIni(L"Overrides", key, value);
        }
    }
    static std::wstring Override(const wchar_t* key) { return CDrawEntity::ReadSettingsFile(L"Overrides", key); }
};

TEST_F(SheetOptions, TheTakeOffsPageLeavesTheOverridesItNeverReadAlone) {
    StoreTwoOverrides();
    CDrawEntity::SetSettingInt(kGeneralSection, L"TSM_TYPE", 1);
    Do([] { tsm_qn(); });
    Run(L":click 378");
    RunToFailure(L":click 252");  // no overrides by itself
    Run(L":check 312 1\n:click 1");
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Settings", L"bVybRowItog", 0), 1);
    EXPECT_EQ(Override(L"Count"), L"2");
    EXPECT_EQ(Override(L"Class2"), L"С245");
}

// A damaged file that counts two billion overrides, the first of them without a class.
TEST_F(SheetOptions, OnlyOverridesWithAClassAreReadAndADamagedCountEndsTheirList) {
    StoreTwoOverrides();
    CDrawEntity::WriteUserIni(L"Overrides", L"Count", L"2000000000");
    CDrawEntity::WriteUserIni(L"Overrides", L"Class1", L"");
    Do([] { CDialogMOptions(nullptr).DoModal(); });
    Run(L":choose 228 Выборка\n:click 252");
    EXPECT_EQ(ControlText(270), L"[ ]\tС245\t10\tГОСТ 19903-2015\t-");
}

TEST_F(SheetOptions, TheRowEditorsTabShowsAndStoresTheOverridesInTheirOrder) {
    StoreTwoOverrides();
    Do([] { CDialogMOptions(nullptr).DoModal(); });
    Run(L":choose 228 Выборка\n:click 252");
    EXPECT_EQ(ControlText(270), L"[x]\tА500С\t12\tГОСТ 34028-2016\t%%c\n[ ]\tС245\t10\tГОСТ 19903-2015\t-");
    Run(L":click 1\n:window Настройки\n:click 1");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Override(L"Class1"), L"А500С");
        EXPECT_EQ(Override(L"Class2"), L"С245");
        EXPECT_EQ(Override(L"bUse2"), L"0");
        Do([] { CDialogMOptions(nullptr).DoModal(); });
        Run(L":choose 228 Выборка\n:click 252\n:click 1\n:window Настройки\n:click 1");
    }
}

TEST_F(SheetOptions, OptionTextsKeepTheirFieldsAndRefuseADollar) {
    Do([&] {
        CDialogOptVyb vyb;
        vyb.OwnsSettings = 0;
        struct Case {
            const wchar_t* text;
            const wchar_t* precision;
            const wchar_t* block;
        };
        for (const Case& c : {Case{L"2$4$1$Выборка$$0$1$1$0$qnMassT$0", L"", L""},  // 11 fields: no precision
                              Case{L"2$4$1$Выборка$$0$1$1$1$qnMassT$0$2.6", L"2.6", L"qnMassT"},
                              Case{L"2$4$1$Выборка$$0$1$1$1$qnMassT$0$<Настройки>", L"", L"qnMassT"}}) {
            vyb.OptString = c.text;
            vyb.m_strMassBlock.clear();
            vyb.LoadSettings();
            EXPECT_EQ(vyb.m_nInsPt, 2) << c.text;
            EXPECT_EQ(vyb.m_strZnak, c.precision) << c.text;
            EXPECT_EQ(vyb.m_strMassBlock, c.block) << c.text;
        }
        vyb.m_strCaption = L"Сталь $ арматура";
        EXPECT_FALSE(vyb.BuildOptString());
        vyb.m_strCaption = L"Сталь";
        ASSERT_TRUE(vyb.BuildOptString());
        EXPECT_EQ(SystemUtil::SplitText(vyb.OptString, L'$').size(), 17u);

        CDialogOptVE ve;
        ve.OwnsSettings = 0;
        ve.OptString = L"V";  // one item: ignored
        ve.LoadSettings();
        EXPECT_EQ(ve.m_strUs, L"-");
        ve.OptString = L"V$*";
        ve.LoadSettings();
        EXPECT_EQ(ve.m_strUs, L"*");
        EXPECT_EQ(ve.m_strCaption, L"Ведомость элементов");
        ve.m_strGrp = L"$";
        EXPECT_FALSE(ve.BuildOptString());
        ve.m_strGrp.clear();
        ASSERT_TRUE(ve.BuildOptString());
        EXPECT_EQ(ve.OptString, L"V$*$$0$1$Ведомость элементов$3$$0");
    });
    EXPECT_THAT(Output(), HasSubstr(L"Знак \"$\" нельзя использовать"));
}

}  // namespace
}  // namespace tabulon

namespace tabulon {
namespace {

// The technical specification by itself, from records written by hand: numbers as they are, no prefixes.
struct TsmTable : TakeOffSheets {
    struct Source : SheetSource {
        std::wstring FormatNumber(double value) const override { return Format(L"%.3f", value); }
        int AddMappedPrefix(std::wstring&, std::wstring_view) const override { return 0; }
        std::wstring SymbolBlock(std::wstring_view) const override { return {}; }
    };

    // One unit column and the blank one; records of one kind and one steel unless said otherwise.
    void Draw(SheetRows rows) {
        Do([&] {
            source.data.m_arrSheet[kMainSheet] = std::move(rows);
            source.data.m_arrKonstrNames = {L"К1"};
            qnEntTableTsm table(source);
            table.dataRows = &source.data.m_arrSheet[kMainSheet];
            table.unitCaptions = &source.data.m_arrKonstrNames;
            table.unitCount = 2;
            table.SetupColumns();
            table.PlaceAt({0, 0, 0});
        });
    }
    static ::tabulon::SheetRow Record(const wchar_t* kind, const wchar_t* steel, const wchar_t* size,
                                      const wchar_t* mass) {
        return {kind, L"Уголок", steel, size, L"", mass, L"", L""};
    }

    Source source;
};

TEST_F(TsmTable, RoundingUpTwiceGivesWhatRoundingOnceGave) {
    // A sheet formats the numbers of its records once more; with "bRoundUp" that must add nothing.
    const MassPrecision usual = gMassPrecision;
    gMassPrecision.roundUp = true;
    CFListCtrl list;
    TakeOffTable table(list);
    for (const double value : {0.1001, 1.1, 1.13, 2.675, 0.0004}) {
        const std::wstring once = table.FormatNumber(value, true);
        EXPECT_EQ(table.FormatNumber(SheetNumber(once), true), once) << value;
    }
    EXPECT_EQ(table.FormatNumber(0.1001, true), L"0.101");
    gMassPrecision = usual;
}

TEST_F(TsmTable, EmptyRowsAreNumberedWhenAsked) {
    source.tsm.numberEmpty = true;
    Draw({Record(L"ГОСТ 8509-93", L"С245", L"50x5", L"0.1"), Record(L"ГОСТ 8509-93", L"С245", L"63x5", L"0.2"),
          Record(L"ГОСТ 8509-93", L"С245", L"75x6", L"0.3")});
    // 1 to 3 the rows, 4 the blank row of the steel, 5 the row before the grand total, 6 the total, 7 the grade.
    EXPECT_THAT(SheetRow(L"75x6"), ElementsAre(L"75x6", L"3", L"0.300", L"0.300"));
    EXPECT_THAT(SheetRow(L"4", true), ElementsAre(L"4"));
    EXPECT_THAT(SheetRow(L"5", true), ElementsAre(L"5"));
    EXPECT_THAT(SheetRow(L"Всего масса металла"), ElementsAre(L"Всего масса металла", L"6", L"0.600", L"0.600"));
    EXPECT_THAT(SheetRow(L"С245", true), ElementsAre(L"В т. ч. по маркам стали", L"С245", L"7", L"0.600", L"0.600"));
    EXPECT_THAT(SheetRow(L"Масса конструкций (К=1.0403)"),
                ElementsAre(L"Масса конструкций (К=1.0403)", L"8", L"0.624", L"0.624"));
}

TEST_F(TsmTable, TotalsRowsCloseEachSteelAndKindAndTheirNumbersRunOn) {
    source.tsm.totalsRows = true;
    source.tsm.blankRow = false;
    Draw({Record(L"ГОСТ 8509-93", L"С245 ГОСТ 27772-88", L"50x5", L"0.1"),
          Record(L"ГОСТ 8509-93", L"С255 ГОСТ 27772-88", L"63x5", L"0.2"),
          Record(L"ГОСТ 8240-97", L"С245 ГОСТ 27772-88", L"10П", L"0.4")});
    std::vector<std::vector<std::wstring>> totals;
    for (const GcDbMText* label : All<GcDbMText>()) {
        if (label->text() == L"Итого" || label->text() == L"Всего профиля")
            totals.push_back(RowAt(label->location().y));
    }
    // After each steel an "Итого" with the steel's sum, after each kind a "Всего профиля" with the kind's.
    EXPECT_THAT(totals, UnorderedElementsAre(ElementsAre(L"Итого", L"2", L"0.100", L"0.100"),
                                             ElementsAre(L"Итого", L"4", L"0.200", L"0.200"),
                                             ElementsAre(L"Всего профиля", L"5", L"0.300", L"0.300"),
                                             ElementsAre(L"Итого", L"7", L"0.400", L"0.400"),
                                             ElementsAre(L"Всего профиля", L"8", L"0.400", L"0.400")));
    // A steel cell spans its rows only, not its totals row.
    EXPECT_THAT(SheetRow(L"63x5"), ElementsAre(L"С255\nГОСТ 27772-88", L"63x5", L"3", L"0.200", L"0.200"));
    EXPECT_THAT(SheetRow(L"10П"), ElementsAre(L"С245\nГОСТ 27772-88", L"10П", L"6", L"0.400", L"0.400"));
}

TEST_F(TsmTable, TheLaterFormEndsItsLabelsWithAColon) {
    source.tsm.layout = 2;
    source.tsm.totalsRows = true;
    Draw({Record(L"ГОСТ 8509-93", L"С245", L"50x5", L"0.1")});
    for (const wchar_t* label : {L"Итого:", L"Всего профиля:", L"Всего масса металла:",
                                 L"В том числе по маркам\n или наименованиям:", L"Масса конструкций (К=1.0403)"}) {
        EXPECT_THAT(MTexts(), Contains(label));
    }
    EXPECT_THAT(MTexts(), Contains(L"Поз."));
}

TEST_F(TsmTable, TheSheetRanksTheGradesThatTheGradeDialogOffers) {
    // A grade longer than any line buffer stays one grade, so the grade after it keeps its place; blanks stay too.
    const std::wstring longGrade = L"С345 " + std::wstring(300, L'К');
    ASSERT_TRUE(os::WriteLines(L"C:\\Quorin\\App\\DB\\СТАЛИ.txt", {L"ГОСТ 27772-2021", L"С245", longGrade, L"С345",
                                                                   L"/", L"$Прочие", L" С255 ", L"С245", L"/"}));
    std::map<std::wstring, int> ranks;
    Do([&] { ranks = qnEntTableTsm(source).steelOrder; });
    EXPECT_THAT(ranks, ElementsAre(Pair(L" С255 ", 201), Pair(L"С245", 101), Pair(L"С345", 103), Pair(longGrade, 102)));

    CDialogSteel dialog;
    dialog.folder = L"C:\\Quorin\\App\\DB";
    Do([&] { dialog.DoModal(); });
    EXPECT_EQ(ControlText(211), L"ГОСТ 27772-2021\n$Прочие");
    Run(L":choose 211 ГОСТ 27772-2021");
    EXPECT_EQ(ControlText(210), L"С245\n" + longGrade + L"\nС345");
    Run(L":choose 211 $Прочие");
    EXPECT_EQ(ControlText(210), L" С255 \nС245");
    Run(L":click 2");
}

}  // namespace
}  // namespace tabulon
