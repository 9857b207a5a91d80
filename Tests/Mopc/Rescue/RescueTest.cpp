/*
 * Runs the SOS command on drawings and folders prepared with damage or litter, and checks what it
 * mends, removes and leaves alone. Each test sets up its case, passes its choices to the dialog
 * and then looks at the same objects or files again. The choices are stored, so a second run
 * within a test starts from those of the first.
 */
#include <cstring>
#include <filesystem>

#include "Platform/Database/Dictionary.h"
#include "Platform/Database/Entities/BlockReference.h"
#include "Platform/Database/Entities/Line.h"
#include "Platform/Database/Entities/Polyline.h"
#include "Platform/Database/Entities/Polyline3d.h"
#include "Platform/Database/Entities/Viewport.h"
#include "Platform/Database/Foreign/ForeignObject.h"
#include "Platform/Database/Tables/BlockTableRecord.h"
#include "Platform/Editor/SystemVariables.h"
#include "Platform/Os/Clock.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/Registry.h"
#include "Platform/Os/Shell.h"
#include "Platform/Windows/MessageLoop.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"

namespace {

struct Rescue : HostTest {
    Rescue() : HostTest({kMopcModule}) {}

    // The closing click is joined straight on, so choices that are not empty must end with a line
    // break.
    std::wstring RunSos(const std::wstring& choices = L"") { return Run(L"SOS\n" + choices + L":click 1"); }

