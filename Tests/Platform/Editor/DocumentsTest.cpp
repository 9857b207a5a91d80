/*
 * Checks the life of documents: creating, switching, saving, backing up, restarting and closing
 * them, with the messages, variables and modules that go along. The fixture listens to the
 * document manager and to the editor, and writes what it hears into one list, so tests can compare
 * the order of events from both. Files are written through the host's own paths and then examined
 * by content, or made read-only through the native folder behind drive C.
 */
#include <sys/stat.h>

#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Text.h"
#include "Platform/Database/Layout.h"
#include "Platform/Database/Tables/LayerTableRecord.h"
#include "Platform/Editor/DocManager.h"
#include "Platform/Editor/Environment.h"
#include "Platform/Editor/ModuleEntry.h"
#include "Platform/Editor/Reactors.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Windows/MessageLoop.h"
#include "Tests/Support/HostTest.h"

namespace {

// Of a drawing file that the host wrote.
int LinesIn(std::wstring_view file) {
    // A file that cannot be read counts as having no lines. The marker is matched with its line
    // ends, so a longer class name that merely contains it is not counted.
    const std::string text = os::ReadFile(file).value_or("");
    int count = 0;
    for (size_t at = text.find("\nAcDbLine\r"); at != std::string::npos; at = text.find("\nAcDbLine\r", at + 1))
        ++count;
    return count;
}

// The reactors are added when the first drawing is already there, so its creation is not among the
// events.
struct Documents : HostTest, GcApDocManagerReactor, GcEditorReactor {
    Documents() {
        gcDocManager().addReactor(this);
        gcedEditor().addReactor(this);
    }

    void documentCreated(GcApDocument* document) override { Note(L"created", document); }
    void documentToBeDeactivated(GcApDocument* document) override { Note(L"leaving", document); }
    void documentToBeActivated(GcApDocument* document) override { Note(L"entering", document); }
    void documentToBeDestroyed(GcApDocument* document) override { Note(L"closing", document); }
    void beginSave(GcDbDatabase*, const std::wstring&) override { events.push_back(L"saving"); }
    void saveComplete(GcDbDatabase*, const std::wstring& file) override { events.push_back(L"saved " + file); }
    void endDwgOpen(GcDbDatabase*, const std::wstring& file) override { events.push_back(L"opened " + file); }
    void layoutSwitched(const std::wstring& layout) override { events.push_back(L"layout " + layout); }

    // The title is copied at once, so the record outlives a document that is about to be
    // destroyed.
    void Note(const std::wstring& event, const GcApDocument* document) {
        events.push_back(event + L" " + document->docTitle());
    }

    std::vector<std::wstring> events;
};

TEST_F(Documents, SwitchingAndClosingTellTheReactorsAndKeepTheWorkingDatabase) {
    GcApDocument* first = curDoc();
    Run(L"NEW");
    AddLine(0, 0, 1, 1);
    // The drawing was modified, so closing asks first. Cancelling keeps both documents, and the
    // list below shows that it sent no events either.
    Do([] { gcDocManager().closeDocument(curDoc()); });
    Run(L":answer cancel");
    EXPECT_EQ(gcDocManager().documentCount(), 2);

    Do([] { gcDocManager().closeDocument(curDoc()); });
    Run(L":answer no");
    // The closed drawing is not reported as being left: "closing" is followed directly by
    // "entering" for the one that takes over.
    EXPECT_THAT(events, ElementsAre(L"created Чертеж2.dwg", L"leaving Чертеж1.dwg", L"entering Чертеж2.dwg",
                                    L"closing Чертеж2.dwg", L"entering Чертеж1.dwg"));
    // The working database must follow the current document, or later calls would reach the closed
    // one.
    EXPECT_EQ(&Db(), first->database());

    EXPECT_THAT(Run(L"CLOSE\nLINE"), HasSubstr(L"Нет открытых документов."));
    EXPECT_FALSE(DocumentLock());
    // A variable kept in the drawing has no value without one, while CMDECHO belongs to the
    // session and still answers.
    EXPECT_FALSE(gcedGetVar(L"CLAYER"));
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);
}

