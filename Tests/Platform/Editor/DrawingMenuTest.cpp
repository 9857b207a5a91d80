/*
 * Opens the drawing's right-click menu by scripted input and checks what it offers and what its
 * items do. A test clicks with :rclick, reads the open menu through Items() and chooses from that
 * same menu with :menu, so the order of these steps matters. The state set up beforehand decides
 * the content: an idle prompt, a selection or a command waiting for input. Effects are checked by
 * entity counts, the selection, the view or the prompt.
 */
#include "Platform/Database/Entities/Circle.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/DrawingMenu.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Windows/Menu.h"
#include "Tests/Support/HostTest.h"

namespace {

struct DrawingMenuTest : HostTest {
    // The open menu's items, "-" for a separator and "(…)" around one that is greyed.
    static std::vector<std::wstring> Items() {
        std::vector<std::wstring> items;
        // A closed menu reads as an empty list, so a comparison with expected names fails instead
        // of going through a null menu.
        if (!GetOpenMenu()) return items;
        for (const MenuItem& item : GetOpenMenu()->menu.Items()) {
            items.push_back(item.IsSeparator() ? L"-" : item.enabled ? item.text : L"(" + item.text + L")");
        }
        return items;
    }

    // The menu stays open on return; tests rely on that to look into a submenu or to send :menu
    // next.
    std::vector<std::wstring> ItemsAt(std::wstring_view point) {
        Run(L":rclick " + std::wstring(point));
        return Items();
    }
};

TEST_F(DrawingMenuTest, WithNoCommandItNamesWhatItRepeatsUndoesAndRedoes) {
    EXPECT_THAT(ItemsAt(L"5,5"), ElementsAre(L"(Отменить)", L"(Вернуть)", L"-", L"Панорамирование", L"Зумирование"));
    // Esc comes first because the menu read above is still open. The blank line ends LINE before
    // CIRCLE is typed.
    Run(L":key Esc\nLINE\n0,0\n10,0\n\nCIRCLE\n50,0\n5\n");

    EXPECT_THAT(ItemsAt(L"5,5"), ElementsAre(L"Повторить CIRCLE", L"Последний ввод", L"-", L"Отменить CIRCLE",
                                             L"(Вернуть)", L"-", L"Панорамирование", L"Зумирование"));
    // The slash leads into a submenu: LINE is an item under Последний ввод.
    Run(L":menu Последний ввод/LINE\n20,0\n30,0\n\n");
    EXPECT_EQ(Count<GcDbLine>(), 2);

    EXPECT_THAT(ItemsAt(L"5,5"), testing::Contains(L"Отменить LINE"));
    // The undo item names the newest command, so the menu is opened again between the two undos.
    // They leave one line of two and no circle.
    Run(L":menu Отменить LINE\n:rclick 5,5\n:menu Отменить CIRCLE");
    EXPECT_EQ(Count<GcDbLine>(), 1);
    EXPECT_EQ(Count<GcDbCircle>(), 0);
    EXPECT_THAT(ItemsAt(L"5,5"), testing::Contains(L"Вернуть CIRCLE"));
    Run(L":menu Вернуть CIRCLE");
    EXPECT_EQ(Count<GcDbCircle>(), 1);

    // Recent input lists each command once, the last one first.
    Run(L":rclick 5,5");
    std::vector<std::wstring> recent;
    // Item 1 is the recent input, right after the repeat item; it is there because commands have
    // already run.
    for (const MenuItem& item : GetOpenMenu()->menu.Items()[1].subMenu.Items()) recent.push_back(item.text);
    // The commands ran as LINE, CIRCLE, LINE, U, U, REDO; keeping the last run of each and reading
    // backwards gives these four.
    EXPECT_THAT(recent, ElementsAre(L"REDO", L"U", L"LINE", L"CIRCLE"));
    // Two undos and one redo have gone before, so a second redo brings back the second line.
    Run(L":menu Повторить REDO");
    EXPECT_EQ(Count<GcDbLine>(), 2);
}

// The main menu and the keys type "_REDO" (Ctrl+Y) and the like; the user reads the command's name alone.
TEST_F(DrawingMenuTest, ACommandIsNamedAsTheUserTypesItWhateverMarksCameBeforeIt) {
    Run(L"_LINE\n0,0\n10,0\n\n._circle\n50,0\n5\n_U\n_REDO\n");
    EXPECT_EQ(ItemsAt(L"5,5").front(), L"Повторить REDO");
    std::vector<std::wstring> recent;
    for (const MenuItem& item : GetOpenMenu()->menu.Items()[1].subMenu.Items()) recent.push_back(item.text);
    EXPECT_THAT(recent, ElementsAre(L"REDO", L"U", L"CIRCLE", L"LINE"));
    Run(L":menu Последний ввод/CIRCLE\n20,0\n3\n");
    EXPECT_EQ(Count<GcDbCircle>(), 2);
}

TEST_F(DrawingMenuTest, ForSelectedObjectsItOffersTheEditingCommandsAndWhatModulesAdd) {
    const GcDbObjectId line = AddLine(0, 0, 10, 0);
    const GcDbObjectId circle = Add<GcDbCircle>(GcGePoint3d(50, 0), 5.0);
    SelectionSet seen;
    // The added items last as long as this hook is held; resetting it below takes them out of the
    // menu.
    std::optional<LoopHook> hook = AddObjectMenuItems([&](const SelectionSet& selected) {
        const bool hasCircle = std::ranges::any_of(selected, [&](GcDbObjectId id) { return id == circle; });
        if (!hasCircle) return std::vector<ObjectMenuItem>();
        return std::vector<ObjectMenuItem>{{L"Изменить окружность", [&] { seen = gcedSSGetFirst(); }}};
    });

    // The box ends at x = 11 and the circle starts at 45, so just the line is selected and the
    // callback adds nothing.
    Run(L":select -1,-1 11,1");
    EXPECT_THAT(ItemsAt(L"5,5"), ElementsAre(L"Стереть", L"Перенести", L"Копировать", L"Повернуть", L"Масштабировать",
                                             L"Зеркально отразить", L"Отменить выделение", L"-", L"Отменить",
                                             L"(Вернуть)", L"-", L"Панорамирование", L"Зумирование"));
    Run(L":key Esc\n:select -1,-10 60,10");
    EXPECT_EQ(ItemsAt(L"5,5").front(), L"Изменить окружность");
    Run(L":menu Изменить окружность");
    EXPECT_THAT(seen, UnorderedElementsAre(line, circle));  // the selection is still there for it

    hook.reset();
    EXPECT_EQ(ItemsAt(L"5,5").front(), L"Стереть");
    Run(L":menu Отменить выделение");
    EXPECT_THAT(gcedSSGetFirst(), IsEmpty());
    Run(L":select -1,-10 60,10\n:rclick 5,5\n:menu Стереть");
    EXPECT_EQ(Count(), 0);
}

TEST_F(DrawingMenuTest, WhileACommandWaitsItGivesEnterEscAndTheKeywords) {
    Run(L"ZOOM");
    EXPECT_THAT(ItemsAt(L"5,5"), ElementsAre(L"Ввод", L"Отмена", L"-", L"Все", L"Границы", L"Рамка", L"Масштаб"));
    Run(L":menu Рамка");
    EXPECT_THAT(CurrentPrompt(), HasSubstr(L"Первый угол"));
    // The corner prompt has no keywords, so the separator and the keyword items are gone.
    EXPECT_THAT(ItemsAt(L"5,5"), ElementsAre(L"Ввод", L"Отмена"));
    Run(L":menu Отмена");
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);

    Run(L"LINE\n0,0\n10,0\n:rclick 20,20\n:menu Ввод");
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_EQ(Count<GcDbLine>(), 1);
}

TEST_F(DrawingMenuTest, PanMovesTheFirstPointToTheSecondUntilEnter) {
    curDoc()->setView({{0, 0}, 100});
    // Dragging 10,10 to 0,0 shifts the centre by 10,10, and 5,0 to 0,0 adds 5,0, which gives
    // 15,10. The blank line ends the command.
    Run(L":rclick 5,5\n:menu Панорамирование\n10,10\n0,0\n5,0\n0,0\n\n");
    EXPECT_THAT(curDoc()->view().center, IsAt(15, 10));
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
}

}  // namespace
