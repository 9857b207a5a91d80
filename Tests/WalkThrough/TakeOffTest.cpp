// The metal take-off of a beam and a column marked from the bases: rows from the drawing, the workbook, and the sheet
// drawn where the cursor puts it.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>

#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Editor/Overlay.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/WalkThrough/WalkThrough.h"

using testing::HasSubstr;

namespace {

using TakeOff = WalkThrough;

TEST_P(TakeOff, RowsComeFromTheDrawingAndGoIntoAWorkbookAndASheet) {
    DrawMarkedFrame();

    // The take-off window, filled from the marks of the drawing through the specification list.
    constexpr int kTable = 270, kFromDrawing = 404, kDraw = 1, kInsert = 390;
    Command("tsm_qn");
    ExpectWindowWith(kTable);
    Checkpoint("take-off");
    constexpr int kPositions = 408;
    Click(kFromDrawing);
    ExpectWindowWith(kPositions);
    Checkpoint("what-is-taken");
    Click(kPositions);
    Click(1);
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Type("all");
    Key("Return");
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Key("Return");
    ExpectWindowWith(kInsert);
    Checkpoint("specification-list");
    Click(kInsert);
    // The list has a control of the same number: the take-off has the input again once the list is gone.
    Expect([] {
        const CWnd* window = InputWindow();
        return window && window->GetWindowText().starts_with(L"Данные для технической спецификации") &&
               Control(kTable) && Control(kTable)->ScriptPrint().find(L"25К2") != std::wstring::npos;
    });
    ExpectWindowWith(kTable);
    Checkpoint("rows");

    // The workbook, written where the user finds it.
    constexpr int kExport = 379, kToSpreadsheet = 253;
    Click(kExport);
    ExpectWindowWith(kToSpreadsheet);
    Checkpoint("export");
    Expect([] { return Control(1) && Control(1)->GetWindowText() == L"OK"; });  // not the take-off's "Чертить"
    Click(1);
    ExpectPrinted(L"Книга записана: ");
    Checkpoint("workbook");

    // "Чертить": the rows are not kept in a file, and the sheet follows the cursor to its place.
    ExpectWindowWith(kDraw);
    Click(kDraw);
    ExpectToolkitWindow();
    Checkpoint("question");
    Then([] {  // "Нет", with the mouse
        const QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box);
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->text().remove('&') != QString::fromUtf8("Нет")) continue;
            const QPoint at = button->mapToGlobal(button->rect().center());
            XdoNow("mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1");
        }
    });
    ExpectInput(ExpectedInput::kPoint);
    const GcGePoint3d corner(3000, 800);
    MoveTo(corner);
    // The mouse reaches the view a little later: the picture is of the sheet, once it follows the cursor.
    Expect([] { return !CurrentOverlay().preview.shapes.empty(); });
    Checkpoint("sheet-under-cursor");
    Pick(corner);
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("sheet");
    Then([this] { EXPECT_THAT(Texts(), testing::Contains(HasSubstr(L"25К2"))); });
    Play();
}

// The link manager names a linked take-off where the user finds it, not by a drive letter.
TEST_P(TakeOff, TheLinkManagerNamesAFileWhereTheUserFindsIt) {
    const std::wstring linked = L"C:\\Users\\User\\Documents\\common.tsm";
    ASSERT_TRUE(os::WriteFile(linked, ""));  // listed, not read
    const std::wstring shown = os::ShownPath(linked);
    ASSERT_NE(shown, linked);

    constexpr int kTable = 270, kLinks = 380, kAdd = 229, kFiles = 270;
    Command("tsm_qn");
    ExpectWindowWith(kTable);
    Click(kLinks);
    ExpectWindowWith(kAdd);
    Click(kAdd);
    AnswerFileDialog(linked);
    Expect([shown] {
        const CWnd* files = Control(kFiles);
        return files && files->ScriptPrint().find(shown) != std::wstring::npos;
    });
    Checkpoint("linked-files");
    Then([] { EXPECT_EQ(Control(kFiles)->ScriptPrint().find(L":\\"), std::wstring::npos); });
    Click(IDCANCEL);
    ExpectWindowWith(kTable);
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(TakeOff);

}  // namespace
