// A drawing of the library, chosen in its window with the mouse and inserted into the drawing.
#include <gmock/gmock.h>

#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/ListCtrl.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/Support/GeometryMatchers.h"
#include "Tests/WalkThrough/WalkThrough.h"

namespace {

using Library = WalkThrough;

// The line of a list view whose printed row starts, blanks aside, with `text`.
int LineOf(const CWnd& list, const std::wstring& text) {
    const std::vector<std::wstring> rows = SplitLines(list.ScriptPrint());
    for (size_t line = 0; line < rows.size(); ++line)
        if (Trim(rows[line]).starts_with(text)) return static_cast<int>(line);
    return -1;
}

TEST_P(Library, AColumnBaseIsChosenWithTheMouseAndInserted) {
    constexpr int kOk = 1, kFolders = 212, kFiles = 201;
    Command("folio_qn");
    ExpectWindowWith(kFolders);
    Expect([] { return LineOf(*Control(kFolders), L"Узлы") >= 0; });
    Then([] {
        const auto& folders = dynamic_cast<const CListCtrl&>(*Control(kFolders));
        MoveMouse(folders, folders.GetItemRect(LineOf(folders, L"Узлы")).CenterPoint(), "click 1");
    });
    ChooseRow(kFiles, L"База колонны");
    Checkpoint("library");
    Click(kOk);
    Expect([] { return CurrentPrompt().starts_with(L"Точка вставки"); });
    Checkpoint("insertion-point");
    Type("100,100");  // typed, with no click in the drawing first: the drawing has the keyboard again
    Key("Return");
    Expect([] { return CurrentPrompt().starts_with(L"Угол поворота"); });
    Key("Return");  // the angle as it is
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("inserted");
    Then([] {
        ASSERT_EQ(Inserts(L"База колонны").size(), 1u);
        EXPECT_THAT(Inserts(L"База колонны").front()->position(), IsAt(100, 100));
    });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(Library);

}  // namespace
