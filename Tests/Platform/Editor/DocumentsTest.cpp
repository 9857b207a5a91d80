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

    void Note(const std::wstring& event, const GcApDocument* document) {
        events.push_back(event + L" " + document->docTitle());
    }

    std::vector<std::wstring> events;
};

TEST_F(Documents, SwitchingAndClosingTellTheReactorsAndKeepTheWorkingDatabase) {
    GcApDocument* first = curDoc();
    Run(L"NEW");
    AddLine(0, 0, 1, 1);
    Do([] { gcDocManager().closeDocument(curDoc()); });
    Run(L":answer cancel");
    EXPECT_EQ(gcDocManager().documentCount(), 2);

    Do([] { gcDocManager().closeDocument(curDoc()); });
    Run(L":answer no");
    EXPECT_THAT(events, ElementsAre(L"created Чертеж2.dwg", L"leaving Чертеж1.dwg", L"entering Чертеж2.dwg",
                                    L"closing Чертеж2.dwg", L"entering Чертеж1.dwg"));
    EXPECT_EQ(&Db(), first->database());

    EXPECT_THAT(Run(L"CLOSE\nLINE"), HasSubstr(L"Нет открытых документов."));
    EXPECT_FALSE(DocumentLock());
    EXPECT_FALSE(gcedGetVar(L"CLAYER"));
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);
}

TEST_F(Documents, ASwitchCancelsTheWaitingPromptAndQueuedTextActivatesItsDocument) {
    GcApDocument* first = curDoc();
    Run(L"NEW\nLINE 0,0 1,1");
    GcApDocument* second = curDoc();
    Do([=] { gcDocManager().activateDocument(first); });
    EXPECT_EQ(curDoc(), first);
    EXPECT_EQ(CurrentlyExpectedInput(), ExpectedInput::kCommand);
    EXPECT_EQ(Count(), 0);

    Do([=] { gcDocManager().sendStringToExecute(second, L"_LINE 5,5 6,6  "); });
    EXPECT_EQ(curDoc(), second);
    EXPECT_EQ(Count(), 2);
}

TEST_F(Documents, SavingNamesTheDrawingAndAFailureLeavesItModified) {
    AddLine(0, 0, 1, 1);
    EXPECT_THAT(RunToFailure(L"SAVEAS\nC:\\нет\\план"), HasSubstr(L"не сохранен"));
    EXPECT_EQ(gcedGetVarInt(L"DBMOD"), 1);

    events.clear();
    SaveAndReopen(L"C:\\план 1.dwg");
    EXPECT_THAT(events, testing::IsSupersetOf({L"saving", L"saved C:\\план 1.dwg", L"opened C:\\план 1.dwg"}));
    EXPECT_EQ(gcedGetVarInt(L"DBMOD"), 0);
    EXPECT_EQ(Count<GcDbLine>(), 1);

    Run(L"OPEN\nc:\\ПЛАН 1.dxf");
    EXPECT_EQ(gcDocManager().documentCount(), 1);
    EXPECT_THAT(RunToFailure(L"NEW\nSAVEAS\nC:\\план 1.dwg"), HasSubstr(L"открыт в другом окне"));
}

TEST_F(Documents, OpeningRunsNothingThatTheDrawingOrItsFolderHolds) {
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
    Run(program);
    EXPECT_EQ(runs, 1);
}

TEST_F(Documents, AModifiedDrawingIsSavedAutomaticallyAndStaysModified) {
    gcedSetVar(L"SAVETIME", 1);
    AddLine(0, 0, 1, 1);
    const std::wstring said = Do([] { AdvanceTimers(std::chrono::minutes(1)); });
    ASSERT_EQ(os::ListFiles(os::kTempFolder, L"*.sv$").size(), 1);
    const std::string copy = os::NativePath(os::ListFiles(os::kTempFolder, L"*.sv$")[0].path);
    EXPECT_THAT(said, HasSubstr(L"Автоматическое сохранение в " + FromUtf8(copy)));
    EXPECT_TRUE(curDoc()->isModified());
    EXPECT_FALSE(curDoc()->isNamed());
}