TEST_F(Documents, ASwitchCancelsTheWaitingPromptAndQueuedTextActivatesItsDocument) {
    GcApDocument* first = curDoc();
    // LINE has drawn one segment and is waiting for its next point when the switch comes.
    Run(L"NEW\nLINE 0,0 1,1");
    GcApDocument* second = curDoc();
    Do([=] { gcDocManager().activateDocument(first); });
    EXPECT_EQ(curDoc(), first);
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_EQ(Count(), 0);

    // The first of the two trailing spaces enters the point and the second ends LINE.
    Do([=] { gcDocManager().sendStringToExecute(second, L"_LINE 5,5 6,6  "); });
    EXPECT_EQ(curDoc(), second);
    // The segment drawn before the cancelled prompt was kept, and the queued command added
    // another.
    EXPECT_EQ(Count(), 2);
}

TEST_F(Documents, SavingNamesTheDrawingAndAFailureLeavesItModified) {
    AddLine(0, 0, 1, 1);
    // The folder does not exist. The failed save must leave DBMOD set, so that the changes still
    // count as unsaved.
    EXPECT_THAT(RunToFailure(L"SAVEAS\nC:\\нет\\план"), HasSubstr(L"не сохранен"));
    EXPECT_EQ(gcedGetVarInt(L"DBMOD"), 1);

    // Drops the events so far, leaving only those of the save and the reopening.
    events.clear();
    SaveAndReopen(L"C:\\план 1.dwg");
    EXPECT_THAT(events, testing::IsSupersetOf({L"saving", L"saved C:\\план 1.dwg", L"opened C:\\план 1.dwg"}));
    EXPECT_EQ(gcedGetVarInt(L"DBMOD"), 0);
    EXPECT_EQ(Count<GcDbLine>(), 1);

    // Another case and extension still mean the drawing that is already open, so no second
    // document appears.
    Run(L"OPEN\nc:\\ПЛАН 1.dxf");
    EXPECT_EQ(gcDocManager().documentCount(), 1);
    // The new drawing may not take over a file that another document has open.
    EXPECT_THAT(RunToFailure(L"NEW\nSAVEAS\nC:\\план 1.dwg"), HasSubstr(L"открыт в другом окне"));
}

TEST_F(Documents, EachSaveKeepsTheFileItReplacesAsTheBackupWhileIsavebakIsOn) {
    AddLine(0, 0, 1, 1);
    Run(L"SAVEAS\nC:\\plan");
    // Nothing was replaced by the first save, so there is nothing to back up.
    EXPECT_FALSE(os::GetFileInfo(L"C:\\plan.bak"));
    AddLine(0, 0, 2, 2);
    Run(L"QSAVE");
    // The backup holds the state before the last save: one line against two in the new file.
    EXPECT_EQ(LinesIn(L"C:\\plan.bak"), 1);  // a drawing file by its content
    EXPECT_EQ(LinesIn(L"C:\\plan.dwg"), 2);
    EXPECT_EQ(DrawingBackupPath(L"C:\\plan.dxf"), L"C:\\plan.bak");

    // Typed as a command, and stored for the next start.
    EXPECT_THAT(Run(L"ISAVEBAK\n0"), HasSubstr(L"Новое значение ISAVEBAK <1>"));
    Restart();
    EXPECT_EQ(gcedGetVarInt(L"ISAVEBAK"), 0);
    Run(L"OPEN\nC:\\plan.dwg");
    // The drawing now has three lines. With ISAVEBAK off the backup stays at the one line of the
    // earlier save instead of moving on to two.
    AddLine(0, 0, 3, 3);
    Run(L"QSAVE");
    EXPECT_EQ(LinesIn(L"C:\\plan.bak"), 1);
    EXPECT_EQ(LinesIn(L"C:\\plan.dwg"), 3);

    Run(L"(setvar \"isavebak\" 1)");
    ASSERT_TRUE(os::WriteFile(L"C:\\plan.bak", "Только для чтения"));
    // A backup that cannot be replaced only brings a warning here: the drawing itself is saved and
    // no longer modified.
    ASSERT_EQ(chmod((Home().NativeFolder() + "/C/plan.bak").c_str(), 0444), 0);
    EXPECT_THAT(Run(L"QSAVE"), HasSubstr(L"Резервная копия " + FromUtf8(Home().NativeFolder()) +
                                         L"/C/plan.bak не записана. Файл только для чтения."));
    EXPECT_FALSE(curDoc()->isModified());
}

