#include "Tabulon/Rows/Blocks/RowBlockLayout.h"
#include "Tabulon/Rows/Blocks/RowBlockName.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

using RowBlockText = testing::Test;

const ColumnWidths kGeneral = WidthsOfForm(0, {});

// Tag, x of the base point, depth below the row's top.
using Placed = std::tuple<std::wstring, double, double>;

std::vector<Placed> Attributes(int form, int kind, int columns, const ColumnWidths& widths = kGeneral) {
    std::vector<Placed> placed;
    for (const RowBlockItem& item : LayoutRowBlock(form, kind, columns, widths, {})) {
        if (const auto* attribute = std::get_if<AttributeSpec>(&item)) {
            placed.emplace_back(attribute->tag, attribute->base.x, -attribute->base.y);
        }
    }
    return placed;
}

TEST_F(RowBlockText, NamesCarryFormKindAndColumns) {
    EXPECT_EQ(MakeRowBlockName(0, kOrdinaryRow, 1), L"qnBlockST1-1-1");
    EXPECT_EQ(MakeRowBlockName(0, kFractionRow + kSplitDesignation, 2), L"qnBlockST1-C-2");
    EXPECT_EQ(MakeRowBlockName(20, 1, 1), L"qnBlockST21-1-1");
    // The one-row and two-row variants of one content keep the old block.
    EXPECT_EQ(ReuseRowBlockName(L"qnBlockST1-3-1", L"qnBlockST1-2-1", L"3", 3), L"qnBlockST1-2-1");
    EXPECT_EQ(ReuseRowBlockName(L"qnBlockST1-B-1", L"QNBLOCKST1-1-1", L"B", 11), L"QNBLOCKST1-1-1");
    EXPECT_EQ(ReuseRowBlockName(L"qnBlockST1-6-1", L"qnBlockST1-7-1", L"6", 6), L"qnBlockST1-6-1");
    EXPECT_EQ(ReuseRowBlockName(L"qnBlockST1-3-2", L"qnBlockST1-2-1", L"3", 3), L"qnBlockST1-3-2");
    EXPECT_EQ(ReuseRowBlockName(L"qnBlockST1-3-1", L"qnBlockST1", L"3", 3), L"qnBlockST1-3-1");
    EXPECT_EQ(RowHeightCount(0, 12), 2);
    EXPECT_EQ(RowHeightCount(0, 13), 1);
    // A fixed form writes a fraction or a mesh on one line of its own columns.
    for (const int form : {kKmdForm, kShippingForm, kCableLogForm}) {
        EXPECT_EQ(RowHeightCount(form, kFractionRow), 1) << form;
        EXPECT_EQ(RowHeightCount(form, kMeshOverhangRow + kSplitDesignation), 1) << form;
    }
}

TEST_F(RowBlockText, TheKindFollowsTheTemplateTheMeshAndTheDesignation) {
    const struct {
        RowKindInputs inputs;
        int kind;
    } kCases[] = {
        {{.nameTemplate = L"/[ПРОФИЛЬ]$%%U$[СТАЛЬ]"}, kUnderlinedRow},
        {{.nameTemplate = L"/[ПРОФИЛЬ]", .compactRows = true}, kCompactFractionRow},
        {{.nameTemplate = L"/[ПРОФИЛЬ]"}, kFractionRow},
        {{.meshOutlets = L"25+25/25", .isMesh = true}, kMeshRow},
        {{.meshOutlets = L"25+25/25+25", .isMesh = true, .compactRows = true}, kCompactMeshRow},
        {{.meshOutlets = L"25+25/50", .isMesh = true}, kMeshOverhangRow},
        {{.meshOutlets = L"30/30", .isMesh = true, .compactRows = true}, kCompactMeshOverhangRow},
        {{.designation = L"ГОСТ 1|ГОСТ 2"}, 11},
        {{.nameTemplate = L"/[ПРОФИЛЬ]", .splitDesignation = true}, 12},
        {{.nameTemplate = L"[ПРОФИЛЬ]/"}, kOrdinaryRow},
    };
    for (const auto& [inputs, kind] : kCases) EXPECT_EQ(ChooseRowKind(inputs), kind);
}

TEST_F(RowBlockText, AnOrdinaryGeneralRow) {
    EXPECT_THAT(
        Attributes(0, kOrdinaryRow, 1),
        ElementsAre(Placed{L"ПОЗИЦИЯ", 0, 6}, Placed{L"ОБОЗНАЧЕНИЕ", 15, 6}, Placed{L"НАИМЕНОВАНИЕ", 77, 6},
                    Placed{L"ДЛИНА", 138, 6}, Placed{L"КОЛИЧЕСТВО", 140, 6}, Placed{L"МАССА", 150, 6},
                    Placed{L"ПРИМЕЧАНИЕ", 165, 6}, Placed{L"FILE", 0, 0}, Placed{L"CLASS", 0, 0}, Placed{L"GOST", 0, 0},
                    Placed{L"IDD", 0, 0}, Placed{L"РАЗДЕЛ", 0, 0}, Placed{L"СТАЛЬ", 0, 0}));
    const auto items = LayoutRowBlock(0, kOrdinaryRow, 1, kGeneral, {});
    const auto& position = std::get<AttributeSpec>(items[0]);
    EXPECT_EQ(std::tuple(position.mode, position.width, position.margin), std::tuple(5, 15, 0.75));
    const auto& key = std::get<AttributeSpec>(items.back());
    EXPECT_EQ(std::tuple(key.mode, key.invisible, key.prompt), std::tuple(2, true, L"СТАЛЬ"));
}