    // Makes a file last written the given number of days and five seconds ago. It holds one byte
    // by default, because an empty file is cleaned up whatever its age.
    static std::wstring MakeFile(std::wstring_view folder, std::wstring_view name, int age, const char* bytes = "x") {
        const std::wstring path = os::JoinPath(folder, name);
        // The folder is taken from the joined path, since the name may bring a subfolder, as
        // sub\\old.tmp does.
        os::CreateFolder(os::ParentFolder(path));
        EXPECT_TRUE(os::WriteFile(path, bytes));
        os::SetWriteTime(path, os::Now() - age * os::kMillisecondsPerDay - 5000);
        return path;
    }
};

TEST_F(Rescue, RestoresVariablesPurgesAndKeepsItsChoices) {
    gcedSetVar(L"PICKADD", 0);
    gcedSetVar(L"MIRRTEXT", 1);
    CDrawEntity::GetOrCreateLayer(L"Пустой");
    // The insert keeps the block in use, so the purge leaves it and its line can be examined.
    const auto& tick = *Peek<GcDbBlockReference>(AddInsert(L"_Oblique", {}));
    // A negative save interval is refused with a message.
    EXPECT_THAT(Run(L"SOS\n:set 245 -1\n:click 1\n:click 2"), HasSubstr(L"не может быть меньше 0"));

    RunSos(L":check 240 0\n:check 258 1\n:check 247 1\n:set 245 7\n");
    EXPECT_EQ(gcedGetVarInt(L"PICKADD"), 1);
    EXPECT_EQ(gcedGetVarInt(L"MIRRTEXT"), 1);
    EXPECT_EQ(gcedGetVarInt(L"SAVETIME"), 7);
    EXPECT_FALSE(Db().layerTable().has(L"Пустой"));
    EXPECT_THAT(One<GcDbLine>(tick.blockTableRecord()).startPoint(), IsAt(-0.5, -0.5));
    // The choices are kept as one string of 50 characters: 23 digits, then 27 dashes.
    EXPECT_EQ(os::ReadRegistry(L"Software\\Orsamix\\SOS", L"Ckeck"),
              L"11111111110001111111111" + std::wstring(27, L'-'));

    // With automatic saving off, the box offers 15 rather than the 0 in force or the 7 chosen
    // earlier, while box 240 stays cleared as it was left.
    gcedSetVar(L"SAVETIME", 0);
    Run(L"SOS");
    EXPECT_EQ(ControlText(240), L"0");
    EXPECT_EQ(ControlText(245), L"15");
}

TEST_F(Rescue, TheCleanUpFollowsNoLinkAndSparesTheCopies) {
    // The first is exactly at the limit of 30 days, the second lies among the drawing copies, and
    // the third can be reached only through the link.
    const std::wstring kept[] = {MakeFile(os::kTempFolder, L"month.tmp", 30),
                                 MakeFile(CDrawEntity::GetTempFolder(), L"copy.tmp", 99),
                                 MakeFile(os::kDocumentsFolder, L"own.txt", 99)};
    // The empty file goes although it is new, the other because 31 days are over the limit.
    const std::wstring gone[] = {MakeFile(os::kTempFolder, L"empty.tmp", 0, ""),
                                 MakeFile(os::kTempFolder, L"sub\\old.tmp", 31)};
    // A clean-up that followed this link would delete own.txt from the documents folder.
    std::filesystem::create_directory_symlink(os::NativePath(os::kDocumentsFolder),
                                              os::NativePath(os::kTempFolder) + "/link");
    // An age below zero must not start the clean-up, so even the empty file is still there.
    RunSos(L":set 233 -1\n");
    EXPECT_TRUE(os::FileExists(gone[0]));
    RunSos(L":set 233 30\n");
    for (const std::wstring& path : kept) EXPECT_TRUE(os::FileExists(path));
    for (const std::wstring& path : gone) EXPECT_FALSE(os::FileExists(path));
    // The subfolder goes as well once its only file is deleted.
    EXPECT_FALSE(os::FolderExists(os::ParentFolder(gone[1])));
}

TEST_F(Rescue, ACopyIsMadeOnceAskedForAndOpens) {
    RunSos(L":check 251 1\n:set 252 2\n");
    AddLine(0, 0, 10, 0);
    // Saving makes the copy. The drawing is then left with NEW, so the line counted next comes
    // from the copy.
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\План.dwg\nNEW\nOPEN\n" + CDrawEntity::GetTempFolder() + L"\\План.dwg");
    EXPECT_EQ(Count<GcDbLine>(), 1);

    // The copy of an automatic save is announced by the folder's place on the user's own system.
    gcedSetVar(L"SAVETIME", 1);
    AddLine(0, 0, 0, 10);
    // One minute is the interval just set in SAVETIME.
    EXPECT_THAT(Do([] { AdvanceTimers(std::chrono::minutes(1)); }),
                HasSubstr(L"скопирован в папку " + FromUtf8(os::NativePath(CDrawEntity::GetTempFolder()))));
}

// "В папку" shows the folder of the copies, or, when the desktop cannot, says where it lies.
TEST_F(Rescue, TheFolderOfTheCopiesIsShownOrNamed) {
    std::vector<std::string> shown;
    // The handler reports success for the first call and failure for the second, which brings out
    // the message with the path.
    os::SetShellHandler([&](const std::string& folder) {
        shown.push_back(folder);
        return shown.size() == 1;
    });
    const std::string folder = os::NativePath(CDrawEntity::GetTempFolder());
    EXPECT_THAT(Run(L"SOS\n:click 222"), Not(HasSubstr(L"Папка копий")));
    EXPECT_THAT(Run(L":click 222"), HasSubstr(L"Папка копий: " + FromUtf8(folder)));
    // The handler refers to a local vector, so it is taken off before the test ends.
    os::SetShellHandler(nullptr);
    EXPECT_THAT(shown, ElementsAre(folder, folder));
}

TEST_F(Rescue, ProxiesGoEvenFromLockedLayersAndLeaveTheirPictures) {
    // The insert makes the block that serves as the proxy's picture, and itself stays in the
    // drawing.
    const GcDbObjectId picture = Peek<GcDbBlockReference>(AddInsert(L"Вид", {}))->blockTableRecord();
    Add<GcDbProxyEntity>();
    Open<GcDbProxyEntity>(Add<GcDbProxyEntity>(), kForWrite)->edit().values = {{kDxfName, picture}};
    // A proxy that is no entity, held only by a dictionary.
    Open<GcDbDictionary>(Db().namedObjectsDictionaryId(), kForWrite)->setAt(L"X", std::make_unique<GcDbProxyObject>());
    CDrawEntity::SetLayerLocked(Db().layerZero(), true);

    const std::wstring output = RunSos();
    // The proxy with a picture is counted here, with the one object that replaces it. The bare
    // proxy entity and the dictionary's proxy make up the total of two below.
    EXPECT_THAT(output, HasSubstr(L"Удалено Proxy: 1 Новых объектов: 1"));
    EXPECT_THAT(output, HasSubstr(L"Всего удалено proxy-объектов: 2. Из них proxy-примитивов: 1."));
    EXPECT_EQ(Count<GcDbProxyEntity>(), 0);
    // What remains is the first insert and the object left in place of the proxy with a picture.
    EXPECT_EQ(Count(), 2);
    // The lock must still be in force after the objects on the layer were removed.
    EXPECT_TRUE(CDrawEntity::IsLayerLocked(Db().layerZero()));
}

TEST_F(Rescue, AProxyThatStatesOnlyItsBoundsLeavesAFrame) {
    // Four 32-bit numbers and six doubles make 16 + 48 = 64 bytes, the stated size. The command
    // takes 56 of them: its own size, its code and the corners.
    const struct {
        std::int32_t size = 64, commands = 1, commandSize = 56, extentsCommand = 1;
        double corners[6] = {1, 2, 0, 11, 7, 0};
    } stored;
    Bytes picture(sizeof stored);
    std::memcpy(picture.data(), &stored, sizeof stored);
    const GcDbObjectId proxy = Add<GcDbProxyEntity>();
    Open<GcDbProxyEntity>(proxy, kForWrite)->edit().values = {{92, stored.size}, {310, picture}};
    Open<GcDbEntity>(proxy, kForWrite)->setLayer(CDrawEntity::GetOrCreateLayer(L"Сети"));

    RunSos();
    EXPECT_EQ(Count(), 1);
    const auto& frame = One<GcDb3dPolyline>();
    // The corners 1,2 and 11,7 give the four points of a closed rectangle, on the proxy's own
    // layer.
    EXPECT_THAT(frame.vertexPoints(), ElementsAre(IsAt(1, 2), IsAt(1, 7), IsAt(11, 7), IsAt(11, 2)));
    EXPECT_TRUE(frame.isClosed());
    EXPECT_EQ(frame.layer(), L"Сети");
}

TEST_F(Rescue, ReferencesBecomeRelativeAndOrphansGo) {
    // The drawing needs a folder of its own before a path can be relative to it.
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\План.dwg");
    MakeFile(os::kDocumentsFolder, L"scan.png", 0);
    // Adds an image definition whose path points to an old place on another disk.
    const auto define = [](const wchar_t* name) {
        auto definition = std::make_unique<GcDbForeignObject>();
        definition->edit() = {L"IMAGEDEF", {{kDxfText, L"D:\\Старое\\scan.png"}}, nullptr};
        return CDrawEntity::OpenNamedDictionary(L"ACAD_IMAGE_DICT", kForWrite)->setAt(name, std::move(definition)).id();
    };
    const GcDbObjectId shown = define(L"shown");
    const GcDbObjectId orphan = define(L"orphan");
    // This image refers to one definition by a hard pointer; nothing refers to the other.
    Open<GcDbForeignEntity>(Add<GcDbForeignEntity>(), kForWrite)->edit() = {
        L"IMAGE", {{kDxfHardPointerId, shown}}, nullptr};
    // An external reference without an insert is an orphan too.
    Db().blockTable().add(L"Ссылка")->setSymbol({L"Ссылка", GcDbBlockTableRecord::kExternal});

    RunSos(L":check 237 0\n");
    ASSERT_TRUE(Peek(shown));
    // The old path leads nowhere, but a file of that name lies beside the drawing, so the path
    // becomes .\\scan.png.
    EXPECT_EQ(Peek<GcDbForeignObject>(shown)->data().values.front().asText(), L".\\scan.png");
    EXPECT_FALSE(Peek(orphan));
    EXPECT_FALSE(Db().blockTable().has(L"Ссылка"));
}

TEST_F(Rescue, ViewportsTicksAndLineStylesAreMendedOnlyWhenAsked) {
    Run(L"PSPACE\nVPORTS 20,20 220,120");
    const auto& viewport = Last<GcDbViewport>();
    Open<GcDbViewport>(viewport.objectId(), kForWrite)->setUcsFollowMode(true);
    // Back to the model, so the viewport is mended while its sheet is not active.
    ASSERT_TRUE(gcedSetVar(L"TILEMODE", 1));
    auto stroke = std::make_unique<GcDbPolyline>();
    stroke->addVertexAt(0, {0, 0});
    stroke->addVertexAt(1, {3, 1});
    stroke->setLayer(CDrawEntity::GetOrCreateLayer(L"Засечки"));
    // Only the owning pointer is moved into the block below, so this reference still leads to the
    // same polyline.
    const auto& tick = *stroke;
    Db().blockTable().add(L"_ArchTick")->appendEntity(std::move(stroke));
    const GcDbObjectId styles = CDrawEntity::OpenNamedDictionary(L"ACAD_DGNLINESTYLECOMP", kForWrite)->objectId();

    // The first run has these repairs off and must change nothing; the second switches them on.
    RunSos(L":check 237 0\n:check 244 0\n:check 255 0\n");
    EXPECT_TRUE(viewport.isUcsFollowModeOn());
    EXPECT_THAT(tick.pointAt(1), IsAt(3, 1));
    EXPECT_TRUE(Peek(styles));

    RunSos(L":check 244 1\n:check 247 1\n:check 255 1\n");
    EXPECT_FALSE(viewport.isUcsFollowModeOn());
    // The stroke from 0,0 to 3,1 becomes a slanting one of unit width and height, centred on the
    // origin and on layer 0.
    EXPECT_THAT(tick.pointAt(0), IsAt(-0.5, -0.5));
    EXPECT_THAT(tick.pointAt(1), IsAt(0.5, 0.5));
    EXPECT_EQ(tick.layer(), L"0");
    EXPECT_FALSE(Peek(styles));
}

TEST_F(Rescue, ScriptsRunInNameOrderBeforeThePurge) {
    const std::wstring folder = CDrawEntity::GetModuleFolder() + L"\\SOS";
    // This script uses a variable that a.lsp sets, though its file is made first, so only running
    // by name gives the right text. It also reports whether the unused layer still exists.
    MakeFile(folder, L"b.lsp", 0, "(princ (strcat first (if (tblsearch \"LAYER\" \"Unused\") \"-kept\" \"-gone\")))");
    MakeFile(folder, L"a.lsp", 0, "(setq first \"layer\")");
    CDrawEntity::GetOrCreateLayer(L"Unused");
    EXPECT_THAT(RunSos(), HasSubstr(L"layer-kept"));
    EXPECT_FALSE(Db().layerTable().has(L"Unused"));
}

TEST_F(Rescue, AReferencedDrawingGetsARelativePathWhenItsFileIsFound) {
    Run(L"SAVEAS\nC:\\Users\\User\\Documents\\План.dwg");
    // In turn: a file below the drawing's folder, one in the folder above, a lost path whose file
    // name is found beside the drawing, one found nowhere, and a path that is already relative.
    // The last two stay as they are.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {MakeFile(os::kDocumentsFolder, L"Основа\\a.dwg", 0), L"Основа\\a.dwg"},
        {MakeFile(L"C:\\Users\\User", L"b.dwg", 0), L"..\\b.dwg"},
        {L"D:\\Старое\\План.dwg", L".\\План.dwg"},
        {L"D:\\Старое\\нет.dwg", L"D:\\Старое\\нет.dwg"},
        {L"Старое\\План.dwg", L"Старое\\План.dwg"}};
    // The insert keeps the reference from being removed as an orphan.
    const GcDbObjectId block = Peek<GcDbBlockReference>(AddInsert(L"Ссылка", {}))->blockTableRecord();
    Open<GcDbBlockTableRecord>(block, kForWrite)->setSymbol({L"Ссылка", GcDbBlockTableRecord::kExternal});
    for (const auto& [path, converted] : cases) {
        Open<GcDbBlockTableRecord>(block, kForWrite)->edit().pathName = path;
        RunSos();
        ASSERT_TRUE(Peek(block));
        EXPECT_EQ(Peek<GcDbBlockTableRecord>(block)->pathName(), converted);
    }
}

}  // namespace
