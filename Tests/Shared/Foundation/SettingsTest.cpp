/*
 * Checks where settings are kept and how files and paths are handled. A setting may come from the
 * administrator's INI, the drawing's dictionary, the user's INI or a default, and the tests plant
 * different values in these places to see which one wins. Others follow values through saving and
 * reopening, through a failed write and through SettingsExchange, which can be confined to the
 * drawing or to the INI files. The Paths tests and the last two Settings tests cover path
 * splitting, line reading and the spelling of names on disk.
 */
#include <sys/resource.h>

#include <csignal>

#include "Platform/Editor/DocManager.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/TextFile.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/FileUtil.h"
#include "Shared/Foundation/Path.h"
#include "Shared/Foundation/SettingsExchange.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tests/Support/HostTest.h"

namespace {

using Settings = HostTest;

TEST_F(Settings, AdministratorThenDrawingThenUserThenDefault) {
    // The default is 9, so a 9 means that no source answered. The steps below add sources one at a
    // time, and the order of the writes matters.
    const auto value = [] { return CDrawEntity::GetSettingInt(L"General", L"Key", 9); };
    EXPECT_EQ(value(), 9);
    // A number is read from the leading digits: "7abc" counts as 7.
    CDrawEntity::WriteUserIni(L"General", L"Key", L"7abc");
    EXPECT_EQ(value(), 7);
    CDrawEntity::SetSettingInt(L"Other", L"Key", 5);  // the drawing knows no sections
    // The drawing's value now beats the 7 in the user's INI.
    EXPECT_EQ(value(), 5);
    EXPECT_EQ(CDrawEntity::GetSettingString(L"General", L"Key"), L"7abc");  // nor does a number answer for a text
    // An empty administrator's value does not override the drawing, but the "0" written below is a
    // real value and does.
    os::WriteIni(CDrawEntity::GetAdminIniPath(), L"General", L"Key", L"");
    EXPECT_EQ(value(), 5);
    os::WriteIni(CDrawEntity::GetAdminIniPath(), L"General", L"Key", L"0");
    EXPECT_EQ(value(), 0);
}

TEST_F(Settings, DrawingValuesSurviveSaving) {
    // The list mixes an empty first item, a very long one and a short one. Loading must return the
    // same number of items, at full length and in the same order.
    const std::vector<std::wstring> list{L"", std::wstring(3000, L'я'), L"б"};
    const GcDbObjectId line = AddLine(0, 0, 1, 1);
    CDrawEntity::SaveStringListSetting(list, L"List");
    CDrawEntity::SetSettingDouble(L"General", L"Real", 0.1);
    CDrawEntity::SetSettingString(L"General", L"Text", L"да");
    // The marker for mixed values must not be stored: the text is still "да" after reopening.
    CDrawEntity::SetSettingString(L"General", L"Text", kMixedValue, true);
    CDrawEntity::WriteDictObjectId(line, L"Line");
    CDrawEntity::WriteDictObjectId({}, L"Nothing");
    SaveAndReopen();

    EXPECT_EQ(CDrawEntity::LoadStringListSetting(L"List"), list);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"General", L"Real"), 0.1);
    EXPECT_EQ(CDrawEntity::GetSettingString(L"General", L"Text"), L"да");
    // The texts set above stayed in the drawing and were not copied to the INI file.
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Text", L"none"), L"none");
    // The id taken before saving belongs to the old database, so the stored one is compared with
    // the line found in the reopened drawing.
    EXPECT_EQ(CDrawEntity::ReadDictObjectId(L"Line"), One().objectId());
    EXPECT_EQ(CDrawEntity::ReadDictObjectId(L"Nothing"), GcDbObjectId());
}

