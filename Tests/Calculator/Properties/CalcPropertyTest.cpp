/*
 * Checks links that carry a property of one object into a text or attribute of another, and the
 * named anchors that store such a target. CP_QN sets up a link from a picked object, ANC_QN
 * manages the anchors, and UF brings the targets up to date, so most results are read from the
 * drawing after UF. Coordinates in the scripts pick the objects that the test placed there, so
 * moving an object means changing its picks too.
 */
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Ini.h"
#include "Platform/Windows/Desktop.h"
#include "Tests/Calculator/CalculatorTest.h"

namespace {

// Two dialogs use the same number, so the meaning depends on which is open: the result in CP_QN,
// the list of anchors in ANC_QN.
constexpr int kResult = 270;
constexpr int kAnchors = 270;

struct CalcProperty : CalculatorTest {
    // The target lies at 0,y.
    void AddAnchor(const std::wstring& name, int y) {
        // Needs the anchor manager to be open already; the pick is shifted by one unit each way so
        // that it hits the text standing at 0,y.
        Run(L":set 229 " + name + L"\n:click 272\n1," + std::to_wstring(y + 1) + L"\n:click 255");
    }
};

TEST_F(CalcProperty, ObjectsOfDifferentKindsAddUpInOneTarget) {
    const GcDbObjectId target = AddText(0, 100, L"Итог");
    AddLine(0, 0, 2500, 0);
    AddText(0, 200, L"1500");
    AddInsert(L"Марка", {0, 300}, {{L"КОЛИЧЕСТВО", L"200*3"}});

    // The unfinished formula shows an error but leaves the dialog open to be corrected. With "*2"
    // the result is 2500 * 0.001 * 2 = 5.
    Run(L"CP_QN\n100,0\n:choose 224 0.001\n:set 268 X*(\n:click 1");
    EXPECT_EQ(ControlText(kResult), L"Ошибка");
    Run(L":set 268 *2");
    EXPECT_EQ(ControlText(kResult), L"5.00");
    Run(L":click 1\n1,101\nUF");
    EXPECT_EQ(TextOf(target), L"5");

    Run(L"CP_QN\n100,0\n:click 284\n1,201\n\n:click 215\nCP_QN\n5,300\n:click 281\n100,0\n:click 215\nUF");
    // The text and the block take over the factor and formula of the line: 5 + 1500 * 0.001 * 2 +
    // 200 * 3 * 0.001 * 2 = 9.2.
    EXPECT_EQ(TextOf(target), L"9.2");
}

// The sign of a precision only tells how masses are written, and the most negative integer has no positive twin.
TEST_F(CalcProperty, APrecisionOfTheMostNegativeIntegerKeepsTheMostDecimals) {
    const GcDbObjectId target = AddText(0, 100, L"Итог");
    AddLine(0, 0, 2500, 0);
    Run(L"CP_QN\n100,0\n:set 223 -2147483648\n:click 1\n1,101\nUF");
    EXPECT_EQ(TextOf(target), L"2500");
}

TEST_F(CalcProperty, ACircleOfTargetsEnds) {
    AddText(0, 0, L"1000");
    AddText(0, 100, L"1000");
    Run(L"CP_QN\n1,1\n:set 268 +1\n:click 1\n1,101\nCP_QN\n1,101\n:click 1\n1,1\nUF");
    // Each text feeds the other with one added, so updating could go round without end; both
    // stopping at 1006 shows that the rounds are limited.
    EXPECT_THAT(Texts(), ElementsAre(L"1006", L"1006"));
}

TEST_F(CalcProperty, AnAnchorSuppliesTheTargetAndTheCoefficient) {
    AddInsert(L"Итоги", {0, 100}, {{L"А", L"-"}, {L"Б", L"-"}});
    AddLine(0, 0, 2500, 0);
    EXPECT_THAT(Run(L"CP_QN\n100,0\n:click 272\n:set 229 Трубы\n:click 255"), HasSubstr(L"Задайте метку объекта."));
    // The anchor stores attribute Б and the factor 0.001, so the link needs neither of its own and
    // gives 2.5.
    Run(L":click 272\n9,100\n:choose 251 Б\n:click 1\n:choose 224 0.001\n:click 255\n:click 1");
    EXPECT_EQ(ControlText(282), L"Анкер: Трубы");
    Run(L":click 215\nUF");
    EXPECT_EQ(AttributeValue(One<GcDbBlockReference>(), L"Б"), L"2.5");

    // Changing the factor in the anchor alone reaches the existing link: 2500 * 0.1 = 250.
    Run(L"ANC_QN\n:choose 270 Трубы\n:choose 224 0.1\n:click 215\nUF");
    EXPECT_EQ(AttributeValue(One<GcDbBlockReference>(), L"Б"), L"250");
}

TEST_F(CalcProperty, TheManagerActsOnTheSelectedRowAndImportsADeletedAnchor) {
    const GcDbObjectId first = AddText(0, 0, L"Итог");
    const GcDbObjectId second = AddText(0, 100, L"Итог");
    Run(L"ANC_QN");
    AddAnchor(L"А", 0);
    AddAnchor(L"Б", 100);
    EXPECT_THAT(Db().highlightedIds(), ElementsAre(second));
    // The name box still holds Б from the last addition, so adding again is refused as a
    // duplicate.
    EXPECT_THAT(Run(L":click 255"), HasSubstr(L"Анкер с таким именем уже существует."));

    Run(L":set 229 А\n:click 215\n:click 256\n:answer yes");
    // The handle at the end of the row tells which anchor is left; the name would not, since А was
    // also typed while the other row was selected.
    const std::wstring firstRow = L"А\t1\t\t2\t" + first.handle().text();
    EXPECT_EQ(ControlText(kAnchors), firstRow);
    Run(L":click 257\nALL\n\n");
    EXPECT_EQ(ControlText(kAnchors), L"А\t1\t\t2\t" + second.handle().text() + L"\n" + firstRow);  // the later first

    const size_t windows = TopLevelWindows().size();
    Run(L"REGEN");
    // REGEN closes the manager's window, and the highlight of its selected target must go with it.
    EXPECT_EQ(TopLevelWindows().size(), windows - 1);
    EXPECT_THAT(Db().highlightedIds(), IsEmpty());
}

TEST_F(CalcProperty, CtrlAndADoubleClickOpenThePropertyOrTheAnchor) {
    // The setting is written before the restart so that the host starts with it.
    os::WriteIni(kUserIni, L"Settings", L"CPDbl", L"1");
    Restart();
    AddLine(0, 100, 100, 100);
    AddText(0, 0, L"Итог");
    Run(L"ANC_QN");
    AddAnchor(L"А", 0);

    Run(L":click 1\n:ctrl 1\n:dblclick 50,100\n:ctrl 0");
    EXPECT_EQ(ControlText(0), L"Расчет по свойствам объекта");
    Run(L":click 2");
    // Clears the selection left by the first double click, so that the second acts on the text
    // alone.
    gcedSSSetFirst({});
    Run(L":ctrl 1\n:dblclick 1,1\n:ctrl 0");
    EXPECT_EQ(ControlText(229), L"А");
}

}  // namespace
