// The fixture of the sweep over every command: all six modules loaded, and a user who gives each command the answers
// a hurried user gives (Enter, OK, yes, a few points, everything at a selection prompt), presses every button of its
// dialogs, chooses every entry, types junk and leaves with Esc. The commands are taken from the registry, so a new
// one is covered as soon as it is there. Each command is named on the standard output before it starts, so that a
// crash or a hang shows which it was.
#pragma once

#include <iostream>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Database/Xrecord.h"
#include "Platform/Editor/CommandLine.h"
#include "Platform/Editor/CommandStack.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Selection.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Format.h"
#include "Platform/Os/Text.h"
#include "Platform/Windows/Controls/Button.h"
#include "Platform/Windows/Controls/Edit.h"
#include "Platform/Windows/Controls/ItemList.h"
#include "Platform/Windows/Desktop.h"
#include "Platform/Windows/Menu.h"
#include "Platform/Windows/Questions.h"
#include "Platform/Windows/WindowScript.h"
#include "Platform/Windows/Wnd.h"
#include "Tests/Support/HostTest.h"

class CommandSweep : public HostTest {
protected:
    CommandSweep() : HostTest({kMainModule, kSetupModule}) {}

    static std::vector<std::wstring> ProductCommands() {
        std::vector<std::wstring> names;
        for (const GcEdCommand& command : gcedRegCmds().commands())
            if (!command.module.empty()) names.push_back(command.globalName);
        return names;
    }

    // A prompt may also wait outside any command, for a button of a modeless dialog.
    static bool IsWaiting() {
        const ExpectedInput expected = CurrentlyExpectedInput();
        const bool prompts = expected != ExpectedInput::kCommand && expected != ExpectedInput::kNothing;
        return prompts || !ActiveCommandNames().empty() || GetBlockingDialog() || GetOpenQuestion() || GetOpenMenu();
    }

    // Named before it starts, so that a crash or a hang shows which command it was.
    void Start(const std::wstring& command) {
        std::cout << "  " << ToUtf8(command) << std::endl;
        Run(command);
    }

    // Esc, or Cancel for a message or a file dialog, until nothing waits any more.
    void LeaveWithEscape() {
        constexpr int kMostEscapes = 5;
        for (int i = 0; i < kMostEscapes && IsWaiting(); ++i) Run(GetOpenQuestion() ? L":answer cancel" : L":key Esc");
        EXPECT_FALSE(IsWaiting());
    }

    void ExpectEscapeToEnd(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        const size_t before = curDoc() ? Count() : 0;
        Start(command);
        LeaveWithEscape();
        if (curDoc()) {
            EXPECT_EQ(Count(), before) << "a cancelled command left entities behind";
        }
    }

    // The answers of a hurried user: Enter, OK, the first button of a message, no file; a few points that draw a
    // triangle, then Enter; everything at a selection prompt, and the line at a pick prompt. A command that still
    // waits after that many answers asks again and again, which only Esc ends.
    void RunToItsEnd(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        Start(command);
        AnswerUntilDone();
    }

    static constexpr int kMostAnswers = 16;

    void AnswerUntilDone() {
        int points = 0, selections = 0;
        for (int i = 0; i < kMostAnswers && IsWaiting(); ++i) Run(DefaultAnswer(points, selections));
        LeaveWithEscape();
    }

    static std::wstring DefaultAnswer(int& points, int& selections) {
        if (GetOpenMenu()) return L":key Esc";
        if (const Question* question = GetOpenQuestion()) {
            if (question->kind != Question::kMessage) return L":answer cancel";
            switch (question->Buttons().front()) {
                case IDYES: return L":answer yes";
                case IDNO: return L":answer no";
                case IDCANCEL: return L":answer cancel";
                default: return L":answer ok";
            }
        }
        if (CWnd* dialog = GetBlockingDialog()) {
            const CWnd* ok = dialog->GetDlgItem(IDOK);
            return ok && ok->IsWindowEnabled() && ok->IsWindowVisible() ? L":click 1" : L":key Esc";
        }
        static const wchar_t* const kPoints[] = {L"5,5", L"45,35", L"85,5"};
        switch (CurrentlyExpectedInput()) {
            case ExpectedInput::kPoint: return points < 3 ? kPoints[points++] : L"\n";
            case ExpectedInput::kEntities: {
                static const wchar_t* const kPicks[] = {L"ALL", L"50,0", L"\n"};  // a pick prompt refuses ALL
                return kPicks[selections++ % 3];
            }
            default: return L"\n";
        }
    }