TEST_F(Documents, TheFirstSaveOverADrawingReadWithLossesAsksAndKeepsTheOriginal) {
    // The first line has a text for a coordinate, so reading skips it.
    const std::string damaged =
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nENDSEC\n0\nEOF\n";
    // Written as .dxf and opened as .dwg: both endings lead to the same drawing file.
    ASSERT_TRUE(os::WriteFile(L"C:\\plan.dxf", damaged));
    EXPECT_THAT(Run(L"OPEN\nC:\\plan.dwg"), HasSubstr(L"запись LINE пропущена"));
    Run(L"ISAVEBAK\n0");  // the original is kept all the same

    // Saved elsewhere without a question, and back over the original only with one.
    Run(L"SAVEAS\nC:\\копия");
    EXPECT_THAT(Run(L"SAVEAS\nC:\\plan"), HasSubstr(L"Заменить исходный файл?"));
    EXPECT_THAT(Run(L":answer no"),
                HasSubstr(L"Чертеж " + FromUtf8(Home().NativeFolder()) + L"/C/plan.dxf не сохранен."));
    // A refusal leaves the file as it was, byte for byte, and makes no backup.
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dxf"), damaged);
    EXPECT_FALSE(os::GetFileInfo(L"C:\\plan.bak"));

    // Without its backup the original is not replaced.
    ASSERT_TRUE(os::WriteFile(L"C:\\plan.bak", "Только для чтения"));
    ASSERT_EQ(chmod((Home().NativeFolder() + "/C/plan.bak").c_str(), 0444), 0);
    Run(L"SAVEAS\nC:\\plan");
    // Agreeing is not enough while the backup cannot be written. Replacing the file would destroy
    // the only full copy of what reading had skipped, so both files must stay untouched.
    EXPECT_THAT(RunToFailure(L":answer yes"), HasSubstr(L"не удалось сохранить прежний файл как " +
                                              FromUtf8(Home().NativeFolder()) + L"/C/plan.bak. Файл только для чтения."));
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dxf"), damaged);
    EXPECT_EQ(os::ReadFile(L"C:\\plan.bak"), "Только для чтения");
    // Makes the backup writable again, so that the same save can go through.
    ASSERT_EQ(chmod((Home().NativeFolder() + "/C/plan.bak").c_str(), 0644), 0);

    EXPECT_THAT(Run(L"SAVEAS\nC:\\plan"), HasSubstr(L"останется рядом как plan.bak"));
    Run(L":answer yes");
    EXPECT_EQ(os::ReadFile(L"C:\\plan.bak"), damaged);
    // Only the sound line was read, so only that one is in the new file; the skipped record lives
    // on in the backup.
    EXPECT_EQ(LinesIn(L"C:\\plan.dwg"), 1);

    // Asked once: the next save is an ordinary one.
    AddLine(0, 0, 2, 2);
    EXPECT_THAT(Run(L"QSAVE"), Not(HasSubstr(L"Заменить")));
    // ISAVEBAK is still 0, so this save leaves the backup alone and the original stays there.
    EXPECT_EQ(os::ReadFile(L"C:\\plan.bak"), damaged);
    EXPECT_EQ(LinesIn(L"C:\\plan.dwg"), 2);
}