TEST_F(Settings, AListIsSavedWholeOrNotAtAll) {
    // The items and their count are stored under separate keys, which is why a half-finished save
    // could leave them in disagreement.
    const auto load = [] { return CDrawEntity::LoadStringList(L"Dictionary", L"Oboz", L"Dictionary", L"CountOboz"); };
    const auto save = [](const std::vector<std::wstring>& list) {
        return CDrawEntity::SaveStringList(list, L"Dictionary", L"Oboz", L"Dictionary", L"CountOboz");
    };
    const std::vector<std::wstring> old{L"ГОСТ 8509-93", L"С245", L"Уголок"};
    ASSERT_TRUE(save(old));
    std::vector<std::wstring> longer = old;
    // Twenty phrases take far more than the 100 spare bytes granted below, so the write is bound
    // to hit the limit.
    for (int i = 0; i < 20; ++i) longer.push_back(L"Фраза " + std::to_wstring(i));

    // As on a full disk: the file may grow a little, but not by the whole list.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit alone is lowered. The hard limit keeps its old value, so the process may
    // raise the soft one again afterwards.
    const rlimit small{static_cast<rlim_t>(os::GetFileInfo(CDrawEntity::GetUserIniPath())->size + 100), limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = save(longer);
    // The limit holds for the whole process, so it is lifted before the checks, and the signal
    // handler is put back after that.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    // After the failed save the old list must still be complete: neither a shortened list nor a
    // new count over old items.
    EXPECT_EQ(load(), old);
    EXPECT_THAT(Output(), HasSubstr(L"Список не сохранен."));
    EXPECT_TRUE(save(longer));
    EXPECT_EQ(load(), longer);
}

// What the drawing alone keeps, in the settings dictionary or in one of its own, never reaches the INI files: not even
// a forced administrator's value is read for it, and a default stays in the drawing.
TEST_F(Settings, AnExchangeForTheDrawingAloneLeavesTheIniFilesAlone) {
    os::WriteIni(CDrawEntity::GetAdminIniPath(), L"General", L"Number", L"5");
    // The entries hold text under a name that is later read as a number, in the settings
    // dictionary and in a separate one, so each of the two exchanges meets the wrong kind.
    CDrawEntity::WriteDictString(L"текст", L"Number");
    CDrawEntity::WriteDictString(L"текст", L"Number", L"OTHER_DICT");
    for (const SettingsExchange& stored : {SettingsExchange(SettingsExchange::kLoad, SettingsExchange::kDrawingOnly),
                                           SettingsExchange(SettingsExchange::kLoad).InDictionary(L"OTHER_DICT")}) {
        int number = 0;
        stored.Value(L"Number", number, 9);
        EXPECT_EQ(number, 9);  // an entry of another kind is none
        // Reset to a value that is neither the default nor the administrator's, so the 5 below
        // must come from the call.
        number = 3;
        stored.InSection(L"General").Value(L"Number", number, 9);
        EXPECT_EQ(number, 5);  // a section reaches the files again
    }
    double real = 2.5;
    std::wstring text = L"да";
    // Even an exchange created with Saving(true) must keep its values out of the INI files once it
    // is bound to a dictionary.
    const SettingsExchange own = SettingsExchange::Saving(true).InDictionary(L"OTHER_DICT");
    own.Value(L"Real", real, 0.0);
    own.Value(L"Text", text);
    EXPECT_EQ(CDrawEntity::ReadDictDouble(L"Real", L"OTHER_DICT"), 2.5);
    EXPECT_EQ(CDrawEntity::ReadDictString(L"Text", L"OTHER_DICT"), L"да");
    // The text went to the named dictionary and not to the settings dictionary that is read when
    // no name is given.
    EXPECT_FALSE(CDrawEntity::ReadDictString(L"Text"));
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Text", L"none"), L"none");
}

// What only the INI files may hold is read from them alone, the administrator's first, and always stored in the user's.
TEST_F(Settings, AnExchangeForTheIniFilesLeavesTheDrawingAlone) {
    // The drawing holds values under the same names. The exchange must pass them over and return
    // the defaults until an INI file has the entries.
    CDrawEntity::WriteDictInt(5, L"Count");
    CDrawEntity::WriteDictString(L"из чертежа", L"Command");
    const SettingsExchange loading = SettingsExchange(SettingsExchange::kLoad).InIniFiles(L"Bar");
    int count = 0;
    std::wstring command;
    loading.Value(L"Count", count, 9);
    loading.Value(L"Command", command, L"_.OPEN");
    EXPECT_EQ(count, 9);
    EXPECT_EQ(command, L"_.OPEN");
    os::WriteIni(CDrawEntity::GetUserIniPath(), L"Bar", L"Count", L"3");
    os::WriteIni(CDrawEntity::GetAdminIniPath(), L"Bar", L"Command", L"_.CLOSE");
    loading.Value(L"Count", count, 9);
    loading.Value(L"Command", command, L"_.OPEN");
    EXPECT_EQ(count, 3);
    EXPECT_EQ(command, L"_.CLOSE");

    double real = 2.5;
    // Saving writes the real to the user's INI as the text 2.5 and leaves no entry in the drawing.
    SettingsExchange(SettingsExchange::kSave).InIniFiles(L"Bar").Value(L"Real", real, 0.0);
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Bar", L"Real"), L"2.5");
    EXPECT_FALSE(CDrawEntity::ReadDictDouble(L"Real"));
}

TEST_F(Settings, TheScaleBelongsToTheSpaceAndIsSavedAsDefaultEvenWhenUnchanged) {
    // The scale is already 1, so the drawing stays unmodified, but the request to store it as the
    // default is still carried out.
    CDrawEntity::SetQuorinScale(1, true);
    EXPECT_FALSE(curDoc()->isModified());
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"General", L"Scale"), L"1");

    CDrawEntity::SetQuorinScale(100);
    // TILEMODE 0 switches to paper space, which has its own scale, still 1. Back in model space
    // the 100 is found again.
    Run(L"SETVAR\nTILEMODE\n0");
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 1);
    Run(L"SETVAR\nTILEMODE\n1");
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 100);
}