    // A few things to pick: a line, a closed polyline, a circle, a text.
    void AddSomethingToPick() {
        Run(LR"(
            LINE
            0,0
            100,0

            PLINE
            10,10
            60,10
            60,40
            C
            CIRCLE
            80,30
            10
            TEXT
            0,50
            3.5
            0
            250

        )");
    }

    // Presses each button of the dialog that the command opens, modal or modeless, and of the dialogs that those
    // buttons open; then leaves it with Esc.
    void PressEveryButton(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        const std::vector<CWnd*> before = TopLevelWindows();
        Start(command);
        CWnd* modal = GetBlockingDialog();
        const HWND window = modal ? HWND() : OpenedWindow(before);
        constexpr int kNestedLevels = 1;
        if (modal) PressButtonsOf(*modal, true, kNestedLevels);
        if (window) PressButtonsOf(*window.Get(), false, kNestedLevels);
        LeaveWithEscape();
        CloseWindow(window);
    }

    // The modeless dialog that a command has left open. A handle, since the editor, for one, deletes itself.
    static HWND OpenedWindow(const std::vector<CWnd*>& before) {
        CWnd* opened = !IsWaiting() ? GetScriptWindow() : nullptr;
        const bool isNew = opened && opened->Kind() == WindowKind::Dialog && !std::ranges::count(before, opened);
        return isNew ? opened->GetSafeHwnd() : HWND();
    }

    void CloseWindow(HWND window) {
        if (!window || !AcceptsInput(*window.Get())) return;
        Run(L":window " + window.Get()->GetWindowText());
        Run(L":click 2");
        SaveNothing();
        LeaveWithEscape();
    }

    // Presses each button, and answers whatever that asks until the dialog is back. A modal dialog that a button
    // opens has its own buttons pressed first, `levels` deep.
    void PressButtonsOf(CWnd& dialog, bool modal, int levels) {
        const HWND handle = dialog.GetSafeHwnd();
        const std::wstring caption = dialog.GetWindowText();
        const auto isBack = [&] { return modal ? GetBlockingDialog() == handle.Get() : !IsWaiting(); };
        for (const auto& [id, action] : ActionsOf(dialog)) {
            if (!handle || !isBack() || !AcceptsInput(*handle.Get())) return;
            if (!modal) Run(L":window " + caption);
            const CWnd* button = handle.Get()->GetDlgItem(id);
            if (!button || !AcceptsInput(*button)) continue;
            SCOPED_TRACE(ToUtf8(caption) + " " + std::to_string(id));
            const std::wstring click = Format(L"%s %d", action, id);
            Run(click);
            if (const PopupMenu* menu = GetOpenMenu()) {
                // A button or a list may offer a menu: each of its commands is chosen in turn.
                const std::vector<int> commands = MenuCommands(menu->menu);
                for (size_t k = 0; k < commands.size(); ++k) {
                    if (k > 0 && (!handle || !isBack() || !AcceptsInput(*handle.Get()))) break;
                    if (k > 0 && !modal) Run(L":window " + caption);
                    if (k > 0) Run(click);
                    if (!GetOpenMenu()) break;
                    SCOPED_TRACE(commands[k]);
                    Do([&] { CloseMenu(commands[k]); });
                    AnswerUntilBack(isBack, levels);
                }
                if (GetOpenMenu()) Do([] { CloseMenu(0); });
            }
            AnswerUntilBack(isBack, levels);
        }
    }

    // A modal dialog that opens meanwhile has its own buttons pressed first, `levels` deep.
    void AnswerUntilBack(const std::function<bool()>& isBack, int levels) {
        int points = 0, selections = 0;
        bool nestedPressed = levels == 0;
        for (int i = 0; i < kMostAnswers && IsWaiting() && !isBack(); ++i) {
            CWnd* nested = GetBlockingDialog();
            if (nested && !nestedPressed && GetScriptWindow() == nested) {
                nestedPressed = true;
                PressButtonsOf(*nested, true, levels - 1);
                continue;
            }
            Run(DefaultAnswer(points, selections));
        }
    }

