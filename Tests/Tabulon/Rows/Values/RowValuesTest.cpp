/*
 * Checks the rules that turn the fields of a row into the texts shown in the table: unit mass,
 * quantity sums, attribute values, name templates and calculated attributes. Nearly all tests fill
 * a RowFields by hand, pass it to one function and compare the text that comes back. Whether FILE
 * is set, where the row came from and the sign of MasL decide which rule applies. Numbers are read
 * with a comma or a point, but written with the sign that gMassPrecision.comma asks for. That
 * setting is global, so the fixture resets it around each test and a test may leave it changed.
 */
#include "Platform/Os/Path.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Rows/Layouts/ColumnLayout.h"
#include "Tabulon/Rows/Values/AttributeValues.h"
#include "Tabulon/Rows/Values/FieldTexts.h"
#include "Tabulon/Rows/Values/NameTemplates.h"
#include "Tabulon/Rows/Values/Quantities.h"
#include "Tests/Support/HostTest.h"

namespace tabulon {
namespace {

struct RowValues : HostTest {
    RowValues() { gMassPrecision = {}; }
    ~RowValues() override { gMassPrecision = {}; }

    // An empty optional means the row has no attribute of that tag, which differs from an
    // attribute whose text is empty. The options passed here are where the "-" and "м2" expected
    // in later tests come from.
    static std::optional<std::wstring> Value(std::wstring_view tag, const RowFields& row, int form = 0,
                                             const MeshParts& mesh = {}) {
        const auto value = RowAttributeValue(tag, row, mesh, form, {.emptyQuantity = L"-", .areaUnit = L"м2"});
        return value ? std::optional(value->text) : std::nullopt;
    }
    // Reads the result without checking it, so it may be used only with tags the row knows.
    static std::optional<bool> Visible(std::wstring_view tag, const RowFields& row, int form = 0) {
        return RowAttributeValue(tag, row, {}, form, {})->visible;
    }
};

// A row taken from a base: the set FILE is what separates it from a typed row. A positive MasL is
// a mass per metre, a negative one a mass per piece.
RowFields Material(double masL, std::wstring len, std::wstring mas = {}) {
    return {.Len = std::move(len), .Mas = std::move(mas), .FILE = L"Прокат.txt", .MasL = masL};
}

TEST_F(RowValues, TheUnitMassFollowsTheElement) {
    RowFields metres = Material(12.3, L"1500");
    metres.RunningMetres = true;
    // The mark in Pos turns Len from a length in millimetres into an area, so nothing is divided
    // by 1000: 4.6 × 2.5 = 11.5, with the sign dropped. With a positive MasL the product is 10 ×
    // 2.5 = 25 and counts as computed.
    RowFields byArea = Material(-4.6, L"2,5");
    byArea.Pos = L"3 (площадью)";
    RowFields perSquareMetre = Material(10, L"2,5");
    perSquareMetre.Pos = L"3 (площадью)";
    const struct {
        RowFields row;
        double mass;
        MassKind kind;
    } kCases[] = {
        {Material(12.3, L"1500"), 18.45, kComputedMass},   // per metre times the length
        {metres, 12.3, kDatabaseMass},                     // counted in metres
        {Material(12.3, L"", L"5"), 12.3, kComputedMass},  // no length but a mass
        {Material(12.3, L"", L""), 0, kComputedMass},
        {Material(-4.6, L"3000"), 4.6, kDatabaseMass},  // per piece, whatever the length
        {byArea, 11.5, kDatabaseMass},                  // an area of 2,5 m²: the comma counts
        {perSquareMetre, 25, kComputedMass},
        {Material(0, L"1500", L"7,25"), 7.25, kDatabaseMass},  // the typed mass
    };
    // The first case gives 12.3 × 1500 / 1000 = 18.45. The kind is checked with the value because
    // it decides how the mass is rounded when written.
    for (const auto& [row, mass, kind] : kCases) {
        SCOPED_TRACE(row.Len + L" " + row.Mas);
        const UnitMass unit = ComputeUnitMass(row);
        EXPECT_NEAR(unit.value, mass, 1e-9);
        EXPECT_EQ(unit.kind, kind);
    }
    // A database mass is written as it is, a computed one by the precision.
    EXPECT_EQ(FormatUnitMass({4.625, kDatabaseMass}), L"4.625");
    EXPECT_EQ(FormatUnitMass({6.152, kComputedMass}), L"6.15");
    gMassPrecision.comma = true;
    EXPECT_EQ(FormatUnitMass({6.152, kComputedMass}), L"6,15");
    // A zero mass is written as an empty cell, not as 0.00.
    EXPECT_EQ(FormatUnitMass({0, kComputedMass}), L"");
}

TEST_F(RowValues, AnItemOrATypedRowKeepsItsMass) {
    RowFields item = Material(12.3, L"1500", L"2.5");
    // By base mass and length this row would get 18.45, but a row made from an item keeps the mass
    // that came with it.
    item.SourceKind = kFromItem;
    item.FILEIZD = L"Изделия.qor";
    ApplyUnitMass(item);
    EXPECT_EQ(item.Mas, L"2.5");
    // With no FILE the row counts as typed: its mass is kept and only the decimal sign is brought
    // to the current setting.
    RowFields typed{.Mas = L"3,5", .NameT = L"[ПРОФИЛЬ]"};
    ApplyUnitMass(typed);
    EXPECT_EQ(typed.Mas, L"3.5");
    EXPECT_EQ(typed.NameT, L"");  // a free row has no template
    // Here the mass is worked out: 12.3 × 0.5 = 6.15.
    RowFields material = Material(12.3, L"500");
    ApplyUnitMass(material);
    EXPECT_EQ(material.Mas, L"6.15");
}

TEST_F(RowValues, QuantityColumnsAddUpInFullPrecision) {
    EXPECT_EQ(SumQuantityColumns(L"2", {L"3", L"1,5"}), L"6.5");
    // Seven digits must survive; formatting with six significant digits would lose the added 1.
    EXPECT_EQ(SumQuantityColumns(L"1234568", {L"1"}), L"1234569");
    // A quantity with an x is a product, so this is 2 × 3 + 1 = 7.
    EXPECT_EQ(SumQuantityColumns(L"2x3", {L"1"}), L"7");
    gMassPrecision.comma = true;
    EXPECT_EQ(SumQuantityColumns(L"2", {L"3", L"1,5"}), L"6,5");

    // The quantity is evaluated first and then multiplied by the mass: 6 × 1.5 = 9, and for the
    // barred one (2 + 3) × 2 = 10. A quantity that is not a number counts as 0.
    EXPECT_DOUBLE_EQ(RowMassTotal(L"2x3", L"1,5"), 9);
    EXPECT_DOUBLE_EQ(RowMassTotal(L"2|3", L"2"), 10);
    EXPECT_DOUBLE_EQ(RowMassTotal(L"кол", L"2"), 0);
    gMassPrecision.comma = false;
    EXPECT_EQ(FormatRowMassTotal(9), L"9.00");
    EXPECT_EQ(FormatRowMassTotal(0), L"");

    // The total is 2 + 3 + 1 = 6 and the row's mass 6 × 1.5 = 9. MassInNote makes the same text
    // appear in the note as well.
    RowFields row{.Kol = L"2", .ExtraKol = {L"3", L"1"}, .Mas = L"1,5", .MassInNote = true};
    RecalcRowTotals(row);
    EXPECT_EQ(row.Total, L"6");
    EXPECT_EQ(row.MasV, L"9.00");
    EXPECT_EQ(row.Prim, L"9.00");
}

TEST_F(RowValues, SmallTextRules) {
    // The flag picks the part: false the one before the first bar, true the one after it, which is
    // empty when there is no bar. The decimal sign is changed to the current setting on the way.
    EXPECT_EQ(SplitAtBarLocal(L"1,5|2|3", false), L"1.5");
    EXPECT_EQ(SplitAtBarLocal(L"a", true), L"");
    gMassPrecision.comma = true;
    EXPECT_EQ(SplitAtBarLocal(L"1.5|2.5", true), L"2,5");
    // The binary sum is slightly more than 0.3, and the formatting must not show those stray
    // digits.
    EXPECT_EQ(FormatDoubleLocal(0.1 + 0.2), L"0,3");
    // Only digits at the very end are counted up, and a text without them comes back as it was.
    // Leading zeros are dropped, so A009 becomes A10. The last case is larger than a signed 64-bit
    // integer can hold, yet must still carry correctly.
    for (const auto& [text, next] :
         std::vector<std::pair<std::wstring, std::wstring>>{{L"Поз12", L"Поз13"},
                                                            {L"9", L"10"},
                                                            {L"A009", L"A10"},
                                                            {L"12a", L"12a"},
                                                            {L"", L""},
                                                            {L"0", L"1"},
                                                            {L"К-0099", L"К-100"},
                                                            {L"9999999999999999999", L"10000000000000000000"}}) {
        EXPECT_EQ(IncrementTrailingNumber(text), next);
    }
    // The Latin C becomes the Cyrillic С that looks the same, and the text is cut at the first
    // space, so a leading space leaves nothing. The short C2, or a false flag, leaves the name
    // alone.
    EXPECT_EQ(NormalizeSteelName(L"C245  ГОСТ 27772", true), L"С245");
    EXPECT_EQ(NormalizeSteelName(L" C245", true), L"");
    EXPECT_EQ(NormalizeSteelName(L"C2", true), L"C2");
    EXPECT_EQ(NormalizeSteelName(L"C245", false), L"C245");
    EXPECT_EQ(TextAfterFirstSpace(L"С245  ГОСТ 27772 "), L"ГОСТ 27772");

    std::vector<std::wstring> phrases{L"a", L"b", L"c"};
    // With index -1 the entry is found by its text and moved to the front.
    PromoteDictionaryEntry(phrases, -1, L"c");
    EXPECT_THAT(phrases, ElementsAre(L"c", L"a", L"b"));
    ASSERT_TRUE(CDrawEntity::WriteUserIni(L"Dictionary", L"SortDict", L"0"));
    // With SortDict set to 0 the order is left alone, so entry 2 stays where it is.
    PromoteDictionaryEntry(phrases, 2, {});
    EXPECT_THAT(phrases, ElementsAre(L"c", L"a", L"b"));
}

TEST_F(RowValues, AttributesTakeTheirFieldsInTheirForm) {
    RowFields row{.Pos = L"10.5",
                  .Oboz = L"ГОСТ 8509|ГОСТ 535",
                  .Name = L"Уголок",
                  .NProf = L"50x5",
                  .Len = L"1500",
                  .Kol = L"3|4",
                  .Mas = L"3.77",
                  .UnitMass = L"m",
                  .Steel = L"С245 ГОСТ 27772",
                  .FILE = L"Прокат.txt",
                  .REC = L"17",
                  .MasL = 3.77};
    // Fields with a bar serve two attributes: the plain tag gets the first part, the second tag
    // the other.
    EXPECT_EQ(Value(L"ОБОЗНАЧЕНИЕ", row), L"ГОСТ 8509");
    EXPECT_EQ(Value(L"ОБОЗНАЧЕНИЕ2", row), L"ГОСТ 535");
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО", row), L"3");
    EXPECT_EQ(Value(L"КОЛИЧЕСТВОН", row), L"4");
    EXPECT_EQ(Value(L"ДЛИНА", row), L"L=1500");
    // This form shows the bare number and, below, only the steel grade and the name joined with
    // the profile number. The form argument alone changes the text, as the row is the same.
    EXPECT_EQ(Value(L"ДЛИНА", row, kKmdForm), L"1500");
    EXPECT_EQ(Value(L"СТАЛЬ", row), L"С245 ГОСТ 27772");
    EXPECT_EQ(Value(L"СТАЛЬ", row, kKmdForm), L"С245");
    EXPECT_EQ(Value(L"ПРОФИЛЬ", row, kKmdForm), L"Уголок 50x5");
    EXPECT_EQ(Value(L"ПРОФИЛЬ", row), L"Уголок");
    EXPECT_EQ(Value(L"FILE", row), L"Прокат.txt");
    EXPECT_EQ(Value(L"IDD", row), L"17");
    EXPECT_EQ(Value(L"НЕЧТО", row), std::nullopt);
    EXPECT_EQ(RowAttributeValue(L"МАССА", row, {}, 0, {})->massLink, AttributeValue::kWriteLink);
    EXPECT_EQ(Visible(L"ПОЗИЦИЯ", row), true);
    row.Pos = L"0.5";
    EXPECT_EQ(Visible(L"ПОЗИЦИЯ", row), false);

    // The length is part of the name, or counted in metres or square metres.
    row.NameT = L"[ПРОФИЛЬ]$ L=$[ДЛИНА]";
    // The template already puts the length into the name, so showing the attribute too would print
    // it twice.
    EXPECT_EQ(Visible(L"ДЛИНА", row), false);
    EXPECT_EQ(Visible(L"ДЛИНА", row, kKmdForm), true);  // its section column never shows the length
    row.RunningMetres = true;
    EXPECT_EQ(Value(L"ДЛИНА", row), L"м.п.");
    // Counted in running metres with a negative MasL, the row shows the area unit from the options
    // instead of м.п.
    row.MasL = -1;
    EXPECT_EQ(Value(L"ДЛИНА", row), L"м2");
    EXPECT_TRUE(RowAttributeValue(L"ДЛИНА", row, {}, 0, {})->rightAligned);
    row = {.Len = L"1500"};  // a typed row shows no length
    EXPECT_EQ(Value(L"ДЛИНА", row), L"");
}

TEST_F(RowValues, QuantitiesItemsAndMeshes) {
    RowFields row{.Kol = L"",
                  .Total = L"0",
                  .ExtraKol = {L"2,5", L""},
                  .FILE = L"",
                  .FILEIZD = L"Узлы.qor",
                  .IZD = L"Кр-1",
                  .SourceKind = kFromItem};
    // An empty quantity and a total of 0 both show the replacement text from the options.
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО", row), L"-");
    EXPECT_EQ(Value(L"ВСЕГО", row), L"-");
    // The numbered tags count from 1, so КОЛИЧЕСТВО1 reads the first entry of ExtraKol.
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО1", row), L"2.5");
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО2", row), L"-");
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО3", row), std::nullopt);  // no such column in the editor
    gMassPrecision.comma = true;
    EXPECT_EQ(Value(L"КОЛИЧЕСТВО1", row), L"2,5");
    // For a row made from an item the file comes from FILEIZD. The $ before its IDD marks an item;
    // a mesh, below, has none.
    EXPECT_EQ(Value(L"FILE", row), L"Узлы.qor");
    EXPECT_EQ(Value(L"IDD", row), L"$Кр-1");
    EXPECT_EQ(Value(L"CLASS", row), std::nullopt);
    row.SourceKind = kFromMesh;
    EXPECT_EQ(Value(L"IDD", row), L"Кр-1");

    // The bars and overhangs are split at the slash, one half for each numbered tag. Two equal
    // overhangs such as 25+25 shrink to 25, while 50+25 stays whole. A mesh without overhangs has
    // no such attribute at all.
    const MeshParts mesh{L"С-1", L"5Вр-I-200/5Вр-I-200", L"2950x1450", L"25+25/50+25"};
    EXPECT_EQ(Value(L"СЕТКА", row, 0, mesh), L"С-1");
    EXPECT_EQ(Value(L"НАИМЕНОВАНИЕ1", row, 0, mesh), L"5Вр-I-200");
    EXPECT_EQ(Value(L"НАИМЕНОВАНИЕ2", row, 0, mesh), L"5Вр-I-200");
    EXPECT_EQ(Value(L"РАЗМЕРЫ", row, 0, mesh), L"2950x1450");
    EXPECT_EQ(Value(L"ВЫПУСКИ1", row, 0, mesh), L"25");
    EXPECT_EQ(Value(L"ВЫПУСКИ2", row, 0, mesh), L"50+25");
    EXPECT_EQ(Value(L"ВЫПУСКИ1", row, 0, {L"С-1"}), std::nullopt);
    // Here the bar in Steel separates the start from the end, each with a tag of its own.
    EXPECT_EQ(Value(L"НАЧАЛО", RowFields{.Steel = L"ЩР-1|Д-3"}), L"ЩР-1");
    EXPECT_EQ(Value(L"КОНЕЦ", RowFields{.Steel = L"ЩР-1|Д-3"}), L"Д-3");
}

TEST_F(RowValues, NameTemplates) {
    RowFields row{.Oboz = L"ГОСТ 8509",
                  .Name = L"Уголок [L]",
                  .NProf = L"50x5",
                  .Len = L"1500",
                  .Kol = L"2",
                  .Steel = L"С245  ГОСТ 27772 ",
                  .GOST = L"ГОСТ 8509-93"};
    const std::pair<std::wstring, std::wstring> kCases[] = {
        {L"[ПРОФИЛЬ]", L"Уголок [L]"},
        {L"[НАИМЕНОВАНИЕ]", L"L"},
        {L"//[НАИМЕНОВАНИЕ]$[№ПРОФИЛЯ]", L"L50x5"},
        {L"Сталь $[СТАЛЬ]$ по $[ГОСТ_СТАЛЬ]", L"Сталь С245 по ГОСТ 27772"},
        {L" [профиль] $ - $[ГОСТ]", L"Уголок [L] - ГОСТ 8509-93"},  // tokens in any case, literals as they stand
        {L"[ДЛИНАА]$[КОЛИЧЕСТВО]", L"[ДЛИНАА]2"},
        {L"$L=$[ДЛИНА]", L"L=1500"},
        {L"[ОБОЗНАЧЕНИЕ]$[РАЗРЫВ]$x", L"ГОСТ 8509\\Px"},
    };
    // The $ separates pieces, each either a token to replace or a literal to copy. [НАИМЕНОВАНИЕ]
    // takes only the bracket part of the name, so "Уголок [L]" gives L, and the leading // is
    // dropped. An unknown token such as [ДЛИНАА] stays as text, and [РАЗРЫВ] becomes \P, the line
    // break of multiline text.
    for (const auto& [nameTemplate, name] : kCases) EXPECT_EQ(ExpandNameTemplate(nameTemplate, row), name);
    row.RunningMetres = true;
    EXPECT_EQ(ExpandNameTemplate(L"$L=$[ДЛИНА]", row), L"");  // the literal goes with the length
    row.NProf = L"%%";
    // A profile number of %% stands for none and leaves no text.
    EXPECT_EQ(ExpandNameTemplate(L"[№ПРОФИЛЯ]", row), L"");

    NameAffixes affixes{L"до", L"после"};
    // The old affixes are overwritten. The prefix is the first literal, trimmed, and the suffix
    // the first one after the name token that is not blank, so the lone space is passed over and №
    // is taken. When nothing follows the name, as in the next call, the suffix becomes
    // kNameEndMarker.
    EXPECT_EQ(ExpandNameTemplate(L"Уголок $ - $[НАИМЕНОВАНИЕ]$ $№ $[ГОСТ]$ конец", row, &affixes),
              L"Уголок  - L № ГОСТ 8509-93 конец");
    EXPECT_EQ(affixes.prefix, L"Уголок");
    EXPECT_EQ(affixes.suffix, L"№");
    ExpandNameTemplate(L"Уголок $[НАИМЕНОВАНИЕ]", row, &affixes);
    EXPECT_EQ(affixes.suffix, kNameEndMarker);

    // A typed row or an item is its name and the bracket part of its number.
    EXPECT_EQ(ComposeRowName({.Name = L"Каркас", .NProf = L"К [КР-1]"}), L"Каркас КР-1");
    // With no name there is no blank in front of the bracket part.
    EXPECT_EQ(ComposeRowName({.NProf = L"К [КР-1]"}), L"КР-1");
    EXPECT_EQ(ComposeRowName({.Name = L"Уголок", .NProf = L"50", .NameT = L"[ПРОФИЛЬ]$ $[№ПРОФИЛЯ]", .FILE = L"a"}),
              L"Уголок 50");
}

TEST_F(RowValues, CalculatedAttributesByHowTheRowIsCounted) {
    const std::wstring file = os::JoinPath(CDrawEntity::GetModuleFolder(), L"calcatt.ini");
    // The file must lie in the module's folder, where LoadCalcAtt looks for it. Names are put in
    // upper case and trimmed, lines without a template or an equals sign are skipped, and reading
    // ends at the first empty line, so $ПОСЛЕ is never loaded.
    ASSERT_TRUE(os::WriteLines(
        file, {L"$дл-K=шт.", L"  $ДЛ=[ДЛИНА]$ мм  ", L"$Пусто=", L"без знака", L"", L"$ПОСЛЕ=не читается"}));
    CalcAttTemplates templates;
    LoadCalcAtt(templates);
    EXPECT_THAT(templates, ElementsAre(std::pair{L"$ДЛ", L"[ДЛИНА]$ мм"}, std::pair{L"$ДЛ-K", L"шт."}));

    // With neither a MasL nor running metres the row is counted by the piece, so the template with
    // -K is chosen over the plain one. The MasL of the next row switches to the plain template,
    // which gives the length and мм.
    RowFields piece{.Len = L"1500"};
    EXPECT_EQ(GetCalcAttText(L"$Дл", piece, templates), L"шт.");
    RowFields length{.Len = L"1500", .MasL = 2};
    EXPECT_EQ(GetCalcAttText(L"$Дл", length, templates), L"1500 мм");
    RowFields metres{.Len = L"1500", .RunningMetres = true};
    EXPECT_EQ(GetCalcAttText(L"$ДЛ", metres, templates), L" мм");  // the plain template, without the length
    EXPECT_EQ(GetCalcAttText(L"$ПОСЛЕ", piece, templates), L"");
    EXPECT_EQ(Value(L"$ДЛ", piece), L"");  // the module's map is still empty
}

}  // namespace
}  // namespace tabulon