TEST_F(Settings, StandInFilesNestAndConfigurationFilesCanBeRedirected) {
    os::WriteIni(L"C:\\a.ini", L"S", L"K", L"5000000000");
    os::WriteIni(L"C:\\b.ini", L"Default", L"K", L"A|B");
    {
        const UserIniScope outer(L"C:\\a.ini");
        { const UserIniScope inner(L"C:\\b.ini"); }
        // The value exceeds 32 bits, so reading it through a plain int would lose it.
        EXPECT_EQ(CDrawEntity::GetSettingInt64(L"S", L"K"), 5'000'000'000);
    }
    EXPECT_EQ(CDrawEntity::GetUserIniPath(), L"C:\\Quorin\\App\\Quorin++.ini");
    EXPECT_EQ(CDrawEntity::GetConfigFilePath(L"own.ini"), L"C:\\Quorin\\App\\own.ini");
    // An entry in section Config, named after a configuration file, redirects that file to another
    // path. The next call therefore reads b.ini, and the bar in its value becomes a line break.
    CDrawEntity::WriteUserIni(L"Config", L"own.ini", L"C:\\b.ini");
    EXPECT_EQ(CDrawEntity::GetLocaleString(L"own.ini", L"", L"K", false, true), L"A\nB");
}

TEST_F(Settings, FieldsFollowTheCommandsThatTheFlagsName) {
    // _uv passes with no setting made, whereas REGEN has to be enabled. Value 2 enables REGEN but
    // not PLOT, and the case of the command name does not matter.
    EXPECT_TRUE(CDrawEntity::CheckIsUpdateFields(L"_uv"));
    EXPECT_FALSE(CDrawEntity::CheckIsUpdateFields(L"REGEN"));
    CDrawEntity::SetSettingInt(L"General", L"Specialization", 2);
    EXPECT_TRUE(CDrawEntity::CheckIsUpdateFields(L"regen"));
    EXPECT_FALSE(CDrawEntity::CheckIsUpdateFields(L"PLOT"));
}

TEST_F(Settings, AFolderWithoutBasesGivesWayToTheShippedOne) {
    // No such folder has been created, so GetDBPath must print a message and return the folder
    // next to the program.
    CDrawEntity::SetSettingString(L"Settings", L"DBPath", L"D:\\Базы");
    EXPECT_THAT(Do([] { EXPECT_EQ(GetDBPath(), L"C:\\Quorin\\App\\DB"); }), HasSubstr(L"Не найден путь к базам."));
}

TEST_F(Settings, LispFilesAreLoadedWhateverTheirNames) {
    os::CreateFolder(L"C:\\Lisp");
    // The file name contains quotes and brackets that form LISP code of their own. If the name
    // were pasted unescaped into a load expression, 666 would be printed.
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Lisp\\b\")(princ 666)(princ \".LSP", L"(princ \"второй\")"));
    ASSERT_TRUE(os::WriteTextFile(L"C:\\Lisp\\A.lsp", L"(princ \"первый\")"));
    const std::wstring printed = Do([] { SystemUtil::LoadFiles(L"C:\\Lisp", false); });
    // Files load in the order of their names regardless of case, although this one was written
    // last. A missing text gives npos, which would also satisfy this comparison for the second
    // file, so the next line looks for it separately.
    EXPECT_LT(printed.find(L"первый"), printed.find(L"второй"));
    EXPECT_THAT(printed, testing::AllOf(HasSubstr(L"второй"), Not(HasSubstr(L"666"))));
    EXPECT_EQ(SystemUtil::MakeSiblingModuleName(L"qnSumora"), L"qnSumorax64.grx");
}

