// The drawn sheets of the metal take-off, from small take-offs whose cells are worked out by hand.
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/MText.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/TakeOff/DialogTSM.h"
#include "Tabulon/TakeOff/Sheets/TakeOffSheetSource.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using testing::Contains;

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
    TakeOffSheets() : HostTest({kTabulonModule}) {}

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
        const POSITION row = table.InsertDataRow(group, FLIP_LAST);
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
    static std::vector<std::wstring> SheetRow(std::wstring_view first) {
        struct Placed {
            double x, y;
            std::wstring text;
        };
        std::vector<Placed> placed;
        for (const GcDbText* text : All<GcDbText>()) {
            const GcGePoint3d& at = text->isDefaultAlignment() ? text->position() : text->alignmentPoint();
            placed.push_back({at.x, at.y + (text->isDefaultAlignment() ? text->height() / 2 : 0), text->textString()});
        }
        for (const GcDbMText* mtext : All<GcDbMText>()) {
            placed.push_back({mtext->location().x, mtext->location().y, mtext->text()});
        }
        const auto found = std::ranges::find(placed, first, &Placed::text);
        if (found == placed.end()) return {};
        const double y = found->y;
        std::erase_if(placed, [&](const Placed& p) { return std::abs(p.y - y) > 2; });
        std::ranges::sort(placed, {}, &Placed::x);
        std::vector<std::wstring> row;
        for (const Placed& p : placed) row.push_back(p.text);
        return row;
    }
    static std::vector<std::wstring> MTexts() {
        std::vector<std::wstring> texts;
        for (const GcDbMText* mtext : All<GcDbMText>()) texts.push_back(mtext->text());
        return texts;
    }
    void DrawAt(std::wstring_view point) {
        Run(L":click 1\n:answer no\n" + std::wstring(point));
    }
};

TEST_F(TakeOffSheets, TheTechnicalSpecificationSumsByKindSteelAndConstruction) {
    FillSteel();
    DrawAt(L"0,0");
    // 2 x 100 kg counted twice by the column, 0.03 t of the beam in its own column; the third unit column is the
    // blank one that closes the header group.
    EXPECT_THAT(SheetRow(L"50x5"), ElementsAre(L"50x5", L"1", L"0.400", L"0.030", L"0.430"));
    // The kind and steel cells span the two rows and the blank row under them.
    EXPECT_THAT(SheetRow(L"63x5"), ElementsAre(L"Уголок\nГОСТ 8509-93", L"С245\nГОСТ 27772-88", L"63x5", L"2",
                                               L"0.100", L"0.100"));
    EXPECT_THAT(SheetRow(L"20Б1"), ElementsAre(L"20Б1", L"3", L"0.500", L"0.500"));
    EXPECT_THAT(SheetRow(L"Всего масса металла"), ElementsAre(L"Всего масса металла", L"4", L"1.000", L"0.030", L"1.030"));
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

}  // namespace
}  // namespace tabulon
