/*
 * Checks the layer that shows Linux files to the program under Windows paths. Each drive is a
 * folder in the home, names match without regard to case, drawings are stored as DXF under DWG
 * names, and shipped files are seen through the user's own. Most of the rest is about writing: new
 * contents replace a file whole or not at all, and permissions, access lists, backups and leftover
 * drafts are handled along the way. The tests often change files with native calls and then look
 * through the os functions, or the other way round. Failures of the disk are produced for real,
 * with a limit on the file size.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileReplacement.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/TextFile.h"
#include "Tests/Support/Environment.h"
#include "Tests/Support/TestHome.h"

using testing::ElementsAre;
using testing::Field;

namespace {

// Each test gets its own home, and so its own set of drives.
class Files : public testing::Test {
protected:
    // The native path of something in the home; drive C is its folder C.
    std::string InHome(const std::string& relative) const { return os::Home() + "/" + relative; }

    TestHome home_;
};

TEST(Path, IsTakenApartAndResolvedAsText) {
    const os::PathParts parts = os::SplitPath(L"\\\\srv\\doc\\v1.2\\план.1.dwg");
    // Only the last dot starts the extension, and the folder keeps the separators at both ends, so
    // the four parts joined give the path again.
    EXPECT_THAT((std::vector{parts.drive, parts.folder, parts.stem, parts.extension}),
                ElementsAre(L"\\\\srv\\doc", L"\\v1.2\\", L"план.1", L".dwg"));
    EXPECT_EQ(os::ParentFolder(L"C:\\a"), L"C:\\");
    // A path from the root cannot climb above it, so the surplus step up is dropped; a relative
    // path keeps its leading one.
    EXPECT_EQ(os::CanonicalPath(L"C:\\a\\.\\..\\..\\b//c\\"), L"C:\\b\\c");
    EXPECT_EQ(os::CanonicalPath(L"..\\a\\..\\b"), L"..\\b");
    // The common folder is found without regard to case, in Cyrillic too. Paths on different
    // drives have no relative form.
    EXPECT_EQ(os::RelativePath(L"C:\\А\\b", L"c:\\а\\d\\e.tsm"), L"..\\d\\e.tsm");
    EXPECT_EQ(os::RelativePath(L"C:\\a", L"C:\\a\\e.tsm"), L".\\e.tsm");
    EXPECT_FALSE(os::RelativePath(L"C:\\a", L"D:\\a\\e.tsm"));
}

TEST_F(Files, NamesMatchWithoutCaseAndStayInsideTheHome) {
    ASSERT_TRUE(os::CreateFolder(L"C:\\Conf"));
    ASSERT_TRUE(os::WriteFile(L"C:\\Conf\\стали.txt", "C245"));
    // A path without a drive is on C, and the result has the spelling found on the disk.
    EXPECT_EQ(os::NativePath(L"\\conf\\СТАЛИ.TXT"), InHome("C/Conf/стали.txt"));
    // Steps up stop at the drive's own folder and do not lead out of the home.
    EXPECT_EQ(os::NativePath(L"d:\\..\\..\\x"), InHome("D/x"));
    EXPECT_EQ(os::NativePath(L"\\\\..\\..\\x"), InHome("Network/x"));
    // Z stands for the root of the native file system.
    EXPECT_EQ(os::NativePath(L"Z:\\USR\\bin"), "/usr/bin");
    // The way back gives a native DXF file its DWG name.
    EXPECT_EQ(os::FullPath(FromUtf8(InHome("C/Conf/a.dxf"))), L"C:\\Conf\\a.dwg");
}

TEST_F(Files, TheDocumentsFolderIsTheUsersOwn) {
    const std::string user = InHome("user");
    std::filesystem::create_directories(user + "/config");
    // The file is written and closed at the end of this statement, before anything reads it.
    std::ofstream(user + "/config/user-dirs.dirs") << "# folders\nXDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n";
    struct Case {
        std::map<std::string, std::string> environment;
        std::string documents;
    };
    // In order of precedence: the variable itself, the user's folder settings file, then the
    // Documents folder in the user's home. An empty variable counts as one that is not set.
    const Case cases[] = {
        {{{"XDG_DOCUMENTS_DIR", user + "/docs"}}, user + "/docs"},
        {{{"XDG_DOCUMENTS_DIR", ""}, {"XDG_CONFIG_HOME", user + "/config"}}, user + "/Документы"},
        {{{"XDG_DOCUMENTS_DIR", ""}, {"XDG_CONFIG_HOME", user + "/nowhere"}}, user + "/Documents"},
    };
    const Environment userHome({{"HOME", user}});
    for (const Case& test : cases) {
        const Environment environment(test.environment);
        // Comes after the case's variables are in place, so that the home is set up with them in
        // force.
        os::SetHome(home_.NativeFolder());
        EXPECT_EQ(os::NativePath(L"C:\\USERS\\User\\documents\\План.dwg"), test.documents + "/План.dxf");
        EXPECT_EQ(os::FullPath(FromUtf8(test.documents + "/a/b.dxf")), L"C:\\Users\\User\\Documents\\a\\b.dwg");
        // Made by the first file written there.
        EXPECT_FALSE(std::filesystem::exists(test.documents));
        EXPECT_TRUE(os::WriteFile(L"C:\\Users\\User\\Documents\\a.txt", "a"));
        EXPECT_TRUE(std::filesystem::is_regular_file(test.documents + "/a.txt"));
    }
}

TEST_F(Files, DrawingsAreDxfFilesUnderTheirDwgNames) {
    ASSERT_TRUE(os::WriteFile(L"C:\\plan.dwg", "new"));
    // The name is matched against the DXF file on the disk, so even the case of a DWG name need
    // not agree.
    EXPECT_EQ(os::NativePath(L"C:\\PLAN.DWG"), InHome("C/plan.dxf"));
    EXPECT_THAT(os::ListFiles(L"C:\\", L"*.dwg"), ElementsAre(Field(&os::FileInfo::path, L"C:\\plan.dwg")));
    EXPECT_TRUE(os::DeleteFile(L"C:\\plan.dwg"));
    EXPECT_FALSE(os::FileExists(L"C:\\plan.dwg"));
}

TEST_F(Files, AUsersFileWinsOverAShippedOneWhichIsNeverTouched) {
    const std::wstring path = L"C:\\Quorin\\App\\Addons\\readme.txt";
    const std::string shipped = os::NativePath(path);
    ASSERT_TRUE(shipped.ends_with("share/Quorin/App/Addons/readme.txt"));
    // There is no copy of the user's to delete, and the shipped file is refused.
    EXPECT_FALSE(os::DeleteFile(path));
    // Even a write addressed to the native path of the shipped file ends up in the user's home.
    ASSERT_TRUE(os::WriteFile(FromUtf8(shipped), "mine"));
    EXPECT_EQ(os::NativePath(path), InHome("C/Quorin/App/Addons/readme.txt"));
    // The two files count as one, and the user's, 4 bytes long, is the one listed.
    EXPECT_THAT(os::ListFiles(os::ParentFolder(path)), ElementsAre(Field(&os::FileInfo::size, 4)));
    EXPECT_TRUE(os::DeleteFile(path));
    // With the user's file gone the shipped one shows through again, still with its own, larger
    // size.
    EXPECT_GT(os::GetFileInfo(path)->size, 4);
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(os::WriteFile(L"C:\\a.txt", "old"));
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit is left as it is, since an ordinary process could not raise it again
    // afterwards.
    const rlimit tiny{10, usual.rlim_max};
    // Passing the size limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = os::WriteFile(L"C:\\a.txt", std::string(100, 'x'));
    // Lifted before the checks, so that the limit applies to nothing but the write under test.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "old");
    // No unfinished draft is left beside the file.
    EXPECT_EQ(os::ListFiles(L"C:\\").size(), 1u);
}

// Contents made as they are written reach the file whole, or, when they give up or the disk refuses a piece, not at
// all, with the disk's own reason.
TEST_F(Files, ContentsWrittenPieceByPieceReplaceTheFileWholeOrNotAtAll) {
    ASSERT_TRUE(os::WriteFile(L"C:\\a.txt", "old"));
    // Makes contents of the given number of pieces, 40 bytes each and each of its own letter, that
    // may report failure after the last one. They stop as soon as a piece is refused.
    const auto pieces = [](int count, bool givesUp) -> os::FileContents {
        return [=](const std::function<bool(std::string_view)>& write) {
            for (int i = 0; i < count; ++i) {
                if (!write(std::string(40, static_cast<char>('a' + i)))) return false;
            }
            return !givesUp;
        };
    };
    ASSERT_TRUE(os::WriteFile(L"C:\\a.txt", pieces(3, false)));
    EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), std::string(40, 'a') + std::string(40, 'b') + std::string(40, 'c'));

    ASSERT_TRUE(os::WriteFile(L"C:\\a.txt", "old"));
    EXPECT_FALSE(os::WriteFile(L"C:\\a.txt", pieces(2, true)));
    // When the contents give up by themselves the disk has no reason to offer, and the write
    // reports EIO.
    EXPECT_EQ(errno, EIO);
    // The exception has to reach the caller unchanged, and the piece already written must not
    // reach the file.
    const os::FileContents throws = [](const std::function<bool(std::string_view)>& write) -> bool {
        write("new");
        throw std::runtime_error("out of memory");
    };
    EXPECT_THROW((void)os::WriteFile(L"C:\\a.txt", throws), std::runtime_error);

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // The first piece of 40 bytes fits, the second crosses the limit of 50.
    const rlimit tiny{50, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = os::WriteFile(L"C:\\a.txt", pieces(3, false));
    // Saved at once, because the calls that follow may change errno.
    const int error = errno;
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "old");
    EXPECT_THAT(os::ListFiles(L"C:\\"), ElementsAre(Field(&os::FileInfo::name, L"a.txt")));
}

// Another program that writes to the file whenever it is read, faster than it is read, would keep the read going
// until memory ran out: the file is read as long as it was when it was opened.
TEST_F(Files, AFileThatGrowsWhileItIsReadIsReadAsItWas) {
    const std::string path = InHome("C/growing.dxf");
    const std::string before(16 << 20, 'a');
    std::ofstream(path, std::ios::binary) << before;
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The watch is in place before the reading starts, so that the first access already wakes the
    // writer.
    ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_ACCESS), 0);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        std::ofstream file(path, std::ios::binary | std::ios::app);
        const std::string more(1 << 20, 'b');
        char events[4096];
        pollfd waiting{watch, POLLIN, 0};
        // Adds at most 32 MB, so the test ends even if the reader were to follow the growth. The
        // short poll lets the loop notice that the reading is over.
        for (int added = 0; !done && added < 32;) {
            if (poll(&waiting, 1, 10) > 0 && read(watch, events, sizeof events) > 0) {
                file << more << std::flush;
                ++added;
            }
        }
    });
    const auto read = os::ReadFile(L"C:\\growing.dxf");
    done = true;
    // The writer still uses the watch until it has ended, so it is closed only after this.
    writer.join();
    close(watch);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), before.size());
    // Compared outside the matcher, which would print 16 MB on failure.
    EXPECT_TRUE(*read == before);
}

// Both kinds of draft, as where the file system has unnamed files and where it has none.
TEST_F(Files, AReplacementLeavesOnlyTheTargetWhetherItSucceedsOrFails) {
    const std::string target = InHome("C/a.txt");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    for (const os::Draft draft : {os::Draft::kUnnamed, os::Draft::kNamed}) {
        SCOPED_TRACE(draft == os::Draft::kNamed ? "named" : "unnamed");
        // The first replacement has no old file to take the place of; the second has one, and must
        // keep its permissions.
        std::filesystem::remove(target);
        ASSERT_TRUE(os::ReplaceFileContents(target, "new", draft));
        EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "new");
        chmod(target.c_str(), 0640);
        ASSERT_TRUE(os::ReplaceFileContents(target, "second", draft));
        EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "second");
        EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));

        const rlimit tiny{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        const bool written = os::ReplaceFileContents(target, std::string(100, 'x'), draft);
        const int error = errno;
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(written);
        EXPECT_EQ(error, EFBIG);
        // Without the folder there is no place even for a draft, and errno says so.
        EXPECT_FALSE(os::ReplaceFileContents(InHome("C/none/a.txt"), "x", draft));
        EXPECT_EQ(errno, ENOENT);
        EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "second");
        EXPECT_THAT(os::ListFiles(L"C:\\"), ElementsAre(Field(&os::FileInfo::name, L"a.txt")));
    }
}

// Rescue copies and versions of a private drawing stay private; the copy is the user's to replace.
TEST_F(Files, ACopyIsOpenToNoMoreUsersThanItsSource) {
    // The permissions of the source, and those the copy must have. A read-only source gives a copy
    // its owner can write, but nobody else gains anything.
    for (const auto& [source, copy] : std::vector<std::pair<int, int>>{
             {0600, 0600}, {0640, 0640}, {0444, 0644}, {0750, 0750}}) {
        ASSERT_TRUE(os::WriteFile(L"C:\\source.txt", "source"));
        // The copy already exists, so this also checks that its earlier permissions do not
        // survive.
        ASSERT_TRUE(os::WriteFile(L"C:\\copy.txt", "old"));
        chmod(InHome("C/source.txt").c_str(), source);
        ASSERT_TRUE(os::CopyFile(L"C:\\source.txt", L"C:\\copy.txt"));
        EXPECT_EQ(os::ReadFile(L"C:\\copy.txt"), "source");
        EXPECT_EQ(std::filesystem::status(InHome("C/copy.txt")).permissions(), std::filesystem::perms(copy)) << source;
        chmod(InHome("C/source.txt").c_str(), 0644);
    }
}

// A version or a rescue copy is open to those who may use its source, and to nobody else, whatever the default access
// list of its folder would give a new file there; the user's extended attributes come along.
TEST_F(Files, ACopyTakesItsSourcesAccessListRatherThanItsFoldersDefault) {
    ASSERT_TRUE(os::CreateFolder(L"C:\\Versions"));
    const std::string source = InHome("C/source.txt"), copy = InHome("C/Versions/copy.txt");
    const auto list = [](const std::string& path) { return RunProgram("getfacl -cp " + path).output; };
    const auto note = [](const std::string& path) {
        // One byte is left over and stays zero, since getxattr does not end the value with one.
        char value[16] = {};
        return getxattr(path.c_str(), "user.note", value, sizeof value - 1) < 0 ? std::string() : std::string(value);
    };
    // The folder now gives another user read and write access to every new file in it, which the
    // copy must not inherit. File systems without access lists fail here, and the test is skipped.
    const ProgramResult opened = RunProgram("setfacl -d -m u:daemon:rw " + InHome("C/Versions"));
    if (opened.status != 0) GTEST_SKIP() << "no access lists here: " << opened.output;
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "a list that lets another user read" : "no list");
        // A write over the old file could carry its list into the round that needs a source
        // without one.
        std::filesystem::remove(source);
        ASSERT_TRUE(os::WriteFile(L"C:\\source.txt", "source"));
        chmod(source.c_str(), 0640);
        if (listed) {
            ASSERT_EQ(RunProgram("setfacl -m u:daemon:r " + source).status, 0);
            ASSERT_EQ(setxattr(source.c_str(), "user.note", "kept", 4, 0), 0);
        }
        ASSERT_TRUE(os::CopyFile(L"C:\\source.txt", L"C:\\Versions\\copy.txt"));
        EXPECT_FALSE(os::LastWriteCaveats().narrowed);
        // Without a list, 0640 alone must remain, with no entry for the user named by the folder.
        EXPECT_THAT(list(copy), testing::HasSubstr(listed ? "user:daemon:r--\n" : "group::r--\nother::---\n"));
        EXPECT_EQ(list(copy), list(source));
        EXPECT_EQ(note(copy), listed ? "kept" : "");
    }
}

// A drawing linked from another disk keeps its backup beside the link, where the old file cannot be linked: there the
// backup is a copy of it, as private as the drawing.
TEST_F(Files, TheBackupOfAFileOnAnotherDiskIsACopy) {
    std::string elsewhere = "/dev/shm/quorin-files-XXXXXX";
    struct stat shm, here;
    // The temporary folder is made last, only once the two disks are known to differ, so a skipped
    // test leaves none behind. The call fills in the X characters of the string in place.
    if (stat("/dev/shm", &shm) != 0 || stat(os::Home().c_str(), &here) != 0 || shm.st_dev == here.st_dev ||
        !mkdtemp(elsewhere.data()))
        GTEST_SKIP() << "no other disk at hand";
    const std::string drawing = elsewhere + "/plan.dxf";
    std::ofstream(drawing) << "old";
    chmod(drawing.c_str(), 0640);
    std::filesystem::create_symlink(drawing, InHome("C/plan.dxf"));

    os::KeepReplaced previous{L"C:\\plan.bak"};
    // The write goes through the link: the link itself stays, and the file on the other disk gets
    // the new contents.
    const bool written = os::WriteFile(L"C:\\plan.dwg", "new", previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(previous.error, 0);
    EXPECT_EQ(os::ReadFile(L"C:\\plan.dwg"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(InHome("C/plan.dxf")));
    EXPECT_EQ(os::ReadFile(L"C:\\plan.bak"), "old");
    EXPECT_EQ(std::filesystem::status(InHome("C/plan.bak")).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(std::filesystem::status(drawing).permissions(), std::filesystem::perms(0640));
    // This folder is outside the test home and has to be removed here.
    std::filesystem::remove_all(elsewhere);
}

// A killed process may have left a draft beside the file; the next write of the file takes it away.
TEST_F(Files, AWriteRemovesTheDraftsOfItsFileThatProcessesWhichAreGoneLeft) {
    // A child that ends at once supplies a process number that belongs to nobody. It must be
    // waited for, because until then it still exists as a zombie.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // The parent of the test is certainly running, so drafts bearing its number are still in use.
    const std::string alive = std::to_string(getppid());
    // Names that only resemble an abandoned draft: the file itself, drafts of a live process, a
    // missing or malformed process number, a suffix in capitals, another file's draft and another
    // extension.
    const std::vector<std::string> kept = {"a.txt",
                                           "a.txt." + alive + ".new",
                                           "a.txt." + alive + ".k2v9.new",
                                           "a.txt.new",
                                           "a.txt.1x.new",
                                           "a.txt." + dead + ".K2.new",
                                           "b.txt." + dead + ".new",
                                           "a.txt." + dead + ".old"};
    for (const std::string& name : kept) std::ofstream(InHome("C/" + name)) << "x";
    // An older version of the product named drafts by the process alone.
    std::ofstream(InHome("C/a.txt." + dead + ".new")) << "a draft";
    std::ofstream(InHome("C/a.txt." + dead + ".0z9q.new")) << "a draft";

    ASSERT_TRUE(os::WriteFile(L"C:\\a.txt", "whole"));
    std::vector<std::string> names;
    // Read natively, so that the names are those on the disk; folders on the drive are passed
    // over.
    for (const auto& entry : std::filesystem::directory_iterator(InHome("C"))) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(kept));
}

TEST_F(Files, IniFilesReadAlikeAndKeepTheirEncodingAndOtherLines) {
    const std::wstring before = L"; заметка\r\n[Общие]\r\n Ключ = \" да \"\r\nПусто=\r\n\r\n[B]\r\nx=1\r\n";
    // Only the changed line is written afresh, without its indent and the spaces round the sign,
    // and with the key spelt as in the file. The new key goes after the last one of its section,
    // before the blank line.
    const std::wstring after = L"; заметка\r\n[Общие]\r\nКлюч=нет\r\nПусто=\r\nНовый=1\r\n\r\n[B]\r\nx=1\r\n";
    const std::function<std::string(std::wstring_view)> encodings[] = {
        ToAnsi, ToUtf8, [](std::wstring_view text) { return "\xFF\xFE" + ToUtf16(text); }};
    for (const auto& encode : encodings) {
        ASSERT_TRUE(os::WriteFile(L"C:\\a.ini", encode(before)));
        // The quotes are removed, but the spaces they protect are kept.
        EXPECT_EQ(os::ReadIni(L"C:\\a.ini", L"ОБЩИЕ", L"ключ"), L" да ");
        EXPECT_EQ(os::ReadIni(L"C:\\a.ini", L"Общие", L"Пусто"), L"");
        // A missing key gives no value at all, unlike a key with an empty one.
        EXPECT_FALSE(os::ReadIni(L"C:\\a.ini", L"Общие", L"x"));

        ASSERT_TRUE(os::WriteIni(L"C:\\a.ini", L"общие", L"КЛЮЧ", L"нет"));
        ASSERT_TRUE(os::WriteIni(L"C:\\a.ini", L"общие", L"Новый", L"1"));
        EXPECT_EQ(os::ReadIni(L"C:\\a.ini", L"Общие", L"Ключ"), L"нет");
        EXPECT_EQ(os::ReadFile(L"C:\\a.ini"), encode(after));
    }
}

TEST_F(Files, ANewTextFileIsAnsiUnlessThatWouldLoseText) {
    ASSERT_TRUE(os::WriteLines(L"C:\\a.txt", {L"кг"}));
    // The two letters in the Cyrillic ANSI code page, one byte each.
    EXPECT_EQ(os::ReadFile(L"C:\\a.txt"), "\xEA\xE3\r\n");
    // The first text has a letter that the code page lacks. The second fits, but its two bytes, C4
    // B8, also form a valid UTF-8 character, so it would be read back as something else.
    for (const std::wstring text : {L"Ø12", L"Дё"}) {
        ASSERT_TRUE(os::WriteTextFile(L"C:\\" + text, text));
        EXPECT_EQ(os::ReadTextFile(L"C:\\" + text), text);
    }
}

}  // namespace

namespace {

TEST_F(Files, AWatchSeesOwnWritesAtOnceAndOthersAMomentLater) {
    const std::wstring path = L"C:\\Users\\User\\base.txt";
    os::FileWatch watch;
    // The first question about a path answers yes, even though there is no file yet; each answer
    // then becomes the state that the next one is compared with.
    EXPECT_TRUE(watch.HasChanged(path));
    EXPECT_FALSE(watch.HasChanged(path));
    ASSERT_TRUE(os::WriteFile(path, "one"));
    EXPECT_TRUE(watch.HasChanged(path));
    EXPECT_FALSE(watch.HasChanged(path));

    // Another program writes behind the process's back.
    std::FILE* file = std::fopen(os::NativePath(path).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("two and more", file);
    std::fclose(file);
    // A change from outside is noticed only after a short delay, unlike the process's own write
    // above, which is seen without any pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(watch.HasChanged(path));
    EXPECT_FALSE(watch.HasChanged(path));
}

}  // namespace