TEST(Paths, RelativeAndAbsoluteFormsUndoEachOther) {
    const std::wstring base = L"C:\\a\\x.dwg";
    // Paths are relative to the folder of the base file, C:\a. A file in that folder gets ".\", a
    // deeper one gets no prefix, and another drive or a network share stays absolute.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"C:\\a\\b\\c.dwg", L"b\\c.dwg"},
                                                               {L"C:\\a\\c.dwg", L".\\c.dwg"},
                                                               {L"C:\\d\\c.dwg", L"..\\d\\c.dwg"},
                                                               {L"D:\\a\\c.dwg", L"D:\\a\\c.dwg"},
                                                               {L"\\\\srv\\doc\\c.dwg", L"\\\\srv\\doc\\c.dwg"}};
    for (const auto& [absolute, relative] : cases) {
        EXPECT_EQ(MakeRelativePath(absolute, base), relative);
        EXPECT_EQ(MakeAbsolutePath(relative, base), absolute);
    }
    // A bare name cannot stand in the table above: it becomes C:\a\c.dwg, but the way back gives
    // ".\c.dwg".
    EXPECT_EQ(MakeRelativePath(L"c.dwg", base), L"c.dwg");
    EXPECT_EQ(MakeAbsolutePath(L"c.dwg", base), L"C:\\a\\c.dwg");
}

TEST(Paths, FolderNamesStayWholeAndArgumentsAreParsed) {
    // As a folder, the last part "v1.2" must not be split into a name and an extension.
    EXPECT_EQ(CPath(L"C:\\a\\v1.2", CPath::Form::kFolder).GetPath(), L"C:\\a\\v1.2\\");
    EXPECT_EQ(CPath(L"\\abc\\d\\", CPath::Form::kFolder).GetFolderPart(0), L"abc");
    // Two backslashes in a row hold an empty part; a network path's parts begin with its server.
    const struct {
        const wchar_t* path;
        std::vector<std::wstring> parts;
    } kFolders[] = {{L"C:\\a\\b\\c.dwg", {L"a", L"b"}},
                    {L"C:\\a\\\\b\\c.dwg", {L"a", L"", L"b"}},
                    {L"a\\\\b\\c.dwg", {L"a", L"", L"b"}},
                    {L"\\\\srv\\doc\\c.dwg", {L"srv", L"doc"}},
                    {L"c.dwg", {}}};
    for (const auto& [path, parts] : kFolders) {
        const CPath parsed(path);
        std::vector<std::wstring> found;
        for (int i = 0; i < parsed.GetFolderPartCount(); ++i) found.push_back(parsed.GetFolderPart(i));
        EXPECT_EQ(found, parts) << path;
        // An index just past the last part gives empty text.
        EXPECT_EQ(parsed.GetFolderPart(parsed.GetFolderPartCount()), L"");
    }

    CPath command(L"\"C:\\my tools\\t.exe\" /a 1 -b \"x y\" /c", CPath::Form::kCommandLine);
    EXPECT_EQ(command.GetFileName(), L"t.exe");
    // The search ignores both the switch sign and case, so "/B" finds "-b", and the value comes
    // back without its quotes.
    EXPECT_EQ(command.GetArgument(command.FindArgument(L"/B")).value, L"x y");
    command.SetArgument(L"/c", L"2");
    // Removing argument 0 takes "/a" together with its value 1. The remaining text puts the quotes
    // back around the value that contains a space.
    command.RemoveArgument(0);
    EXPECT_EQ(command.GetArgumentText(), L"-b \"x y\" /c 2");
}