    // The commands of a menu and its sub-menus that can be chosen, a dozen at the most.
    static std::vector<int> MenuCommands(const CMenu& menu) {
        constexpr size_t kMostCommands = 12;
        std::vector<int> commands;
        for (const MenuItem& item : menu.Items()) {
            if (!item.enabled || item.IsSeparator()) continue;
            if (item.IsPopup()) {
                for (const int id : MenuCommands(item.subMenu)) commands.push_back(id);
            } else {
                commands.push_back(item.id);
            }
        }
        if (commands.size() > kMostCommands) commands.resize(kMostCommands);
        return commands;
    }

    // Types the text into every edit of the dialog that the command opens, and presses OK.
    void TypeIntoEveryEdit(const std::wstring& command, const std::wstring& text) {
        SCOPED_TRACE(ToUtf8(command));
        Start(command);
        if (CWnd* dialog = GetBlockingDialog()) {
            const HWND handle = dialog->GetSafeHwnd();
            for (const int id : EditsOf(*dialog)) {
                if (!handle || GetBlockingDialog() != handle.Get()) break;
                const auto* edit = dynamic_cast<const CEdit*>(handle.Get()->GetDlgItem(id));
                if (!edit || !AcceptsInput(*edit) || edit->IsReadOnly() || edit->HasStyle(ES_NUMBER)) continue;
                Run(Format(L":set %d %s", id, text));
                // What loses the focus may ask something at once.
                if (GetBlockingDialog() != handle.Get()) AnswerUntilDone();
            }
            if (handle && GetBlockingDialog() == handle.Get()) Run(L":click 1");
        }
        AnswerUntilDone();
    }

    static std::vector<int> EditsOf(const CWnd& window) {
        std::vector<int> ids;
        for (const CWnd* child : window.GetChildren()) {
            if (child->Kind() == WindowKind::Edit && child->GetDlgCtrlID() > 0) ids.push_back(child->GetDlgCtrlID());
            const auto below = EditsOf(*child);
            ids.insert(ids.end(), below.begin(), below.end());
        }
        return ids;
    }

    // Each command with everything pre-selected, once to its end and once through its dialog.
    void RunEachOnEverything() {
        for (const std::wstring& command : ProductCommands()) {
            Do([] { gcedSSSetFirst(EntityIds()); });
            RunToItsEnd(command);
            Do([] { gcedSSSetFirst(EntityIds()); });
            PressEveryButton(command);
        }
    }

    // A double click on each entity, with Ctrl and without, and a drag of its first grips; then the update of all.
    void EditEveryEntity() {
        std::vector<std::vector<GcGePoint3d>> grips;
        for (const GcDbEntity* entity : All()) grips.push_back(entity->gripPoints());
        for (const std::vector<GcGePoint3d>& points : grips) {
            if (points.empty()) continue;
            const std::wstring doubleClick = Format(L":dblclick %g,%g", points.front().x, points.front().y);
            Run(doubleClick);
            AnswerUntilDone();
            // Ctrl changes what a double click edits.
            Run(L":ctrl 1\n" + doubleClick);
            AnswerUntilDone();
            Run(L":ctrl 0");
            constexpr size_t kMostGrips = 3;
            for (size_t i = 0; i < std::min(points.size(), kMostGrips); ++i) {
                // An earlier edit may have moved or erased it.
                Do([&] { DragGrip(points[i], points[i] + GcGeVector3d(2, 3, 0)); });
                AnswerUntilDone();
                Run(L":key Esc");
            }
        }
        Run(L"UV");
        AnswerUntilDone();
    }

