/*
 * Checks the material bases at two levels: the text files through FindRow, LoadBase, LoadSteels
 * and the formula and ini parsers, and the dialogs over them through scripted control numbers. A
 * test writes small bases of its own into the user's folder, or reads the shipped ones. The page
 * and its result belong to the fixture because a dialog opened through Do is still open when the
 * call returns. Later Run calls act on that dialog, and what it hands over is read after a
 * scripted button has closed it.
 */
#include <array>
#include <functional>
#include <map>
#include <numbers>

#include "Platform/Os/Files.h"
#include "Platform/Os/Numbers.h"
#include "Platform/Os/Text.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/WindowScript.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tabulon/Databases/DialogDBMain.h"
#include "Tabulon/Databases/DialogDicti.h"
#include "Tabulon/Databases/DialogDimension.h"
#include "Tabulon/Databases/DialogSteel.h"
#include "Tabulon/Databases/IniParameters.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"

namespace tabulon {
namespace {

const std::wstring kShipped = L"C:\\Quorin\\App\\DB";
const std::wstring kOwn = L"C:\\Users\\User\\Documents\\Bases";

struct MaterialBases : HostTest {
    // Replaces a base of the same name, so one test can read two versions of a file. A failed
    // ASSERT_TRUE leaves only this function, and the test that called it goes on.
    static void Write(const std::wstring& name, std::wstring_view text) {
        os::CreateFolder(kOwn);
        ASSERT_TRUE(os::WriteTextFile(kOwn + L"\\" + name, text));
    }

    // Returns with the page still open. The lambda fills result when DoModal ends, so result says
    // nothing until a later Run has closed the page.
    void Browse() {
        page.alone = true;
        Do([this] { result = page.DoModal(); });
    }

    static void Review(const std::wstring& name) {
        EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
        SaveForReview(*GetScriptWindow(), name);
    }

