// What ships beside the modules is read by them: each drawing opens, each block of the block folder can be imported,
// and each INI file has its sections.
#include "Platform/Database/Database.h"
#include "Platform/Os/Encoding.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Text.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Shared/Foundation/SystemUtil.h"
#include "Tests/Support/HostTest.h"

namespace {

using ShippedFiles = HostTest;

// Root of the installed product; both tests walk everything below it, and the block folder is a
// path inside it.
const std::wstring kProductFolder = L"C:\\Quorin";

// Walks depth first. A subfolder is replaced in the list by the files found in it, so callers see
// files only, each with its full path.
std::vector<os::FileInfo> FilesBelow(const std::wstring& folder) {
    std::vector<os::FileInfo> files;
    for (const os::FileInfo& entry : os::ListFolder(folder)) {
        if (!entry.isFolder) {
            files.push_back(entry);
        } else {
            const auto below = FilesBelow(entry.path);
            files.insert(files.end(), below.begin(), below.end());
        }
    }
    return files;
}

TEST_F(ShippedFiles, EveryDrawingOpensAndEveryBlockIsImported) {
    int drawings = 0;
    for (const os::FileInfo& file : FilesBelow(kProductFolder)) {
        // The comparison ignores case, so a name ending in .DWG counts too.
        if (!EndsWithNoCase(file.name, L".dwg")) continue;
        ++drawings;
        const auto drawing = SystemUtil::OpenSideDatabase(file.path);
        EXPECT_TRUE(drawing) << ToUtf8(file.path);
    }
    // Without a lower bound the loop would pass on a missing or empty folder, having checked
    // nothing.
    EXPECT_GE(drawings, 10);

    const std::wstring blocks = kProductFolder + L"\\App\\Blocks";
    for (const os::FileInfo& file : os::ListFiles(blocks, L"*.dwg")) {
        const std::wstring title = Before(file.name, L".");
        // An assertion, because looking up the id below means nothing once the import has failed.
        // The drawing check above uses EXPECT, so one bad drawing does not hide the next.
        ASSERT_EQ(CDrawEntity::ImportBlockFromBlocksFolder(title), ImportResult::kDone) << ToUtf8(title);
        EXPECT_TRUE(CDrawEntity::GetBlockId(title)) << ToUtf8(title);
    }
}

TEST_F(ShippedFiles, EveryIniFileHasSections) {
    int files = 0;
    for (const os::FileInfo& file : FilesBelow(kProductFolder)) {
        if (!EndsWithNoCase(file.name, L".ini")) continue;
        ++files;
        EXPECT_FALSE(os::IniSections(file.path).empty()) << ToUtf8(file.path);
    }
    // Guards against an empty walk, as with the drawings.
    EXPECT_GE(files, 3);
}

}  // namespace