    // Chooses each entry of each list and combo box of the dialog that the command opens, a few of each, with what
    // that asks answered; then presses OK.
    void ChooseEveryEntry(const std::wstring& command) {
        SCOPED_TRACE(ToUtf8(command));
        Start(command);
        if (CWnd* dialog = GetBlockingDialog()) {
            const HWND handle = dialog->GetSafeHwnd();
            const auto isBack = [&] { return GetBlockingDialog() == handle.Get(); };
            constexpr int kMostEntries = 8;
            for (const int id : ListsOf(*dialog)) {
                for (int k = 0; k < kMostEntries && handle && isBack(); ++k) {
                    const auto* list = dynamic_cast<const CItemList*>(handle.Get()->GetDlgItem(id));
                    if (!list || !AcceptsInput(*list) || k >= list->GetCount()) break;
                    const std::wstring entry = list->GetText(k);
                    if (Trim(entry).empty() || Contains(entry, L"\n")) continue;
                    SCOPED_TRACE(ToUtf8(entry));
                    Run(Format(L":choose %d %s", id, entry));
                    AnswerUntilBack(isBack, 0);
                }
            }
            if (handle && isBack()) Run(L":click 1");
        }
        AnswerUntilDone();
    }

    static std::vector<int> ListsOf(const CWnd& window) {
        std::vector<int> ids;
        for (const CWnd* child : window.GetChildren()) {
            if (dynamic_cast<const CItemList*>(child) && child->GetDlgCtrlID() > 0)
                ids.push_back(child->GetDlgCtrlID());
            const auto below = ListsOf(*child);
            ids.insert(ids.end(), below.begin(), below.end());
        }
        return ids;
    }

    // "No" to each question whether to save.
    void SaveNothing() {
        for (int i = 0; i < kMostAnswers && GetOpenQuestion(); ++i) {
            const std::vector<int> buttons = GetOpenQuestion()->Buttons();
            Run(std::ranges::count(buttons, IDNO) ? L":answer no" : L":answer cancel");
        }
    }

    // A click on each button, check box and radio button but OK and Cancel, and a right click on each list, on
    // every page.
    static std::vector<std::pair<int, const wchar_t*>> ActionsOf(const CWnd& window) {
        std::vector<std::pair<int, const wchar_t*>> actions;
        for (const CWnd* child : window.GetChildren()) {
            const auto* button = dynamic_cast<const CButton*>(child);
            const int id = child->GetDlgCtrlID();
            const WindowKind kind = child->Kind();
            if (button && button->GetButtonType() != BS_GROUPBOX && id > 0 && id != IDOK && id != IDCANCEL) {
                actions.emplace_back(id, L":click");
            } else if (!button && id > 0 && (kind == WindowKind::ListBox || kind == WindowKind::Custom)) {
                actions.emplace_back(id, L":context");
            }
            const auto below = ActionsOf(*child);
            actions.insert(actions.end(), below.begin(), below.end());
        }
        return actions;
    }

    // A new, empty drawing in place of the current one, whatever was left in it.
    void FreshDrawing() {
        Do([] {
            if (curDoc()) gcDocManager().closeDocument(curDoc(), GcApDocManager::Unsaved::kDiscard);
            gcDocManager().newDocument();
        });
        SaveNothing();
    }

