/*
 * Drives the docked bar of drawing tabs and the version copies it keeps, through commands, tab
 * clicks, context menus and the options dialog. Start writes the bar's settings to the user's ini
 * file, loads the module and saves the drawing as plan.dwg, in that order, because the bar is made
 * during loading and the versions folder is derived from the drawing's path. The tests then
 * compare tab labels, open documents and files on disk with what the settings ask for.
 */
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Docking.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Shell.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/LayoutCheck.h"
#include "Tests/Support/StoredSettings.h"

namespace {

const std::wstring kUserIni = L"C:\\Quorin\\App\\Quorin++.ini";
// Versions of C:\Work\plan.dwg go to a folder named after the drawing, inside Versions beside it.
const std::wstring kVersions = L"C:\\Work\\Versions\\plan";

struct DocBar : HostTest {
    void Start(const TagValues& settings = {}) {
        // Without this entry no bar is docked and Tabs would fail. The passed settings are written
        // after it, so they could override it.
        os::WriteIni(kUserIni, L"DocBar", L"Show", L"1");
        for (const auto& [key, value] : settings) os::WriteIni(kUserIni, L"DocBar", key, value);
        LoadModule(kMainModule);
        os::CreateFolder(L"C:\\Work");
        SaveAs(L"plan");
    }
    void SaveAs(const std::wstring& name) { Run(L"SAVEAS\nC:\\Work\\" + name + L".dwg"); }

    // The names come in the order of ListFiles, so tests with several files compare them without
    // regard to order.
    static std::vector<std::wstring> Files(std::wstring_view folder) {
        std::vector<std::wstring> names;
        for (const os::FileInfo& file : os::ListFiles(folder)) names.push_back(file.name);
        return names;
    }
    // Looks the control up anew on every call, so no reference outlives a bar that was closed.
    // at(0) throws if no bar is docked.
    static CWnd& Tabs() { return DockedBars().at(0).window.Get()->Item(248); }

    void DoubleClick(CPoint point) {
        Do([point] {
            // The cursor is placed in screen coordinates and the message carries client
            // coordinates, so a handler that reads either one gets the same point.
            SetCursorPos(Tabs().ClientToScreen(point));
            Tabs().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, PackPoint(point));
        });
    }
};

TEST_F(DocBar, IsHiddenAtFirstAndThenKeepsNoVersions) {
    LoadModule(kMainModule);
    os::CreateFolder(L"C:\\Work");
    SaveAs(L"plan");
    // With the bar off, both version commands must leave the disk untouched.
    Run(L"MKVER_QN\nVERC_QN");
    EXPECT_THAT(DockedBars(), IsEmpty());
    EXPECT_FALSE(os::FolderExists(kVersions));
}

TEST_F(DocBar, TabsFollowTheDrawings) {
    // LeaveB and LeaveE are the numbers of characters kept at the start and the end of a label:
    // with 6 and 2, wall_a_b_c_x1_y becomes "wall_a" + "..." + "_y". DCCommand is what a double
    // click beside the tabs runs.
    Start({{L"Leave", L"1"}, {L"LeaveB", L"6"}, {L"LeaveE", L"2"}, {L"DCCommand", L"_.NEW"}});
    DockedBars().at(0).window.Get()->SetWindowSize({600, 22});
    for (const wchar_t* name : {L"roof_a_b_c_n1_y", L"wall_a_b_c_x1_y"}) {
        // At x = 590 of 600 the click falls beyond the tabs, so it opens a new drawing, which
        // SaveAs then names.
        DoubleClick({590, 10});
        SaveAs(name);
    }
    SaveForReview(Tabs(), L"DocBar");
    // A tab's tip names the drawing as the user's system has the file, as the window's title does.
    EXPECT_EQ(Tabs().GetToolTipAt({10, 10}), L"plan.dxf");
    Run(L":choose 248 wall_a..._y\n:choose 248 roof");
    EXPECT_EQ(curDoc()->docTitle(), L"roof_a_b_c_n1_y.dwg");

    Run(L":context 248\n:menu Закрыть документ");
    EXPECT_EQ(ControlText(248), L"plan\nwall_a..._y");
    Run(L":choose 248 plan");
    // On a tab, a double click closes its drawing instead. Three drawings were open, the menu
    // closed roof and this closes plan, so wall remains.
    Run(L":doubleclick 248");
    EXPECT_EQ(gcDocManager().documentCount(), 1);
    EXPECT_EQ(curDoc()->docTitle(), L"wall_a_b_c_x1_y.dwg");
}

// A desktop with no program for folders: the bar names the drawing's folder instead of doing nothing.
TEST_F(DocBar, TheFolderOfTheDrawingIsShownOrNamed) {
    Start();
    std::vector<std::string> shown;
    os::SetShellHandler([&](const std::string& folder) {
        shown.push_back(folder);
        // False tells the caller that nothing opened the folder, which leads to the printed
        // message.
        return false;
    });
    const std::wstring said = Run(L":context 248\n:menu Открыть папку документа");
    // The handler refers to a local vector, so it is taken out before the test ends.
    os::SetShellHandler(nullptr);
    const std::string folder = os::NativePath(L"C:\\Work");
    EXPECT_THAT(shown, ElementsAre(folder));
    EXPECT_THAT(said, HasSubstr(L"Папка: " + FromUtf8(folder)));
}