TEST_F(Documents, OpeningRunsNothingThatTheDrawingOrItsFolderHolds) {
    // The same program is planted as plain text, as a field expression, and in two files next to
    // the drawing that share its name. The MENU variable points to that name as well.
    const std::wstring program = L"(command \"RAN\")";
    int runs = 0;
    DefineCommand(L"RAN", [&] { ++runs; });
    Add<GcDbText>(GcGePoint3d(), program);
    Add<GcDbText>(GcGePoint3d(), L"%<\\AcExpr " + program + L">%");
    Db().setVariable(L"MENU", {kDxfText, L"plan"});
    for (const wchar_t* file : {L"C:\\plan.lsp", L"C:\\plan.mnl"}) ASSERT_TRUE(os::WriteFile(file, ToUtf8(program)));

    SaveAndReopen(L"C:\\plan.dwg");
    Run(L"REGEN");
    EXPECT_EQ(runs, 0);
    // Run on purpose, the program does raise the count, so the zero above comes from nothing
    // having started it.
    Run(program);
    EXPECT_EQ(runs, 1);
}

TEST_F(Documents, AModifiedDrawingIsSavedAutomaticallyAndStaysModified) {
    // In minutes: moving the timers on by one minute is enough to trigger the save.
    gcedSetVar(L"SAVETIME", 1);
    AddLine(0, 0, 1, 1);
    const std::wstring said = Do([] { AdvanceTimers(std::chrono::minutes(1)); });
    ASSERT_EQ(os::ListFiles(os::kTempFolder, L"*.sv$").size(), 1);
    const std::string copy = os::NativePath(os::ListFiles(os::kTempFolder, L"*.sv$")[0].path);
    EXPECT_THAT(said, HasSubstr(L"Автоматическое сохранение в " + FromUtf8(copy)));
    // The copy goes to the temporary folder and does not count as saving: the drawing keeps its
    // changes and stays without a name.
    EXPECT_TRUE(curDoc()->isModified());
    EXPECT_FALSE(curDoc()->isNamed());
}

// A text is saved whole whatever its length, and the save says when it is past what a line of the format may hold.
TEST_F(Documents, ASaveSaysThatATextIsLongerThanOtherProgramsMayRead) {
    // Exactly at the limit, so no message is due; one character more, below, brings it.
    Add<GcDbText>(GcGePoint3d(0, 0), std::wstring(2049, L'ж'), 2.5);
    EXPECT_THAT(Run(L"SAVEAS\nC:\\план"), Not(HasSubstr(L"2049")));
    Open<GcDbText>(EntityIds()[0], kForWrite)->setTextString(std::wstring(2050, L'ж'));
    const std::wstring said = Run(L"QSAVE");
    EXPECT_THAT(said,
                HasSubstr(L"\nТекстов длиннее 2049 знаков, предела строки DXF: 1 (длина самого длинного: 2050). "
                          L"Они записаны целиком, но программа, которая держится этого предела, может их обрезать."));
    EXPECT_EQ(One<GcDbText>().textString().size(), 2050u);

    // An automatic save keeps quiet about the length even at 3000 characters. The count of files
    // at the end proves that it did run.
    gcedSetVar(L"SAVETIME", 1);
    Open<GcDbText>(EntityIds()[0], kForWrite)->setTextString(std::wstring(3000, L'ж'));
    EXPECT_THAT(Do([] { AdvanceTimers(std::chrono::minutes(1)); }), Not(HasSubstr(L"2049")));
    EXPECT_EQ(os::ListFiles(os::kTempFolder, L"*.sv$").size(), 1);
}