    // What other programs, older versions and damage leave in a drawing: the product's block names and XData
    // applications with values of the wrong kind, too few of them, or handles of nothing, also on the definitions;
    // and its dictionaries holding junk, or something else than a dictionary.
    void AddDamagedProductData() {
        static const wchar_t* const kBlocks[] = {L"qnBlockPos", L"qnBlockPos-K", L"qnBlockPos-L", L"qnBPC1",  L"qnBPE1",
                                                 L"qnBlockST1", L"qnBlockST_1",  L"qnLevel",      L"qnNode",  L"qnVynR",
                                                 L"qnFormat",   L"qnAreaNumber", L"qnMassT",      L"qnBlockX"};
        static const wchar_t* const kApplications[] = {L"Quorin",    L"Quorin-FLD", L"Quorin-ELS",    L"Quorin-ELC",
                                                       L"Quorin-MS", L"Quorin-CP",  L"Quorin-ANCHOR", L"Quorin-AREA"};
        static const int kTypeCodes[] = {1001, 1011, 1012, 1013, 2001, 2011, 2021, 3001, 3101, 5001, 31550};
        const TagValues tags = {{L"ПОЗ", L"|"},
                                {L"КОЛ", L"1e999"},
                                {L"МАССА", L"-,"},
                                {L"НАИМЕНОВАНИЕ", L"%%U{\\fx;"},
                                {L"ОБОЗНАЧЕНИЕ", L"$$"},
                                {L"G1", L""},
                                {L"ПЛОЩАДЬ", L"abc"},
                                {L"КОЛИЧЕСТВО1", L"2|"},
                                {L"РАЗДЕЛ", L"9999999999"}};
        const auto damaged = [](const wchar_t* application, int code, int variant) -> ValueList {
            ValueList values{{kDxfRegAppName, application}};
            switch (variant % 5) {
                case 0: values.emplace_back(kDxfXdAsciiString, L"junk"); break;
                case 1: values.emplace_back(kDxfXdInteger32, code); break;
                case 2:
                    values.insert(values.end(), {{kDxfXdInteger32, code},
                                                 {kDxfXdInteger32, -7},
                                                 {kDxfXdAsciiString, L""},
                                                 {kDxfXdReal, 1e300},
                                                 {kDxfXdControlString, L"{"}});
                    break;
                case 3: values.insert(values.end(), {{kDxfXdInteger32, code}, {kDxfXdHandle, L"FFFFFF"}}); break;
                default:
                    values.insert(values.end(), {{kDxfXdAsciiString, std::to_wstring(code)}, {kDxfXdInteger16, 1}});
            }
            return values;
        };
        Do([&] {
            int variant = 0;
            for (const wchar_t* block : kBlocks)
                for (const wchar_t* application : kApplications) {
                    const int code = kTypeCodes[variant % std::size(kTypeCodes)];
                    const GcGePoint3d place(20.0 * (variant % 10), 100 + 20.0 * (variant / 10));
                    const GcDbObjectId id = AddInsert(block, place, tags);
                    Open<GcDbEntity>(id, kForWrite)->setXData(damaged(application, code, variant));
                    ++variant;
                }
            for (const GcDbObjectId id : EntityIds())
                if (const auto* reference = Peek<GcDbBlockReference>(id))
                    Open<GcDbObject>(reference->blockTableRecord(), kForWrite)->setXData(damaged(L"Quorin", 3101, 2));
            // The definition of a drawn object is an anonymous block with the object's data.
            auto anonymous = std::make_unique<GcDbBlockTableRecord>();
            anonymous->setName(kAnonymousBlockName);
            const GcDbObjectId own = Db().blockTable().add(std::move(anonymous)).id();
            Open<GcDbObject>(own, kForWrite)->setXData(damaged(L"Quorin", 2021, 0));
            for (const int code : kTypeCodes) {
                auto reference =
                    Db().appendToCurrentSpace(std::make_unique<GcDbBlockReference>(GcGePoint3d(code / 10.0, 0), own));
                reference->setXData({{kDxfRegAppName, L"Quorin"}, {kDxfXdInteger32, code}});
            }

            auto named = Open<GcDbDictionary>(Db().namedObjectsDictionaryId(), kForWrite);
            for (const wchar_t* name :
                 {L"QUORIN_DICT", L"QUORIN_KONSTR", L"QUORIN_GROUP", L"QUORIN_MS", L"QUORIN_SPEC", L"QUORIN_SPEC-1",
                  L"QUORIN_SPEC-QOR", L"QUORIN_IZDELIE", L"QUORIN_USPEC", L"QUORIN_ANCHOR", L"QUORIN_MATERIAL"}) {
                auto dictionary = named->openOrCreate<GcDbDictionary>(name);
                for (const wchar_t* key : {L"1", L"qor-qor", L"Tabulon", L"0"}) {
                    ValueList values = damaged(L"x", 7, variant++);
                    values.erase(values.begin());  // an xrecord has no application
                    dictionary->setAt(key, std::make_unique<GcDbXrecord>())->setValues(std::move(values));
                }
            }
            named->setAt(L"QUORIN_TYPE_ROOM", std::make_unique<GcDbXrecord>());
        });
    }

    void CloseDrawing() {
        if (curDoc()) Run(L"CLOSE");
        if (GetOpenQuestion()) Run(L":answer no");
        ASSERT_FALSE(curDoc());
    }
};