    CDialogDBMain page;
    int result = 0;
};

TEST_F(MaterialBases, ReadsEveryRowForm) {
    // A class is a name, a standard, a template line and one more line, then its rows up to a line
    // that is just "/". The template "/$[ПРОФИЛЬ]" begins with a slash and still does not end the
    // class.
    Write(L"Б.txt",
          L"Пустой\nГОСТ П\nшаблон\n\n/\n\nБолт$Б\nГОСТ А\n/$[ПРОФИЛЬ]\nоцинкованный\n"
          L"a $2\nb\nc$3$ГОСТ Б\nd$4$.5\ne$5$6$|тип 1\nf$6$1$2$3\n/\n");
    // The field after the mass is an area when it is a number (".5") and a standard when it is
    // text ("ГОСТ Б"). A designation that begins with "|" is added to the standard of the class,
    // as in row e. The masses come back negative under this template, while the plain "шаблон"
    // further down gives a positive 7.
    const struct {
        const wchar_t* name;
        double mass;
        const wchar_t *area, *designation;
    } rows[] = {{L"a", -2, L"", L"ГОСТ А"},   {L"b", 0, L"", L"ГОСТ А"},         {L"c", -3, L"", L"ГОСТ Б"},
                {L"d", -4, L".5", L"ГОСТ А"}, {L"e", -5, L"6", L"ГОСТ А|тип 1"}, {L"f", -6, L"1$2$3", L"ГОСТ А"}};
    for (const auto& expected : rows) {
        // The file says "Болт$Б": the class is found by the part before "$", and without regard to
        // case.
        const BaseRow row = FindRow(kOwn, L"Б", L"БОЛТ", expected.name).value().row;
        EXPECT_EQ(row.UnitMass(), expected.mass);
        EXPECT_EQ(row.area, expected.area);
        EXPECT_EQ(row.designation, expected.designation);
    }
    // Row names, unlike class names, are matched with their case.
    EXPECT_FALSE(FindRow(kOwn, L"Б", L"Болт", L"A"));
    // The next class does have a row "a", so the search must stop at the "/" of the empty class.
    EXPECT_FALSE(FindRow(kOwn, L"Б", L"Пустой", L"a"));
    EXPECT_FALSE(FindRow(kOwn, L"Нет", L"Болт", L"a"));

    // Rewritten, with rows behind a placeholder and a class without rows before the bolt: neither shifts it.
    Write(L"Б.txt",
          L"Лист\nГОСТ Л\n$шаблон\n$Т\\[E1]$[]U2\nлишняя$9\n/\nПусто\nГ\nш\n\n/\n"
          L"Болт\nГОСТ А\nшаблон\n\na$7$0.5\n/\n");
    // No row is called 4. The placeholder row matches it, and its formula []U2 gives 4 x 2 = 8,
    // negative under "$шаблон".
    EXPECT_EQ(FindRow(kOwn, L"Б", L"Лист", L"4").value().row.UnitMass(), -8);
    const BaseRow bolt = FindRow(kOwn, L"Б", L"Болт", L"a").value().row;
    EXPECT_EQ(bolt.UnitMass(), 7);
    EXPECT_EQ(bolt.area, L"0.5");
    EXPECT_EQ(bolt.designation, L"ГОСТ А");
}

TEST_F(MaterialBases, ParametricElementTakesItsDesignationFromTheIni) {
    Write(L"Б.txt", L"Пластина\nГОСТ В\n/$[ПРОФИЛЬ]\n$Ш|Д\\-|[E1]|x|[E2]$[x]U[]U2\n/\n");
    Write(L"Б.ini", L"[Пластина]\n10=|тонкая\n10 С345=ТУ 1\n");
    const FoundRow found = FindRow(kOwn, L"Б", L"Пластина", L"-10x20").value();
    // The ini is asked by the first size, without its leading dash: "-10x20" finds the key "10",
    // whose value begins with "|" and is added to the standard. A key that also names the steel,
    // "10 С345", goes before the general one and here replaces the standard altogether.
    EXPECT_EQ(found.base->GetDesignation(*found.baseClass, found.row, L"С245"), L"ГОСТ В|тонкая");
    EXPECT_EQ(found.base->GetDesignation(*found.baseClass, found.row, L"С345"), L"ТУ 1");
    // The same placeholder row takes the size without the dash: 10 x 20 x 2 = 400.
    EXPECT_EQ(FindRow(kOwn, L"Б", L"Пластина", L"10x20").value().row.UnitMass(), -400);
}

TEST(MassFormula, EvaluatesProductsAndExpressions) {
    // [x] takes the text up to the next x, [] takes the rest, and U multiplies: 10 x 20 x 30 x 2.
    EXPECT_EQ(EvaluateMassFormula(L"[x]U[x]U[]U2", L"10x20x30").mass, 12000);
    // D and ^ work from left to right: (10 / 2)^2 = 25, where the usual precedence would give 10 /
    // 4. The [] finds nothing left and counts as 1.
    EXPECT_EQ(EvaluateMassFormula(L"[x]D2^2U[]", L"10").mass, 25);
    // A division by zero gives 0, not infinity.
    EXPECT_EQ(EvaluateMassFormula(L"[x]D[]", L"10x0").mass, 0);
    // The three terms read 50, 5 and the last 50, so the mass is 50 x 5 + 50 = 300. The area
    // behind "$" is given per 1000 units of mass and rounded to three places: 2 / 300 x 1000 =
    // 6.667.
    const FormulaResult result = EvaluateMassFormula(L"[T,,x]*[T,x,x]+[T,x]$2", L"50x5x50");
    EXPECT_EQ(result.mass, 300);
    EXPECT_EQ(result.area, 6.667);
    // The mass is 0 here, and the area that would be divided by it becomes 0.
    EXPECT_EQ(EvaluateMassFormula(L"[T,,x]$2", L"0x5").area, 0);
    // Without an area expression the element has no area, not one of 0.
    const FormulaResult massOnly = EvaluateMassFormula(L"[T,,x]*[T,x]*0.00785", L"10x200");
    EXPECT_DOUBLE_EQ(massOnly.mass, 15.7);
    EXPECT_FALSE(massOnly.area);
}

TEST(IniElement, KeepsARunOfChosenValuesTogether) {
    IniElement element{L"", L",", L"", {{L"А", {{L"x", L"x"}, {L"игрек", L"y"}}, true}, {L"Б"}, {L"В"}}};
    // The first parameter allows several values and knows both x and y, so it keeps "x,y" although
    // the comma is also the separator. The third one finds no text left.
    EXPECT_THAT(element.ParseCurrentText(L"x,y,z"), ElementsAre(L"x,y", L"z", L""));
    // "a" is not among the known values, so the first parameter takes one piece only. The last
    // parameter takes all that remains, separators included.
    EXPECT_THAT(element.ParseCurrentText(L"a,b,c,d"), ElementsAre(L"a", L"b", L"c,d"));
}

TEST_F(MaterialBases, ShippedBarsWeighWhatTheirDiameterGives) {
    const auto base = LoadBase(kShipped, L"Арматура");
    // Also makes sure that there is a class to go through: the loops below would pass on an empty
    // base.
    ASSERT_GE(base->FindClass(L"A-III"), 0);
    for (const BaseClass& bars : base->classes) {
        for (const BaseRow& row : bars.rows) {
            const double diameter = ToDouble(row.name);
            // The factor is pi / 4 x 0.00785, the mass of a round bar of 1 mm. A bar of 10 mm
            // gives 0.6165, and the 0.617 of the base is well within the half per cent left for
            // rounding.
            EXPECT_NEAR(row.UnitMass() / (diameter * diameter * 0.0061654), 1, 0.005);
        }
    }
}

// Steel is ordered by these masses: each must follow from the nominal section at 7850 kg/m³ within 2 %.
TEST_F(MaterialBases, ShippedProfilesWeighWhatTheirNominalSectionGives) {
    constexpr double kKilogramsPerMetrePerSquareMillimetre = 0.00785;
    // The section function gets the name of a row and returns square millimetres. A failed ASSERT
    // leaves only this lambda, so the bases after it are still checked.
    const auto check = [](const wchar_t* baseName, const std::function<double(const std::wstring&)>& section) {
        const auto base = LoadBase(kShipped, baseName);
        ASSERT_FALSE(base->classes.empty()) << baseName;
        for (const BaseClass& profiles : base->classes) {
            for (const BaseRow& row : profiles.rows) {
                SCOPED_TRACE(row.name);
                const double expected = section(row.name) * kKilogramsPerMetrePerSquareMillimetre;
                // Keeps a name that yields no section from becoming the divisor below.
                ASSERT_GT(expected, 0);
                EXPECT_NEAR(row.UnitMass() / expected, 1, 0.02);
            }
        }
    };
    const auto sizes = [](const std::wstring& name) {
        return std::pair(ToDoubleWithComma(Before(name, L"x")), ToDoubleWithComma(After(name, L"x")));
    };
    check(L"Уголки", [&](const std::wstring& name) {
        const auto [width, thickness] = sizes(name);
        // Two legs less the corner they share, without the roundings: 50x5 gives 5 x 95 = 475 mm²,
        // or 3.73 kg against 3.77 in the base.
        return thickness * (2 * width - thickness);
    });
    check(L"Трубы", [&](const std::wstring& name) {
        const auto [diameter, wall] = sizes(name);
        return std::numbers::pi * (diameter - wall) * wall;
    });
    // Height, flange width, web and flange thickness, root radius.
    const std::map<std::wstring, std::array<double, 5>> beams = {
        {L"20Б1", {200, 100, 5.5, 8, 11}}, {L"25Б1", {248, 124, 5, 8, 12}},    {L"25Б2", {250, 125, 6, 9, 12}},
        {L"30Б1", {298, 149, 5.5, 8, 13}}, {L"30Б2", {300, 150, 6.5, 9, 13}},  {L"35Б1", {346, 174, 6, 9, 14}},
        {L"35Б2", {350, 175, 7, 11, 14}},  {L"40Б1", {396, 199, 7, 11, 16}},   {L"40Б2", {400, 200, 8, 13, 16}},
        {L"45Б1", {446, 199, 8, 12, 18}},  {L"20Ш1", {193, 150, 6, 9, 13}},    {L"25Ш1", {244, 175, 7, 11, 16}},
        {L"30Ш1", {294, 200, 8, 12, 18}},  {L"20К1", {196, 199, 6.5, 10, 13}}, {L"20К2", {200, 200, 8, 12, 13}},
        {L"25К2", {250, 250, 9, 14, 16}},  {L"30К2", {300, 300, 10, 15, 18}}};
    check(L"Двутавры", [&](const std::wstring& name) {
        // A profile missing from the table makes at() throw and fails the test, so a beam added to
        // the base needs its sizes added above.
        const auto [height, width, web, flange, radius] = beams.at(name);
        // Two flanges, the web between them and four root fillets. For 20Б1 this is 1600 + 1012 +
        // 104 = 2716 mm², or 21.3 kg.
        return 2 * width * flange + (height - 2 * flange) * web + (4 - std::numbers::pi) * radius * radius;
    });
    // Height, flange width, web and mean flange thickness; both series share them.
    const std::map<std::wstring, std::array<double, 4>> channels = {
        {L"5", {50, 32, 4.4, 7}},     {L"6,5", {65, 36, 4.4, 7.2}}, {L"8", {80, 40, 4.5, 7.4}},
        {L"10", {100, 46, 4.5, 7.6}}, {L"12", {120, 52, 4.8, 7.8}}, {L"14", {140, 58, 4.9, 8.1}},
        {L"16", {160, 64, 5, 8.4}},   {L"18", {180, 70, 5.1, 8.7}}, {L"20", {200, 76, 5.2, 9}},
        {L"22", {220, 82, 5.4, 9.5}}, {L"24", {240, 90, 5.6, 10}},  {L"27", {270, 95, 6, 10.5}},
        {L"30", {300, 100, 6.5, 11}}, {L"40", {400, 115, 8, 13.5}}};
    check(L"Швеллеры", [&](const std::wstring& name) {
        // The last letter of the name is the series and is cut off: "20П" is looked up as "20".
        const auto [height, width, web, flange] = channels.at(name.substr(0, name.size() - 1));
        return height * web + 2 * (width - web) * flange;
    });
}

// The take-off's sheet heads the rows of one standard with the class name of the first of them, and adds the names of
// the others only when they have six letters at most: classes of one standard must all be named by that heading.
TEST_F(MaterialBases, ClassesOfOneStandardAreNamedByTheirSheetHeading) {
    // Collected over all the bases listed below, since classes of different bases can share a
    // standard.
    std::map<std::wstring, std::vector<std::wstring>> classesByStandard;
    for (const wchar_t* name : {L"Арматура", L"Двутавры", L"Листовой прокат", L"Трубы", L"Уголки", L"Швеллеры"}) {
        const auto base = LoadBase(kShipped, name);
        ASSERT_FALSE(base->classes.empty()) << name;
        for (const BaseClass& baseClass : base->classes) classesByStandard[baseClass.title].push_back(baseClass.name);
    }
    for (const auto& [standard, classes] : classesByStandard) {
        if (classes.size() < 2) continue;
        // The first class is held to six letters too, because the rows of a sheet decide which
        // class comes first.
        for (const std::wstring& name : classes) EXPECT_LE(name.size(), 6u) << standard << ": " << name;
    }
}

TEST_F(MaterialBases, EachSteelGroupOwnsItsSteels) {
    // A group is its name and then its steels up to "/". The second group has none and must not
    // take those of the third.
    Write(L"СТАЛИ.txt", L"ГОСТ 1\nС245 \n/\nПустая\n/\n$ТУ\nВ1\nВ2\n/\n");
    const std::vector<SteelGroup> groups = LoadSteels(kOwn);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_THAT(groups[0].steels, ElementsAre(L"С245 "));  // lines keep their blanks
    EXPECT_THAT(groups[1].steels, IsEmpty());
    EXPECT_THAT(groups[2].steels, ElementsAre(L"В1", L"В2"));

    CDialogSteel dialog;
    dialog.folder = kOwn;
    int result = 0;
    Do([&] { result = dialog.DoModal(); });
    // Choosing a group in 211 refills the steels in 210, here with nothing.
    Run(L":choose 211 Пустая");
    EXPECT_EQ(ControlText(210), L"");
    Run(L":choose 211 $ТУ\n:choose 210 В2\n:click 1");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.SteelText(), L"В2");  // a group that begins with "$" is not named
}

TEST_F(MaterialBases, PhraseDictionaryKeepsNumbersInOrderAndMarksCentring) {
    CDialogDicti dialog;
    dialog.phrases = {L"50", L"100", L"200"};
    dialog.numericOrder = true;
    dialog.text = L"10$";
    int result = 0;
    Do([&] { result = dialog.DoModal(); });
    EXPECT_TRUE(GetScriptWindow()->Item(273).IsWindowVisible());
    // The "$" at the end of the text stands for centring: it is kept out of the field and put back
    // on OK, as in "75$" below.
    EXPECT_EQ(ControlText(271), L"10");
    // Sorted as text, 50 would come last.
    EXPECT_EQ(ControlText(270), L"50\n100\n200");
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    // Button 262 adds the typed phrase to the list, at its place by number.
    Run(L":set 271 75\n:click 262\n:check 273 1\n:click 1");
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(dialog.phrases, ElementsAre(L"50", L"75", L"100", L"200"));
    EXPECT_EQ(dialog.text, L"75$");

    // Read-only: the user only picks, and nothing asks for the centring.
    CDialogDicti picker;
    picker.phrases = {L"Каркас", L"Сетка"};
    picker.editable = false;
    picker.text = L"Сет";
    Do([&] { result = picker.DoModal(); });
    EXPECT_FALSE(GetScriptWindow()->Item(262).IsWindowVisible());
    EXPECT_FALSE(GetScriptWindow()->Item(273).IsWindowVisible());
    Run(L":click 1");
    // "Сет" only begins the phrase "Сетка": that row is selected, yet the typed text is handed
    // over unchanged.
    EXPECT_EQ(picker.selectedRow, 1);
    EXPECT_EQ(picker.text, L"Сет");
}

TEST_F(MaterialBases, PlateIsEnteredWithItsSteel) {
    Browse();
    // The list of steels lies in the same folder as the bases but is not offered as one of them.
    EXPECT_THAT(ControlText(208), Not(HasSubstr(L"СТАЛИ")));
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не указан файл"));
    // Choosing the class opens the dimension dialog, to which 233 and 234 belong. The next click
    // on OK closes that dialog, and the one after it reaches the page.
    Run(L":choose 208 Листовой прокат\n:choose 209 Лист\n:set 233 10\n:set 234 200");
    Review(L"Dimension");
    Run(L":click 1");
    EXPECT_THAT(Run(L":click 1"), HasSubstr(L"Не указана сталь."));
    // Button 213 opens the steel dialog, which refuses OK in its turn until a steel is chosen.
    EXPECT_THAT(Run(L":click 213\n:click 1"), HasSubstr(L"Не задана сталь"));
    Run(L":choose 211 ГОСТ 27772-2021\n:choose 210 С245");
    Review(L"Steel");
    Run(L":click 1");
    Review(L"Bases");
    Run(L":click 1");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(page.element, L"10x200");
    EXPECT_EQ(page.steel, L"С245 ГОСТ 27772-2021");
    EXPECT_DOUBLE_EQ(page.unitMass, 15.7);
    // The perimeter is 2 x (0.2 + 0.01) = 0.42 m, and 0.42 / 15.7 x 1000 = 26.752 m² per tonne.
    EXPECT_EQ(page.area, L"26.752");  // 0.42 m² on 15.7 kg
}

TEST_F(MaterialBases, DimensionDialogShowsLabelledRowsAndWidens) {
    int widths[2] = {};
    for (const int wide : {0, 1}) {
        // The dialog can live inside the lambda because nothing is read from it afterwards; the
        // checks go through the window on screen.
        Do([wide] {
            CDialogDimension dialog;
            dialog.labels = L"Начало|Конец";
            dialog.extraWidth = wide * 250;
            dialog.DoModal();
        });
        EXPECT_EQ(ControlText(237), L"Конец");
        // Two labels are given, so the third row is hidden.
        EXPECT_FALSE(GetScriptWindow()->Item(235).IsWindowVisible());
        // No empty band is left where the third row would be: the button follows the second, the window it.
        const CRect second = GetScriptWindow()->Item(234).GetRectInParent();
        const CRect ok = GetScriptWindow()->Item(IDOK).GetRectInParent();
        EXPECT_LT(ok.top - second.bottom, 20);
        EXPECT_LT(GetScriptWindow()->GetClientRect().bottom - ok.bottom, 20);
        widths[wide] = GetScriptWindow()->Item(233).GetWindowRect().Width();
        Run(L":click 1");
    }
    // The whole extra width goes to the input field.
    EXPECT_EQ(widths[1] - widths[0], 250);
}

TEST_F(MaterialBases, PageHandsOverOnlyACompleteChoice) {
    page.baseName = L"Уголки";
    page.className = L"Уголок равнополочный";
    ASSERT_TRUE(page.Create());
    // The page is created without a modal loop, so ApplySelection is called directly. Do returns
    // the message with which it refuses.
    EXPECT_THAT(Do([this] { page.ApplySelection(true); }), HasSubstr(L"Не указан профиль."));
    page.element = L"50x5";
    page.Refresh();
    EXPECT_THAT(Do([this] { page.ApplySelection(true); }), HasSubstr(L"Не задана сталь."));
    page.SetDlgItemText(212, L"С245");
    EXPECT_TRUE(page.ApplySelection(false));
    EXPECT_EQ(page.classKey, L"Уголок");
    EXPECT_EQ(page.unitMass, 3.77);
}

// The bases are listed in the list's own order, the chosen one staying chosen; classes and elements keep the order
// of their base.
TEST_F(MaterialBases, BasesAreSortedWhileClassesAndElementsKeepTheirOrder) {
    Write(L"Б.txt", L"Болт\nГОСТ 7798\n$[ПРОФИЛЬ]\n\nМ12x50$0.5\n/\n");
    // The rows 12 and 10 and the classes Пруток and Анкер are out of order on purpose: sorting
    // either list would show.
    Write(L"Б-1.txt", L"Пруток\nГОСТ 2590\nшаблон\n\n12$0.888\n10$0.617\n/\nАнкер\nГОСТ 7798\nшаблон\n\nМ20$2\n/\n");
    Write(L"а.txt", L"Уголок\nГОСТ 8509\nшаблон\n\n50x5$3.77\n/\n");
    // Has to be set before the page opens, which lists the bases of this folder.
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", kOwn);
    page.baseName = L"Б";
    Browse();
    // Without regard to case, and a name before the longer names it begins.
    EXPECT_EQ(ControlText(208), L"а\nБ\nБ-1");
    // The selection is checked by index, since ControlText gives the whole list.
    EXPECT_EQ(page.GetDlgItem(208)->SendMessage(LB_GETCURSEL), 1);
    EXPECT_EQ(ControlText(209), L"Болт");
    Run(L":choose 208 Б-1\n:choose 209 Пруток");
    EXPECT_EQ(ControlText(209), L"Пруток\nАнкер");
    EXPECT_EQ(ControlText(210), L"12\n10");
    Run(L":click 2");
}

TEST_F(MaterialBases, PresetCableIsShownAndLeavesNoAreaBehind) {
    page.baseName = L"Электрика\\Кабели";
    page.className = L"ВВГ";
    page.element = L"3x2,5";
    Browse();
    EXPECT_EQ(ControlText(224), L"69.4");  // the outer cross-section of the cable, mm²
    EXPECT_EQ(ControlText(225), L"7.41");
    Review(L"Cables");
    // The entry ".." leaves the subfolder of the cables, and the double click accepts the bar and
    // closes the page.
    Run(L":choose 245 ..\n:choose 208 Арматура\n:choose 209 A-III\n:choose 210 10\n:doubleclick 210");
    EXPECT_EQ(page.baseName, L"Арматура");
    EXPECT_EQ(page.unitMass, 0.617);
    EXPECT_EQ(page.area, L"");
}

TEST_F(MaterialBases, IniDescribesTheParametersOfAnElement) {
    Write(L"Б.txt", L"Бетон\nГОСТ Б\nшаблон\n$INI$\n/\n");
    // "B25$25" shows B25 and writes 25. The values of a parameter stand in a section of its own
    // name, or in one prefixed with the class. Прочее has no section and takes free text. The
    // template names a parameter by its title or by its ItemN.
    Write(L"Б.ini",
          L"[Бетон]\nItem1=Класс\nItem2=Марки\nItem3=Прочее\nSeparator=;\nTemplate=[Класс];[Item2];[Прочее]\n"
          L"[Бетон$Класс]\nItem1=B25$25\n[Марки]\nMSelect=1\nItem1=Мороз$F100\nItem2=W4\nItem3=W6\n");
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", kOwn);
    Browse();
    Run(L":choose 208 Б\n:choose 209 Бетон\n:choose 1000 B25\n:set 1002 П3");
    Review(L"Parameters");
    // Opening the drop-down of a parameter with MSelect=1 brings up a window of check boxes, whose
    // numbers start at 1000 again.
    Do([] { GetScriptWindow()->SendMessage(WM_COMMAND, PackCommand(1001, CBN_DROPDOWN)); });
    // The two clicks close the check boxes and then the parameters. The double click opens the
    // parameters once more, and they must be read back from the element: 25 shows as B25.
    Run(L":check 1000 1\n:check 1002 1\n:click 1\n:click 1\n:doubleclick 210");
    EXPECT_EQ(ControlText(1000), L"B25");
    Run(L":click 2\n:click 1");
    // Values chosen together are joined by a blank, while the template puts ";" between the
    // parameters.
    EXPECT_EQ(page.element, L"25;F100 W6;П3");
    EXPECT_EQ(page.unitMass, 1);
}

}  // namespace
}  // namespace tabulon