TEST(Paths, FileNamesAndParentFoldersStopAtTheLastBackslash) {
    const struct {
        const wchar_t* path;
        const wchar_t* name;
        const wchar_t* extension;
        const wchar_t* parent;
    } cases[] = {{L"C:\\a\\b.dwg", L"b", L".dwg", L"C:\\a"}, {L"C:\\a\\", L"C:\\a\\", L"", L"C:\\a\\"},
                 {L"C:\\a\\b.", L"b.", L"", L"C:\\a"},       {L"b.tar.gz", L"b.tar", L".gz", L"b.tar.gz"},
                 {L"C:\\a.b\\c", L"c", L"", L"C:\\a.b"},     {L"", L"", L"", L""}};
    for (const auto& c : cases) {
        std::wstring extension;
        EXPECT_EQ(CDrawEntity::SplitFileName(c.path, &extension), c.name) << ToUtf8(c.path);
        EXPECT_EQ(extension, c.extension) << ToUtf8(c.path);
        EXPECT_EQ(CDrawEntity::GetParentFolder(c.path), c.parent) << ToUtf8(c.path);
    }
    // Without the second argument the extension stays in the name.
    EXPECT_EQ(CDrawEntity::SplitFileName(L"C:\\a\\b.dwg"), L"b.dwg");
}

TEST(Paths, NetworkPathsNameTheirServerAndRelativeOnesHaveNoLabel) {
    EXPECT_EQ(CPath(L"\\\\srv\\doc\\c.dwg").GetVolumeLabel(true), L"srv");
    EXPECT_EQ(CPath(L"a\\c.dwg").GetVolumeLabel(true), L"");
    CPath path(L"C:\\a\\c.dwg");
    const wchar_t* buffer = path.GetPathBuffer();
    EXPECT_EQ(std::wstring(buffer), L"C:\\a\\c.dwg");
}

TEST_F(Settings, LinesAreReadInPiecesOfTheReadersLength) {
    const std::wstring path = L"C:\\lines.txt";
    const std::wstring longLine(3000, L'я');
    ASSERT_TRUE(os::WriteTextFile(path, L"  first \t\n\n" + longLine + L"\n  last  "));

    os::TextReader file(path);
    std::vector<std::wstring> lines;
    for (std::wstring line; ReadTextLine(file, line, false);) lines.push_back(line);
    // ReadTextLine keeps blanks and empty lines and returns at most 2047 characters at a time: the
    // 3000-character line arrives as 2047 + 953. The last line needs no line break.
    EXPECT_THAT(lines, ElementsAre(L"  first \t", L"", longLine.substr(0, 2047), longLine.substr(2047), L"  last  "));
    EXPECT_THAT(ReadNonEmptyLines(path),
                ElementsAre(L"first", longLine.substr(0, 2047), longLine.substr(2047), L"last"));

    os::TextReader again(path);
    std::wstring line;
    ASSERT_TRUE(CDrawEntity::ReadLineTrimmed(again, line));
    // ReadLineTrimmed removes blanks at the end but not at the start. It keeps empty lines and
    // reads in pieces of 255.
    EXPECT_EQ(line, L"  first");
    ASSERT_TRUE(CDrawEntity::ReadLineTrimmed(again, line));
    EXPECT_EQ(line, L"");
    ASSERT_TRUE(CDrawEntity::ReadLineTrimmed(again, line));
    EXPECT_EQ(line, longLine.substr(0, 255));

    os::TextReader missing(L"C:\\no such file.txt");
    EXPECT_FALSE(ReadTextLine(missing, line, true));
    // A failed read leaves the previous content of the line untouched.
    EXPECT_EQ(line, longLine.substr(0, 255));
}

TEST_F(Settings, TheLongFormOfAPathIsSpeltAsTheDiskHasIt) {
    ASSERT_TRUE(os::CreateFolder(L"C:\\Data"));
    ASSERT_TRUE(os::WriteFile(L"C:\\Data\\Plan.dxf", "0\nEOF\n"));
    // The file on disk is Plan.dxf, yet the drawing is asked for as dwg: the letter case comes
    // from the disk and the extension from the request.
    EXPECT_EQ(CPath(L"c:\\DATA\\plan.dwg").GetLongPath(), L"C:\\Data\\Plan.dwg");
    EXPECT_EQ(CPath(L"c:\\DATA\\plan.dwg").GetShortPath(), L"C:\\Data\\Plan.dwg");
    // The long form exists only for a file that can be found, otherwise the text is empty.
    EXPECT_EQ(CPath(L"C:\\Data\\other.dwg").GetLongPath(), L"");
    // The size is that of the stored text: "0", a newline, "EOF" and a newline make 6 bytes.
    EXPECT_EQ(CPath(L"C:\\Data\\Plan.dwg").GetFileInformation()->size, 6);
    EXPECT_TRUE(CDrawEntity::FileExists(L"C:\\Data")) << "a folder counts";
    EXPECT_FALSE(CDrawEntity::FileExists(L"C:\\Data\\other.dwg"));
}

}  // namespace
