#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "Platform/Os/Encoding.h"
#include "Platform/Os/FileErrors.h"
#include "Platform/Os/Files.h"
#include "Platform/Os/Home.h"
#include "Platform/Os/Spreadsheet.h"
#include "Tests/Support/TestHome.h"

namespace {

class ShownPath : public testing::Test {
protected:
    std::wstring InHome(const std::string& relative) const { return FromUtf8(os::Home() + "/" + relative); }

    TestHome home_;
};

// Where a read finds the file, or where a write would put it; looking it up makes no folder.
TEST_F(ShownPath, IsWhereTheUsersSystemHasTheFileAndTouchesNothing) {
    ASSERT_TRUE(os::WriteFile(L"C:\\plan.dwg", "0\nEOF\n"));
    std::ofstream(os::Home() + "/C/old.dwg") << "AC1032";
    const std::wstring shipped = L"C:\\Quorin\\App\\Addons\\readme.txt";
    struct Case {
        std::wstring path;
        os::Access access;
        std::wstring shown;
    };
    for (const Case& test : {
             Case{L"c:\\PLAN.DWG", os::Access::kRead, InHome("C/plan.dxf")},
             Case{L"C:\\old.dwg", os::Access::kRead, InHome("C/old.dwg")},   // a true DWG
             Case{L"C:\\old.dwg", os::Access::kWrite, InHome("C/old.dxf")},  // what a save writes
             Case{L"C:\\нет\\plan.dwg", os::Access::kRead, InHome("C/нет/plan.dxf")},
             Case{L"Z:\\usr\\bin", os::Access::kRead, L"/usr/bin"},
             Case{shipped, os::Access::kWrite, InHome("C/Quorin/App/Addons/readme.txt")},
             Case{L"C:\\Users\\User\\Documents\\a.dwg", os::Access::kWrite,
                  FromUtf8(os::NativePath(os::kDocumentsFolder) + "/a.dxf")},
             // No place yet: a drawing never saved.
             Case{L"Чертеж1.dwg", os::Access::kRead, L"Чертеж1.dwg"},
         }) {
        EXPECT_EQ(os::ShownPath(test.path, test.access), test.shown) << test.path;
    }
    EXPECT_THAT(os::ShownPath(shipped), testing::EndsWith(L"share/Quorin/App/Addons/readme.txt"));
    EXPECT_FALSE(std::filesystem::exists(os::Home() + "/C/Quorin/App/Addons"));
    EXPECT_FALSE(std::filesystem::exists(os::NativePath(os::kDocumentsFolder)));
}

// The reason is the system's, and what runs between the failure and the message leaves it alone.
TEST_F(ShownPath, AFailedWriteSaysWhyFromTheSystemsError) {
    ASSERT_TRUE(os::WriteFile(L"C:\\locked.txt", "old"));
    std::filesystem::permissions(os::Home() + "/C/locked.txt", std::filesystem::perms(0444));
    ASSERT_TRUE(os::CreateFolder(L"C:\\folder.txt"));
    struct Case {
        std::wstring path, reason;
    };
    for (const Case& test : {
             Case{L"C:\\нет\\a.txt", L"Нет такой папки."},
             Case{L"C:\\locked.txt", L"Файл только для чтения."},
             Case{L"C:\\folder.txt", L"На месте файла лежит папка."},
             Case{L"C:\\locked.txt\\a.txt", L"На месте одной из папок лежит файл."},
         }) {
        ASSERT_FALSE(os::WriteFile(test.path, "new")) << test.path;
        EXPECT_FALSE(os::FileExists(L"C:\\нигде\\b.txt"));
        EXPECT_EQ(os::WriteErrorText(test.path), test.reason) << test.path;
        EXPECT_FALSE(os::CopyFile(L"C:\\Quorin\\App\\Addons\\readme.txt", test.path)) << test.path;
        EXPECT_EQ(os::WriteErrorText(test.path), test.reason) << test.path;
    }
    EXPECT_EQ(os::ReadFile(L"C:\\locked.txt"), "old");

    // A workbook is assembled aside first; that leaves nothing behind, nor hides why it could not be written in.
    os::Spreadsheet sheet;
    sheet.SetText(1, 1, L"кг");
    EXPECT_FALSE(sheet.SaveAsNew(L"C:\\нет", L"книга"));
    EXPECT_EQ(os::WriteErrorText(L"C:\\нет\\книга.xlsx"), L"Нет такой папки.");
    EXPECT_TRUE(os::ListFiles(os::kTempFolder).empty());
}

}  // namespace