TEST_F(Documents, VariablesTakeOnlyWhatFits) {
    Db().layerTable().add(L"Оси");
    // Names are accepted in either case, and each value must read back equal to what was set, type
    // included.
    for (const auto& [name, value] : std::vector<std::pair<std::wstring, SysVarValue>>{
             {L"clayer", L"Оси"}, {L"CECOLOR", L"3"}, {L"DIMLFAC", 2.5}, {L"USERR1", -1.0}, {L"HPNAME", L"SOLID"}}) {
        EXPECT_TRUE(gcedSetVar(name, value)) << ToUtf8(name);
        EXPECT_TRUE(gcedGetVar(name) == value) << ToUtf8(name);
    }
    // Each is refused for a reason of its own: a missing layer, a colour number out of range, a
    // zero text height, a fraction for a whole number, a read-only variable and an unknown name.
    for (const auto& [name, value] : std::vector<std::pair<std::wstring, SysVarValue>>{
             {L"CLAYER", L"нет"}, {L"CECOLOR", L"300"}, {L"TEXTSIZE", 0}, {L"LUPREC", 1.5}, {L"DBMOD", 0}, {L"X", 1}})
        EXPECT_FALSE(gcedSetVar(name, value)) << ToUtf8(name);

    AddLine(0, 0, 1, 1);
    // New entities take the current layer and colour, so the variables reach the drawing and not
    // just their own store.
    EXPECT_EQ(Last().layer(), L"Оси");
    EXPECT_EQ(Last().colorIndex(), 3);

    CreateLayout(Db(), L"Лист А1");
    EXPECT_TRUE(gcedSetVar(L"CTAB", L"лист а1"));
    EXPECT_EQ(gcedGetVarInt(L"CVPORT"), 1);
    EXPECT_TRUE(gcedSetVar(L"TILEMODE", 1));
    // Turning TILEMODE on goes back to the model, which is reported like a switch of layout.
    EXPECT_THAT(events, ElementsAre(L"layout Лист А1", L"layout Model"));
}

TEST_F(Documents, SettingsTheSupportPathAndMenusOutlastARestart) {
    ASSERT_TRUE(os::CreateFolder(L"D:\\Lib") && os::WriteFile(L"D:\\Lib\\Стали.txt", ""));
    // The first folder does not exist and must not stop the search from reaching the second.
    gcedSetEnv(L"ACAD", L"C:\\None;D:\\Lib");
    gcedSetVar(L"SAVETIME", 25);
    gcedSetVar(L"CMDECHO", 0);
    AddMenuGroup({L"Quorin++", L"C:\\menu.cuix"});
    Restart();

    EXPECT_TRUE(os::SamePath(gcedFindFile(L"стали.TXT").value_or(L""), L"D:\\Lib\\Стали.txt"));
    EXPECT_EQ(gcedGetVarInt(L"SAVETIME"), 25);
    // Unlike SAVETIME, CMDECHO is not stored: the 0 set before the restart gives way to 1.
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);
    // The group survived the restart, and is found by its name in another case.
    EXPECT_TRUE(RemoveMenuGroup(L"QUORIN++"));
    EXPECT_FALSE(gcedIsMenuGroupLoaded(L"Quorin++"));
}

TEST_F(Documents, AModuleHearsOfEachDrawingOnceAndTakesItsCommandsAlong) {
    const std::wstring path = FromUtf8(BuildPath("test-modules/EditorProbeModule.grx"));
    GcApDocument* first = curDoc();
    Run(L"NEW");
    // Two drawings are open, but on loading message 3 comes only for the current one.
    EXPECT_EQ(LoadModule(path), L"\nmessage 1\nmessage 3");
    // Loading a module that is already loaded sends it nothing.
    EXPECT_EQ(LoadModule(path), L"");
    // Both names run commands that share one counter.
    EXPECT_THAT(Run(L"COUNT\nсчет"), HasSubstr(L"count 2"));

    // The first drawing becomes current for the first time since the load, and only now is the
    // module told of it.
    EXPECT_EQ(Do([=] { gcDocManager().activateDocument(first); }), L"\nmessage 3");
    // The counter is kept for each drawing, so it starts afresh here.
    EXPECT_THAT(Run(L"COUNT"), HasSubstr(L"count 1"));

    EXPECT_EQ(Do([] { gcrxUnloadModule(L"editorprobemodule.grx"); }), L"\nmessage 2");
    // Unloading took the command away with the module.
    RunToFailure(L"COUNT");
    LoadModule(path);
    // Nothing of the old count outlives the unloading, although the drawing is the same.
    EXPECT_THAT(Run(L"COUNT"), HasSubstr(L"count 1"));
    EXPECT_FALSE(gcrxLoadModule(L"Missing.grx"));
}

}  // namespace
