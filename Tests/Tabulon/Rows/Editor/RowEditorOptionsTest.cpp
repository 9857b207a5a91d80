#include <algorithm>
#include <filesystem>

#include "Platform/Os/Home.h"
#include "Platform/Os/Ini.h"
#include "Platform/Os/Path.h"
#include "Platform/Os/TextFile.h"
#include "Platform/Windows/Questions.h"
#include "Shared/Foundation/DrawEntity.h"
#include "Tests/Support/HostTest.h"
#include "Tests/Support/StoredSettings.h"

namespace {

struct RowEditorOptions : HostTest {
    RowEditorOptions() : HostTest({kTabulonModule}) {}
};

TEST_F(RowEditorOptions, OkKeepsTheValuesInTheDrawingAndTheDefaultButtonInTheUserFileToo) {
    CDrawEntity::SetSettingString(L"Settings", L"M2", L"кв.м");
    Run(L"TEXTSPEC_QN\n:click 227");
    EXPECT_EQ(ControlText(420), L"8");
    Run(L":set 223 50\n:set 420 10\n:check 287 1\n:set 275 x\n:click 1");
    // A number that does not convert keeps the dialog open and stores nothing.
    EXPECT_EQ(ControlText(223), L"50");
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow", 8), 8);
    Run(L":set 275 1,5\n:click 1");
    EXPECT_EQ(CDrawEntity::GetQuorinScale(), 50);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow"), 10);
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"DXText"), 1.5);
    EXPECT_EQ(CDrawEntity::GetSettingInt(L"Settings", L"Line8"), 1);
    EXPECT_EQ(CDrawEntity::GetSettingString(L"Settings", L"M2"), L"кв.м");  // not shown, and kept
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Settings", L"HRow"), L"");

    Run(L":click 227\n:set 420 12\n:click 316\n:click 1");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Settings", L"HRow"), L"12");
    Run(L"NEW");
    EXPECT_EQ(CDrawEntity::GetSettingDouble(L"Settings", L"HRow"), 12);
}

// A user's file written before reads as it stood, and the page stores every value again unchanged: in the drawing,
// each as the kind of entry it was, on OK; in the user's file, keys in their old order, on "Сохранить по умолчанию".
TEST_F(RowEditorOptions, AnOlderUserFileComesBackAsItWasStored) {
    struct Stored {
        std::wstring key, text, entry;
    };
    const std::wstring bases = os::JoinPath(CDrawEntity::GetModuleFolder(), L"DB");
    const Stored stored[] = {{L"EmtyKol", L"0", L"90"},  {L"M2", L"кв.м", L"1"},      {L"DBPath", bases, L"1"},
                             {L"DXText", L"1.5", L"40"}, {L"DYText", L"2.25", L"40"}, {L"Line8", L"1", L"90"},
                             {L"HRow", L"10", L"40"}};
    std::vector<std::wstring> lines{L"[General]", L"Scale=50", L"[Settings]", L"DblClick=0"};
    for (const Stored& value : stored) lines.push_back(value.key + L"=" + value.text);
    const std::wstring userIni = CDrawEntity::GetUserIniPath();
    ASSERT_TRUE(os::WriteLines(userIni, lines));

    Run(L"TEXTSPEC_QN\n:click 227");
    EXPECT_EQ(ControlText(223), L"50");
    EXPECT_EQ(ControlText(275), L"1.5");
    EXPECT_EQ(ControlText(276), L"2.25");
    EXPECT_EQ(ControlText(251), os::ShownPath(bases)) << "where the user finds the folder, not by its drive letter";
    EXPECT_EQ(ControlText(256), L"0");
    EXPECT_EQ(ControlText(287), L"1");
    EXPECT_EQ(ControlText(420), L"10");
    EXPECT_EQ(ControlText(288), L"0");
    Run(L":click 1");
    for (const Stored& value : stored) EXPECT_EQ(StoredInDrawing(value.key), value.entry + L" " + value.text);

    // A scale equal to the one in force is not pinned to the drawing, so it is typed again.
    ASSERT_TRUE(os::WriteLines(userIni, {}));
    Run(L":click 227\n:set 223 50\n:click 316");
    EXPECT_EQ(CDrawEntity::ReadSettingsFile(kGeneralSection, L"Scale"), L"50");
    std::vector<std::wstring> keys = os::IniKeys(userIni, L"Settings");
    std::erase_if(keys, [&](const std::wstring& key) {
        return std::ranges::none_of(stored, [&](const Stored& value) { return value.key == key; });
    });
    ASSERT_EQ(keys.size(), std::size(stored));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], stored[i].key);
        EXPECT_EQ(CDrawEntity::ReadSettingsFile(L"Settings", keys[i]), stored[i].text) << keys[i];
    }

    // A folder typed as the user's system has it is kept in the product's form.
    std::filesystem::create_directories(os::NativePath(L"C:\\Базы", os::Access::kWrite));
    ASSERT_TRUE(os::WriteLines(L"C:\\Базы\\Трубы.txt", {L"Труба"}));
    const std::wstring typed = os::ShownPath(L"C:\\Базы");
    Run(L":set 251 " + typed + L"\n:click 1");
    EXPECT_EQ(StoredInDrawing(L"DBPath"), L"1 C:\\Базы");
    Run(L":click 227");
    EXPECT_EQ(ControlText(251), typed);
    Run(L":click 1");
}

// "..." of the path to the bases starts the folder browser on that path, and the folder chosen there replaces it.
TEST_F(RowEditorOptions, TheBasesFolderIsBrowsedFromTheOneInUse) {
    const std::wstring bases = os::JoinPath(CDrawEntity::GetModuleFolder(), L"DB");
    const std::wstring other = os::JoinPath(CDrawEntity::GetModuleFolder(), L"Blocks");
    Run(L"TEXTSPEC_QN\n:click 227\n:set 251 " + bases + L"\n:click 252");
    const Question* question = GetOpenQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->file.path, bases);
    Run(L":answer " + other);
    EXPECT_EQ(ControlText(251), os::ShownPath(other));
    // Shown where the user finds it, and kept as the product names it, as every machine has it.
    Run(L":click 1");
    EXPECT_EQ(StoredInDrawing(L"DBPath"), L"1 " + other);
}

}  // namespace