TEST_F(DocBar, TrimsOnlyItsOwnVersions) {
    Start({{L"NumVer", L"2"}});
    os::CreateFolder(kVersions);
    // Only plan-v9 and plan-v10 follow the pattern of a version. The next number is 11, and with
    // two to keep v9 goes. Compared as text, v9 would rank above v10 and the wrong file would be
    // deleted.
    for (const wchar_t* name : {L"plan-v9", L"plan-v10", L"plan", L"plan-v2 final", L"roof-v1"})
        ASSERT_TRUE(curDoc()->saveCopy(kVersions + L'\\' + name + L".dwg"));
    // Added after the copies were made, so the single entity found later proves that plan-v11
    // holds the current drawing.
    AddLine(0, 0, 1, 1);
    Run(L":context 248\n:menu Сохранить версию и закрыть");
    EXPECT_EQ(gcDocManager().documentCount(), 0);
    EXPECT_THAT(Files(kVersions), UnorderedElementsAre(L"plan-v10.dwg", L"plan-v11.dwg", L"plan.dwg",
                                                       L"plan-v2 final.dwg", L"roof-v1.dwg"));
    Run(L"OPEN\n" + kVersions + L"\\plan-v11.dwg");
    EXPECT_EQ(Count(), 1u);
}

TEST_F(DocBar, LeavesTheDrawingOpenWhenNoVersionWasKept) {
    Start();
    // A file with the name of the needed folder makes creating it fail.
    ASSERT_TRUE(os::WriteFile(L"C:\\Work\\Versions", "in the way"));
    EXPECT_THAT(Run(L"VERC_QN"), HasSubstr(L"Не удалось создать папку для версий:\n" + FromUtf8(Home().NativeFolder()) +
                                           L"/C/Work/Versions/plan\nНа месте одной из папок лежит файл."));
    // A new drawing has no file yet, so there is nothing to make a version of. Both it and plan
    // must still be open.
    EXPECT_THAT(Run(L"NEW\nVERC_QN"), HasSubstr(L"' не существует"));
    EXPECT_EQ(gcDocManager().documentCount(), 2);
}

// A user's file written before shows in the options as it stood, and OK writes it back byte for byte. The drawing
// has no say: what it holds under the same keys is neither read nor written.
TEST_F(DocBar, AnOlderUserFileComesBackAsItWasStored) {
    ASSERT_TRUE(os::WriteLines(kUserIni, {L"[DocBar]", L"Show=1", L"Position=2", L"DCCommand=$", L"LeaveB=4",
                                          L"LeaveE=3", L"Leave=1", L"NumVer=5", L"PathVer=C:\\Ver", L"Version=1"}));
    Start();
    Do([] { StoreInDrawing(L"NumVer", L"90 7"); });
    // Read after Start, which writes Show itself, so the comparison covers only what the dialog
    // does. The "$" has to come back too, although its field shows empty.
    const std::optional<std::wstring> before = os::ReadTextFile(kUserIni);
    Run(L":context 248\n:menu Настройки");
    EXPECT_EQ(ControlText(290), L"1");  // at the left
    EXPECT_EQ(ControlText(201), L"");   // no command
    EXPECT_EQ(ControlText(228) + L" " + ControlText(202) + L" " + ControlText(203), L"1 4 3");
    EXPECT_EQ(ControlText(292), L"5");
    EXPECT_EQ(ControlText(293), os::ShownPath(L"C:\\Ver"));  // where the user finds it
    EXPECT_EQ(ControlText(295), L"1");
    Run(L":click 1");
    EXPECT_EQ(os::ReadTextFile(kUserIni), before);
    EXPECT_EQ(StoredInDrawing(L"NumVer"), L"90 7");
}

TEST_F(DocBar, OptionsMoveTheVersionsAndAfterARestartTheBar) {
    Start();
    Run(L":context 248\n:menu Настройки");
    EXPECT_EQ(FindLayoutFaults(*GetScriptWindow()), L"");
    SaveForReview(*GetScriptWindow(), L"DocBarOptions");
    RunToFailure(L":click 262");
    // A refused value leaves the dialog open, and the next script goes on in it.
    EXPECT_THAT(Run(L":set 292 0\n:click 1"), HasSubstr(L"Количество версий должно быть больше 0"));
    EXPECT_THAT(Run(L":set 292 3\n:click 290\n:click 295\n:set 293 C:\\Ver\\\n:click 1"), HasSubstr(L"перезапуска"));
    Run(L"MKVER_QN");
    // In a folder of the user's own choice, the computer name and the drive letter become part of
    // the path, which keeps drawings of the same name apart.
    EXPECT_THAT(Files(L"C:\\Ver\\" + os::ComputerName() + L"\\C\\Work\\plan"), ElementsAre(L"plan-v1.dwg"));

    Restart();
    LoadModule(kMainModule);
    EXPECT_EQ(DockedBars().at(0).edge, DockEdge::kLeft);
}

}  // namespace