TEST_F(RowBlockText, OptionalColumnsAndSeveralQuantities) {
    ColumnWidths narrow = kGeneral;
    narrow.Wf = 10;
    narrow.Wz = 5;
    narrow.Wr = 0;
    const auto withFormat = Attributes(0, 11, 3, narrow);
    EXPECT_THAT(
        std::vector(withFormat.begin(), withFormat.begin() + 12),
        ElementsAre(Placed{L"ФОРМАТ", 0, 6}, Placed{L"ЗОНА", 10, 6}, Placed{L"ПОЗИЦИЯ", 15, 6},
                    Placed{L"ОБОЗНАЧЕНИЕ", 32, 6}, Placed{L"ОБОЗНАЧЕНИЕ2", 88, 6}, Placed{L"НАИМЕНОВАНИЕ", 92, 6},
                    Placed{L"ДЛИНА", 153, 6}, Placed{L"КОЛИЧЕСТВО", 155, 6}, Placed{L"КОЛИЧЕСТВО1", 165, 6},
                    Placed{L"КОЛИЧЕСТВО2", 175, 6}, Placed{L"ВСЕГО", 185, 6}, Placed{L"МАССА", 195, 6}));
    // A split designation has no hidden steel.
    EXPECT_EQ(std::get<0>(withFormat.back()), L"РАЗДЕЛ");
}

TEST_F(RowBlockText, AFractionRowHasTwoLinesAndASeparator) {
    const auto items = LayoutRowBlock(0, kFractionRow, 1, kGeneral, {});
    const auto& separator = std::get<LineSpec>(items[2]);
    EXPECT_EQ(std::tuple(separator.from.x, separator.to.x, separator.from.y), std::tuple(87.5, 127.5, -8.0));
    const auto fraction = Attributes(0, kFractionRow, 1);
    EXPECT_THAT(std::vector(fraction.begin() + 2, fraction.begin() + 7),
                ElementsAre(Placed{L"ПРОФИЛЬ", 76, 9.25}, Placed{L"НАИМЕНОВАНИЕ", 87.5, 6}, Placed{L"СТАЛЬ", 87.5, 13},
                            Placed{L"ДЛИНА", 128, 9.25}, Placed{L"КОЛИЧЕСТВО", 140, 9.25}));
    const auto compact = Attributes(0, kCompactFractionRow, 1);
    EXPECT_EQ(compact[3], (Placed{L"НАИМЕНОВАНИЕ", 87.5, 3.5}));
    EXPECT_EQ(compact[4], (Placed{L"СТАЛЬ", 87.5, 7.5}));
    // A mesh with other overhangs has their fraction at the right of the name column.
    const auto mesh = Attributes(0, kMeshOverhangRow, 1);
    EXPECT_EQ(mesh[2], (Placed{L"ВЫПУСКИ1", 128, 6}));
    EXPECT_EQ(mesh[3], (Placed{L"ВЫПУСКИ2", 128, 13}));
    EXPECT_EQ(mesh[7], (Placed{L"РАЗМЕРЫ", 108.5, 9.25}));
}

TEST_F(RowBlockText, TheFixedFormsHaveTheirOwnColumns) {
    EXPECT_THAT(
        Attributes(kKmdForm, 2, 1, WidthsOfForm(kKmdForm, {})),
        ElementsAre(Placed{L"ПОЗИЦИЯ", 0, 6}, Placed{L"ПРОФИЛЬ", 10, 6}, Placed{L"ДЛИНА", 45, 6},
                    Placed{L"КОЛИЧЕСТВО", 65, 6}, Placed{L"КОЛИЧЕСТВОН", 72.5, 6}, Placed{L"МАССА", 80, 6},
                    Placed{L"МАССАВ", 95, 6}, Placed{L"СТАЛЬ", 122, 6}, Placed{L"ОБОЗНАЧЕНИЕ", 140, 6},
                    Placed{L"FILE", 0, 0}, Placed{L"CLASS", 0, 0}, Placed{L"GOST", 0, 0}, Placed{L"IDD", 0, 0}));
    ColumnWidths noProfile = WidthsOfForm(kKmdForm, {});
    noProfile.Wn = 0;
    EXPECT_EQ(Attributes(kKmdForm, 1, 1, noProfile)[1], (Placed{L"ДЛИНА", 10, 6}));
    const auto cable = Attributes(kCableLogForm, 1, 2, WidthsOfForm(kCableLogForm, {}));
    EXPECT_THAT(std::vector(cable.begin(), cable.begin() + 10),
                ElementsAre(Placed{L"ПОЗИЦИЯ", 0, 6}, Placed{L"ПРОФИЛЬ", 20, 6}, Placed{L"НАИМЕНОВАНИЕ", 40, 6},
                            Placed{L"НАЧАЛО", 60, 6}, Placed{L"КОНЕЦ", 145, 6}, Placed{L"КОЛИЧЕСТВО", 230, 6},
                            Placed{L"КОЛИЧЕСТВО1", 245, 6}, Placed{L"ВСЕГО", 260, 6}, Placed{L"ПРИМЕЧАНИЕ", 290, 6},
                            Placed{L"ГРУППА", 0, 0}));
    EXPECT_EQ(cable.size(), 14u);
}

}  // namespace
}  // namespace tabulon
