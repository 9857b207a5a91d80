// The README's quick start, step by step as it reads.
#include <gmock/gmock.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "Platform/Database/Entities/Attribute.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Document.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Format.h"
#include "Tests/Support/DrawingQueries.h"
#include "Tests/WalkThrough/WalkThrough.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using QuickStart = WalkThrough;

constexpr int kOk = 1, kClose = 2;

TEST_P(QuickStart, TheReadmeIsFollowedToASavedSheetWithMarksAndASpecification) {
    // 2. The scale.
    constexpr int kScale = 271;
    CommandWithValue("scale_qn", kScale, L"100", ExpectedInput::kCommand);

    // 3. A sheet, its title block filled in the editor, then the whole sheet in view.
    constexpr int kDesigner = 239, kFromBase = 1;
    Command("sti_qn");
    ExpectWindowWith(kFromBase);
    Checkpoint("sheet-dialog");
    Click(kOk);
    ExpectInput(ExpectedInput::kPoint);
    Command("0,0");
    ExpectWindowWith(kDesigner);
    Checkpoint("title-block-editor");
    Fill(kDesigner, L"Ivanov");
    Click(kOk);  // "Применить"
    Expect([] {
        const auto isName = [](const auto& tagValue) { return tagValue.second == L"Ivanov"; };
        return std::ranges::any_of(Inserts(L"*"), [&](const GcDbBlockReference* sheet) {
            return std::ranges::any_of(AttributeValues(*sheet), isName);
        });
    });
    Click(kClose);
    ExpectInput(ExpectedInput::kCommand);
    Then([this] { EXPECT_THAT(Printed(), Not(HasSubstr("Прервано"))); });
    ZoomExtents();
    Checkpoint("sheet");

    // The beam that the marks are for, 20 m long in the middle of the sheet.
    GcGePoint3d left, right;
    Then([&] {
        const GcGePoint3d middle = curDoc()->view().center;
        left = {std::round(middle.x) - 8'000, std::round(middle.y)};
        right = left + GcGeVector3d(16'000, 0, 0);
    });
    DrawLine([&] { return left; }, [&] { return right; });

    // 4. A level mark at the end of the beam.
    constexpr int kLevel = 261;
    CommandWithValue("otm_qn", kLevel, L"3,3", ExpectedInput::kPoint);
    Pick([&] { return right; });
    Pick([&] { return right + GcGeVector3d(3'000, 0, 0); });
    Key("Return");
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("level");

    // 5. A position mark of the selected beam, tied to the base.
    const auto markStart = [&] { return left + (right - left) * 0.3; };
    const auto markShelf = [&] { return markStart() + GcGeVector3d(2'000, 3'000, 0); };
    MarkFromBase([&] { return left + (right - left) / 2; }, L"16000",
                 {L"1", L"2", L"Двутавры", L"Двутавр", L"20Б1", L"ГОСТ 27772-2021", L"С255"}, markStart, markShelf);

    // The mark keeps its rows in step: MKUPD_QN, as step 6 says.
    Command("mkupd_qn");
    ExpectWindowWith(kOk);
    Click(kOk);
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Type("all");
    Key("Return");
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Key("Return");
    ExpectInput(ExpectedInput::kCommand);

    // 6. The specification of the mark, in a table.
    constexpr int kUpdatable = 423, kWithTable = 424, kInsert = 390;
    Command("spec_qn");
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Checkpoint("specification-selection");
    // A window around the mark, from its lower left corner.
    Pick([&] { return markStart() - GcGeVector3d(1'000, 1'000, 0); });
    Pick([&] { return markShelf() + GcGeVector3d(2'000, 2'000, 0); });
    Expect([] { return CurrentPrompt().find(L"Выберите объекты") != std::wstring::npos; });
    Key("Return");
    ExpectWindowWith(kInsert);
    Checkpoint("specification-list");
    Click(kUpdatable);
    Click(kWithTable);
    Click(kInsert);
    ExpectInput(ExpectedInput::kPoint);
    Checkpoint("table-point");
    Pick([&] { return right + GcGeVector3d(1'000, 8'000, 0); });
    ExpectInput(ExpectedInput::kCommand);
    Checkpoint("table");

    // A change of the mark, and UV brings the row in step with it.
    const auto rowQuantity = [] {
        for (const GcDbBlockReference* row : Inserts(L"qnBlockST*"))
            if (AttributeValue(*row, L"ПОЗИЦИЯ") == L"1") return AttributeValue(*row, L"КОЛИЧЕСТВО");
        return std::wstring();
    };
    Then([&] {
        EXPECT_EQ(rowQuantity(), L"2");
        ASSERT_EQ(Inserts(L"qnBlockPos*").size(), 1u);
        for (const GcDbObjectId id : Inserts(L"qnBlockPos*").front()->attributeIds()) {
            const auto attribute = Open<GcDbAttribute>(id, kForWrite);
            if (attribute && attribute->tag() == L"КОЛИЧЕСТВО") attribute->setTextString(L"5");
        }
    });
    Command("uv");
    ExpectInput(ExpectedInput::kCommand);
    Expect([&] { return rowQuantity() == L"5"; });
    Checkpoint("updated");

    // 7. Saved.
    const std::wstring path = L"C:\\Users\\User\\Documents\\quick-start.dwg";
    SaveWith("qsave", path);
    Checkpoint("saved");
    Then([&] {
        ASSERT_TRUE(os::FileExists(path)) << Printed();
        const std::string saved = ReadSaved(path);
        EXPECT_THAT(saved, HasSubstr("faults: 0"));
        for (const char* text : {"Ivanov", "+3.300", "20Б1"}) EXPECT_THAT(saved, HasSubstr(text));
    });
    Play();
}

RUN_UNDER_EACH_WINDOW_MANAGER(QuickStart);

}  // namespace