TEST_F(Documents, VariablesTakeOnlyWhatFits) {
    Db().layerTable().add(L"Оси");
    for (const auto& [name, value] : std::vector<std::pair<std::wstring, SysVarValue>>{
             {L"clayer", L"Оси"}, {L"CECOLOR", L"3"}, {L"DIMLFAC", 2.5}, {L"USERR1", -1.0}, {L"HPNAME", L"SOLID"}}) {
        EXPECT_TRUE(gcedSetVar(name, value)) << ToUtf8(name);
        EXPECT_TRUE(gcedGetVar(name) == value) << ToUtf8(name);
    }
    for (const auto& [name, value] : std::vector<std::pair<std::wstring, SysVarValue>>{
             {L"CLAYER", L"нет"}, {L"CECOLOR", L"300"}, {L"TEXTSIZE", 0}, {L"LUPREC", 1.5}, {L"DBMOD", 0}, {L"X", 1}})
        EXPECT_FALSE(gcedSetVar(name, value)) << ToUtf8(name);

    AddLine(0, 0, 1, 1);
    EXPECT_EQ(Last().layer(), L"Оси");
    EXPECT_EQ(Last().colorIndex(), 3);

    CreateLayout(Db(), L"Лист А1");
    EXPECT_TRUE(gcedSetVar(L"CTAB", L"лист а1"));
    EXPECT_EQ(gcedGetVarInt(L"CVPORT"), 1);
    EXPECT_TRUE(gcedSetVar(L"TILEMODE", 1));
    EXPECT_THAT(events, ElementsAre(L"layout Лист А1", L"layout Model"));
}

TEST_F(Documents, SettingsTheSupportPathAndMenusOutlastARestart) {
    ASSERT_TRUE(os::CreateFolder(L"D:\\Lib") && os::WriteFile(L"D:\\Lib\\Стали.txt", ""));
    gcedSetEnv(L"ACAD", L"C:\\None;D:\\Lib");
    gcedSetVar(L"SAVETIME", 25);
    gcedSetVar(L"CMDECHO", 0);
    AddMenuGroup({L"Quorin++", L"C:\\menu.cuix"});
    Restart();

    EXPECT_TRUE(os::SamePath(gcedFindFile(L"стали.TXT").value_or(L""), L"D:\\Lib\\Стали.txt"));
    EXPECT_EQ(gcedGetVarInt(L"SAVETIME"), 25);
    EXPECT_EQ(gcedGetVarInt(L"CMDECHO"), 1);
    EXPECT_TRUE(RemoveMenuGroup(L"QUORIN++"));
    EXPECT_FALSE(gcedIsMenuGroupLoaded(L"Quorin++"));
}

TEST_F(Documents, AModuleHearsOfEachDrawingOnceAndTakesItsCommandsAlong) {
    const std::wstring path = FromUtf8(BuildPath("test-modules/EditorProbeModule.grx"));
    GcApDocument* first = curDoc();
    Run(L"NEW");
    EXPECT_EQ(LoadModule(path), L"\nmessage 1\nmessage 3");
    EXPECT_EQ(LoadModule(path), L"");
    EXPECT_THAT(Run(L"COUNT\nсчет"), HasSubstr(L"count 2"));

    EXPECT_EQ(Do([=] { gcDocManager().activateDocument(first); }), L"\nmessage 3");
    EXPECT_THAT(Run(L"COUNT"), HasSubstr(L"count 1"));

    EXPECT_EQ(Do([] { gcrxUnloadModule(L"editorprobemodule.grx"); }), L"\nmessage 2");
    RunToFailure(L"COUNT");
    LoadModule(path);
    EXPECT_THAT(Run(L"COUNT"), HasSubstr(L"count 1"));
    EXPECT_FALSE(gcrxLoadModule(L"Missing.grx"));
}

}  // namespace
